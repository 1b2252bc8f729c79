/*
 * Reads and writes two on/off switches in DatabaseManager's store under fixed keys; a key with no
 * stored value reads as on.
 */
#include "Features/Settings/SettingsDatabase.h"

#include "Kit/Database/DatabaseManager.h"

bool SettingsDatabase::Sound() { return DatabaseManager::GetBool(kSoundKey, true); }
void SettingsDatabase::SetSound(bool on) { DatabaseManager::SetBool(kSoundKey, on); }
bool SettingsDatabase::Vibration() { return DatabaseManager::GetBool(kVibrationKey, true); }
void SettingsDatabase::SetVibration(bool on) { DatabaseManager::SetBool(kVibrationKey, on); }
