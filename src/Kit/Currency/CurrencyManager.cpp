/*
 * Routes each currency call to a holder component that is made on first use and then found through
 * a static map. Reading, adding and deducting all pass through Holder, so callers have nothing to
 * set up first. The holder changes and saves its amount before the update event fires, so a
 * listener that reads it back gets the new value.
 */
#include "Kit/Currency/CurrencyManager.h"

#include <functional>
#include <map>
#include <string>

#include "Kit/Currency/CoinsCurrencyManager.h"
#include "Kit/Currency/LivesCurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Scene.h"

namespace {
using Maker = std::function<BaseCurrencyController&(Node&)>;

/// The holder classes by the name formed from their currency: "Coins" + "CurrencyManager".
const std::map<std::string, Maker>& HolderClasses() {
    static const std::map<std::string, Maker> classes{
        {"CoinsCurrencyManager", [](Node& n) -> BaseCurrencyController& { return n.Add<CoinsCurrencyManager>(); }},
        {"LivesCurrencyManager", [](Node& n) -> BaseCurrencyController& { return n.Add<LivesCurrencyManager>(); }},
    };
    return classes;
}

std::map<Currency, Handle<BaseCurrencyController>>& CurrencyDict() {
    static std::map<Currency, Handle<BaseCurrencyController>> currencyDict;
    return currencyDict;
}

BaseCurrencyController& Holder(Currency currency) {
    CurrencyManager::InjectCurrency(currency);
    return *CurrencyDict()[currency];
}
}  // namespace

void CurrencyManager::InjectCurrency(Currency currency) {
    // A holder whose node went with an unloaded world is made again, reading the stored amount afresh.
    if (CurrencyDict()[currency]) return;
    // Currency::Lives gives "LivesCurrencyManager", which names both the node and the entry in
    // HolderClasses. A new currency needs an entry there, as at() throws on an unknown name.
    const std::string className = std::string(EnumName(currency)) + "CurrencyManager";
    Node& node = SceneManager::CreateNode(className);
    SceneManager::Survive(node);
    BaseCurrencyController& holder = HolderClasses().at(className)(node);
    // Registered before Initialize, so a currency call made during it would find this holder
    // instead of making a second.
    CurrencyDict()[currency] = &holder;
    holder.Initialize();
}

double CurrencyManager::GetCurrency(Currency currency) { return Holder(currency).TotalAmount; }

void CurrencyManager::AddCurrency(Currency currency, double amountToAdd, bool update) {
    Holder(currency).Add(amountToAdd);
    if (update) EventManager::DoFireUpdateCurrencyEvent(currency);
}

void CurrencyManager::DeductCurrency(Currency currency, double amountToDeduct, bool update) {
    Holder(currency).Deduct(amountToDeduct);
    if (update) EventManager::DoFireUpdateCurrencyEvent(currency);
}

bool CurrencyManager::HasSufficientCurrency(Currency currency, double minAmount) {
    // An exact match is enough: 100 held covers a price of 100. Nothing is reserved or deducted
    // here.
    return minAmount <= GetCurrency(currency);
}
