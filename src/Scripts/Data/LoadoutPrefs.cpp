/*
 * Passes four integers through the engine's preferences, each getter and setter pair sharing one
 * key constant so that both reach the same entry. A key that was never stored reads as 0.
 */
#include "Scripts/Data/LoadoutPrefs.h"

#include <string_view>

#include "Platform/Storage/Preferences.h"

namespace {
// These spellings are the stored keys: after changing one, a value kept under the old spelling
// would read as 0.
constexpr std::string_view kStreak = "Streak";
constexpr std::string_view kNewStreak = "NewStreak";
constexpr std::string_view kLoadoutTime = "_LoadOutTime";
constexpr std::string_view kLoadOutRockets = "_LoadOutRockets";
}  // namespace

int LoadoutPrefs::Streak() { return Preferences::GetInt(kStreak, 0); }
void LoadoutPrefs::SetStreak(int value) { Preferences::SetInt(kStreak, value); }
int LoadoutPrefs::NewStreak() { return Preferences::GetInt(kNewStreak, 0); }
void LoadoutPrefs::SetNewStreak(int value) { Preferences::SetInt(kNewStreak, value); }
int LoadoutPrefs::LoadoutTime() { return Preferences::GetInt(kLoadoutTime, 0); }
void LoadoutPrefs::SetLoadoutTime(int value) { Preferences::SetInt(kLoadoutTime, value); }
int LoadoutPrefs::LoadOutRockets() { return Preferences::GetInt(kLoadOutRockets, 0); }
void LoadoutPrefs::SetLoadOutRockets(int value) { Preferences::SetInt(kLoadOutRockets, value); }
