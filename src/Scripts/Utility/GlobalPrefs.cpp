/*
 * Pairs each setting with a fixed key and a typed read or write of Preferences, so the accessors
 * hold no state and can be called in any order. A default is handed over at each read and never
 * stored by it: a setting keeps answering with its default until its setter runs. Yes/no settings
 * go partly through PrefFlag and partly as plain ints, which keep whatever number they are given.
 */
#include "Scripts/Utility/GlobalPrefs.h"

#include "Platform/Core/Time.h"
#include "Platform/Storage/Preferences.h"
#include "Scripts/Utility/PrefFlag.h"

namespace {

// These texts identify values already stored on players' devices; changing one makes its setting
// read as its default again. Some differ from their constant's name, such as "ShowRateUsLevel"
// below.
constexpr std::string_view kCurrency = "Currency";
constexpr std::string_view kHasShownRateus = "HasShownRateus";
// Only a prefix: ItemKey appends the index to it.
constexpr std::string_view kSavedItem = "SavedItem";
constexpr std::string_view kLives = "Lives";
constexpr std::string_view kCompletedLevels = "CompletedLevels";
constexpr std::string_view kInstallYear = "InstallYear";
constexpr std::string_view kInstallDay = "InstallDay";
constexpr std::string_view kLastVisitDate = "LastVisitDate";
constexpr std::string_view kSpinWheels = "SpinWheelKey";
constexpr std::string_view kSpinWheelsAd = "SpinWheelAdKey";
constexpr std::string_view kSpinWheelUsed = "SpinWheelUsedKey";
constexpr std::string_view kSound = "SoundState";
constexpr std::string_view kMusic = "MusicState";
constexpr std::string_view kHaptics = "HapticsState";
constexpr std::string_view kGameRated = "GameRated";
constexpr std::string_view kLastRateUsLevel = "ShowRateUsLevel";
constexpr std::string_view kAdPlacement = "AdPlacement";
constexpr std::string_view kTaichiEventValue = "TaichiValuePrefKey";

// Also reaches existing players who have no stored lives, since the default is applied at reading.
constexpr int kDefaultLives = 5;
// A number in text form, so a caller that parses the revenue needs no case for an empty text.
constexpr std::string_view kNoRevenue = "0.0";

// Index 12 gives "SavedItem12"; the three item methods must all build their key here to meet on
// the same flag.
std::string ItemKey(int index) { return std::string(kSavedItem) + std::to_string(index); }

// Counts whole days since 1 January of the date's own year, plus 1 so that the count starts at 1:
// 1 February is 31 days on, hence day 32.
int DayOfYear(DateTime date) {
    const DateTime newYear = DateTime::FromCivil(date.Year(), 1, 1);
    return int((date.Date().ticks - newYear.ticks) / DateTime::kTicksPerDay) + 1;
}

}  // namespace

int GlobalPrefs::CurrencyAmount() { return Preferences::GetInt(kCurrency, 0); }
void GlobalPrefs::SetCurrencyAmount(int value) { Preferences::SetInt(kCurrency, value); }
bool GlobalPrefs::HasShownRateus() { return PrefFlag::Get(kHasShownRateus); }
void GlobalPrefs::SetHasShownRateus(bool value) { PrefFlag::Set(kHasShownRateus, value); }
void GlobalPrefs::SaveItem(int index) { PrefFlag::Set(ItemKey(index), true); }
bool GlobalPrefs::IsItemSaved(int index) { return PrefFlag::Get(ItemKey(index)); }
// Writes a cleared flag under the item's key instead of calling DeleteKey.
void GlobalPrefs::DeleteItem(int index) { PrefFlag::Set(ItemKey(index), false); }
int GlobalPrefs::SavedLives() { return Preferences::GetInt(kLives, kDefaultLives); }
void GlobalPrefs::SetSavedLives(int value) { Preferences::SetInt(kLives, value); }
int GlobalPrefs::CompletedLevels() { return Preferences::GetInt(kCompletedLevels, 0); }
void GlobalPrefs::SetCompletedLevels(int value) { Preferences::SetInt(kCompletedLevels, value); }
// The clock is read on each call, even when a year is stored. Until SetInstallYear runs, the
// answer moves on with the calendar.
int GlobalPrefs::InstallYear() { return Preferences::GetInt(kInstallYear, Time::Wall().Year()); }
void GlobalPrefs::SetInstallYear(int value) { Preferences::SetInt(kInstallYear, value); }
// Stored apart from the year, so both setters have to run for the pair to stay on one date.
int GlobalPrefs::InstallDay() { return Preferences::GetInt(kInstallDay, DayOfYear(Time::Wall())); }
void GlobalPrefs::SetInstallDay(int value) { Preferences::SetInt(kInstallDay, value); }
std::string GlobalPrefs::LastVisitDate() { return Preferences::GetString(kLastVisitDate, ""); }
void GlobalPrefs::SetLastVisitDate(std::string_view value) { Preferences::SetString(kLastVisitDate, value); }
// Tells a missing date from a stored empty one, which LastVisitDate() returns alike as "".
bool GlobalPrefs::HasLastVisitDate() { return Preferences::HasKey(kLastVisitDate); }
int GlobalPrefs::SpinWheels() { return Preferences::GetInt(kSpinWheels, 1); }
void GlobalPrefs::SetSpinWheels(int value) { Preferences::SetInt(kSpinWheels, value); }
// Has its own key and starts at 0, so changing it leaves SpinWheels() untouched.
int GlobalPrefs::SpinWheelsAd() { return Preferences::GetInt(kSpinWheelsAd, 0); }
void GlobalPrefs::SetSpinWheelsAd(int value) { Preferences::SetInt(kSpinWheelsAd, value); }
bool GlobalPrefs::SpinWheelUsed() { return PrefFlag::Get(kSpinWheelUsed); }
void GlobalPrefs::SetSpinWheelUsed(bool value) { PrefFlag::Set(kSpinWheelUsed, value); }
int GlobalPrefs::Sound() { return Preferences::GetInt(kSound, 1); }
void GlobalPrefs::SetSound(int value) { Preferences::SetInt(kSound, value); }
int GlobalPrefs::Music() { return Preferences::GetInt(kMusic, 1); }
void GlobalPrefs::SetMusic(int value) { Preferences::SetInt(kMusic, value); }
int GlobalPrefs::Haptics() { return Preferences::GetInt(kHaptics, 1); }
void GlobalPrefs::SetHaptics(int value) { Preferences::SetInt(kHaptics, value); }
// A plain int rather than a PrefFlag, so a value above 1 is kept as given.
int GlobalPrefs::GameRated() { return Preferences::GetInt(kGameRated, 0); }
void GlobalPrefs::SetGameRated(int value) { Preferences::SetInt(kGameRated, value); }
int GlobalPrefs::LastRateUsLevel() { return Preferences::GetInt(kLastRateUsLevel, 0); }
void GlobalPrefs::SetLastRateUsLevel(int value) { Preferences::SetInt(kLastRateUsLevel, value); }
std::string GlobalPrefs::AdPlacement() { return Preferences::GetString(kAdPlacement, ""); }
void GlobalPrefs::SetAdPlacement(std::string_view value) { Preferences::SetString(kAdPlacement, value); }
std::string GlobalPrefs::TaichiEventValue() { return Preferences::GetString(kTaichiEventValue, kNoRevenue); }
void GlobalPrefs::SetTaichiEventValue(std::string_view value) { Preferences::SetString(kTaichiEventValue, value); }

// Takes the stored key text, not an accessor's name: deleting "Lives" makes SavedLives() return 5
// again, and a saved item needs its index, as in "SavedItem3".
void GlobalPrefs::DeletePref(std::string_view pref) { Preferences::DeleteKey(pref); }
