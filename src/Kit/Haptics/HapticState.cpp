/*
 * Reads and writes the vibration switch straight through DatabaseManager, keeping no copy here.
 */
#include "Kit/Haptics/HapticState.h"

#include "Kit/Database/DatabaseManager.h"

bool HapticState::GetHapticState() { return DatabaseManager::GetBool(_key, true); }
void HapticState::SetHapticState(bool on) { DatabaseManager::SetBool(_key, on); }
