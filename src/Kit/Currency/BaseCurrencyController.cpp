/*
 * Keeps one amount in memory and writes it to the preferences store at each change.
 */
#include "Kit/Currency/BaseCurrencyController.h"

#include <string>

#include "Kit/Database/DatabaseManager.h"
#include "Platform/Core/EnumNames.h"

void BaseCurrencyController::Add(double value) {
    TotalAmount += value;
    SaveState();
}

void BaseCurrencyController::Deduct(double value) {
    TotalAmount -= value;
    SaveState();
}

// The enum name is the storage key, so renaming a currency would leave its stored amount unread.
void BaseCurrencyController::SaveState() { DatabaseManager::SetDouble(EnumName(_currencyType), TotalAmount); }

void BaseCurrencyController::LoadState(double initialAmount) {
    TotalAmount = DatabaseManager::GetDouble(EnumName(_currencyType), initialAmount);
}
