/*
 * Reads and writes the player's progress, advert and revenue figures straight through the save
 * file, one key per value. The getters keep no copy, so each call loads again and supplies the
 * fallback for a value not yet saved. Level numbers and the loop count are read through
 * SavedValues, which limits their range; the other values are read as stored. Most setters go
 * through Store, while the three for looping return the save's task to the caller.
 */
#include "Scripts/Data/UserData.h"

#include <algorithm>

#include "Kit/Configurations/GameConstants.h"
#include "Scripts/Data/SavedValues.h"
#include "Scripts/Utility/DataUtility.h"

using Keys = GameConstants;

namespace {

// Drops the task that SaveAsync returns, so callers of these setters get no result to check.
template <class T>
void Store(std::string_view key, const T& value) {
    DataUtility::SaveAsync(key, value);
}

}  // namespace

// The fallback is true, so the app counts as opened for the first time until false is saved.
bool UserData::IsFirstTimeOpenApp() { return DataUtility::Load(Keys::IS_FIRST_TIME_OPEN_APP, true); }
void UserData::SetIsFirstTimeOpenApp(bool value) { Store(Keys::IS_FIRST_TIME_OPEN_APP, value); }
// A stored 2147483647 is read as 2100000000, which leaves room to add to the level without
// overflowing an int.
int UserData::CurrentLevel() { return SavedValues::LoadCount(Keys::CURRENT_LEVEL, 1); }
void UserData::SetCurrentLevel(int value) { Store(Keys::CURRENT_LEVEL, value); }
int UserData::CurrentLevelPlay() { return SavedValues::LoadCount(Keys::CURRENT_LEVEL_PLAY, 1); }
void UserData::SetCurrentLevelPlay(int value) { Store(Keys::CURRENT_LEVEL_PLAY, value); }

bool UserData::IsLoopLevel() { return DataUtility::Load(Keys::IS_LOOP_LEVEL, false); }
FinishedTask<> UserData::SetIsLoopLevel(bool value) { return DataUtility::SaveAsync(Keys::IS_LOOP_LEVEL, value); }
int UserData::LastLevelBeforeLoop() { return SavedValues::LoadCount(Keys::LAST_LEVEL_BEFORE_LOOP, 1); }
FinishedTask<> UserData::SetIsLastLevelBeforeLoop(int value) {
    return DataUtility::SaveAsync(Keys::LAST_LEVEL_BEFORE_LOOP, value);
}
// This counts loops rather than naming a level, so it starts from 0 where the level numbers start
// from 1.
int UserData::NumLevelLoop() { return SavedValues::LoadCount(Keys::NUM_LEVEL_LOOP, 0); }
FinishedTask<> UserData::SetNumLevelLoop(int value) { return DataUtility::SaveAsync(Keys::NUM_LEVEL_LOOP, value); }

bool UserData::IsRemoveAds() { return DataUtility::Load(Keys::IS_REMOVE_ADS, false); }
void UserData::SetIsRemoveAds(bool value) { Store(Keys::IS_REMOVE_ADS, value); }

int UserData::RetentionD() { return DataUtility::Load(Keys::RETENTION_D, 0); }
// Negative values are stored as 0: -3 becomes 0, while 3 stays 3. The limit applies on writing
// only, so the getter returns whatever is stored.
void UserData::SetRetentionD(int value) { Store(Keys::RETENTION_D, std::max(value, 0)); }
int UserData::PreviousRevenueD0_D1() { return DataUtility::Load(Keys::PREVIOUS_REVENUE_D0_D1, 0); }
void UserData::SetPreviousRevenueD0_D1(int value) { Store(Keys::PREVIOUS_REVENUE_D0_D1, std::max(value, 0)); }
float UserData::RevenueD0_D1() { return DataUtility::Load(Keys::REVENUE_D0_D1, 0.f); }
// The limit is written 0.f because std::max needs both arguments to have the same type.
void UserData::SetRevenueD0_D1(float value) { Store(Keys::REVENUE_D0_D1, std::max(value, 0.f)); }

int UserData::NumberOfDisplayedInterstitialD0_D1() {
    return DataUtility::Load(Keys::NUMBER_OF_DISPLAYED_INTERSTITIAL_D0_D1, 0);
}
void UserData::SetNumberOfDisplayedInterstitialD0_D1(int value) {
    Store(Keys::NUMBER_OF_DISPLAYED_INTERSTITIAL_D0_D1, value);
}
int UserData::DaysPlayed() { return DataUtility::Load(Keys::DAYS_PLAYED, 1); }
void UserData::SetDaysPlayed(int value) { Store(Keys::DAYS_PLAYED, value); }
int UserData::PayingType() { return DataUtility::Load(Keys::PAYING_TYPE, 0); }
void UserData::SetPayingType(int value) { Store(Keys::PAYING_TYPE, value); }
int UserData::NumberOfAdsInPlay() { return DataUtility::Load(Keys::NUMBER_OF_ADS_IN_PLAY, 0); }
void UserData::SetNumberOfAdsInPlay(int value) { Store(Keys::NUMBER_OF_ADS_IN_PLAY, value); }
int UserData::NumberOfAdsInDay() { return DataUtility::Load(Keys::NUMBER_OF_ADS_IN_DAY, 0); }
void UserData::SetNumberOfAdsInDay(int value) { Store(Keys::NUMBER_OF_ADS_IN_DAY, value); }
std::string UserData::FlagLink() { return DataUtility::Load(Keys::FLAG_LINK, std::string()); }
// The view is copied into a string, the same type that the getter loads.
void UserData::SetFlagLink(std::string_view value) { Store(Keys::FLAG_LINK, std::string(value)); }
bool UserData::IsTrackedPremission() { return DataUtility::Load(Keys::IS_TRACKED_PREMISSION, false); }
void UserData::SetIsTrackedPremission(bool value) { Store(Keys::IS_TRACKED_PREMISSION, value); }
