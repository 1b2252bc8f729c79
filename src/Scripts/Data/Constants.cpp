/*
 * Gives typed access to saved preferences: flags go through PrefFlag, counters through integer
 * entries, and dates through text made by InvariantText. Fixed keys come from the class's
 * constants, while claimed rewards and infinite boosters get keys built from a tier number or
 * booster name. Getters supply the value to use when nothing is stored, so no set-up call has to
 * write defaults first. Key texts are part of the saved data: changing one leaves the player's
 * earlier value behind under the old key.
 */
#include "Scripts/Data/Constants.h"

#include "Kit/Utility/InvariantText.h"
#include "Platform/Storage/Preferences.h"
#include "Scripts/Utility/PrefFlag.h"

namespace {

constexpr int kFirstTier = 1;  // tiers count from 1

// Tier 3 with the prefix "FreeSeasonPassReward" gives "FreeSeasonPassReward3Claimed". The tier is
// not range-checked, so a wrong number simply names another flag.
std::string TierKey(std::string_view prefix, int tier) {
    return std::string(prefix) + std::to_string(tier) + "Claimed";
}

// "Magnet" with "BoostersEndDate" gives "InfiniteMagnetBoostersEndDate". The name goes in
// unchanged, so reader and writer must spell it alike.
std::string BoosterKey(std::string_view boosterName, std::string_view suffix) {
    return "Infinite" + std::string(boosterName) + std::string(suffix);
}

}  // namespace

DateTime Constants::GetDate(std::string_view key) {
    // The fallback is the smallest date in its text form, so a missing entry takes the same
    // parsing path as a stored one.
    const std::string text = Preferences::GetString(key, InvariantText::FromDate(DateTime{}));
    // Text that does not parse also ends as the smallest date, so callers cannot tell it from a
    // missing entry.
    return InvariantText::ToDate(text).value_or(DateTime{});
}

void Constants::SetDate(std::string_view key, DateTime value) {
    Preferences::SetString(key, InvariantText::FromDate(value));
}

bool Constants::DailyQuestCanBeClaimed() { return PrefFlag::Get(dailyQuestCanBeClaimed); }
void Constants::SetDailyQuestCanBeClaimed(bool value) { PrefFlag::Set(dailyQuestCanBeClaimed, value); }
bool Constants::DailyQuestRewardClaimed() { return PrefFlag::Get(dailyQuestRewardClaimed); }
void Constants::SetDailyQuestRewardClaimed(bool value) { PrefFlag::Set(dailyQuestRewardClaimed, value); }
int Constants::CurrentDailyReward() { return Preferences::GetInt(CurrentDailyRewardKey, 0); }
void Constants::SetCurrentDailyReward(int value) { Preferences::SetInt(CurrentDailyRewardKey, value); }
// The fallback of 1 stands in only while nothing is stored; a saved 0 is returned as 0.
int Constants::TimeBasedReward() { return Preferences::GetInt(TimeBasedRewardKey, 1); }
void Constants::SetTimeBasedReward(int value) { Preferences::SetInt(TimeBasedRewardKey, value); }

bool Constants::UnclaimedGiftsAvailable() { return PrefFlag::Get(UnclaimedGiftsAvailableKey); }
void Constants::SetUnclaimedGiftsAvailable(bool value) { PrefFlag::Set(UnclaimedGiftsAvailableKey, value); }
bool Constants::FirstTimeScrollAnimationForSeasonPass() {
    return PrefFlag::Get(FirstTimeScrollAnimationForSeasonPassKey);
}
void Constants::SetFirstTimeScrollAnimationForSeasonPass(bool value) {
    PrefFlag::Set(FirstTimeScrollAnimationForSeasonPassKey, value);
}
// The save tier and the completed tiers below start at the same first tier but live under separate
// keys, so setting one does not move the other.
int Constants::CurrentSaveTier() { return Preferences::GetInt(CurrentSaveTierKey, kFirstTier); }
void Constants::SetCurrentSaveTier(int value) { Preferences::SetInt(CurrentSaveTierKey, value); }
bool Constants::TierCompletedAnimation() { return PrefFlag::Get(TierCompletedAnimationKey); }
void Constants::SetTierCompletedAnimation(bool value) { PrefFlag::Set(TierCompletedAnimationKey, value); }
bool Constants::IsFirstSeasonPass() { return PrefFlag::Get(IsFirstSeasonPassKey); }
void Constants::SetIsFirstSeasonPass(bool value) { PrefFlag::Set(IsFirstSeasonPassKey, value); }
bool Constants::GoldSeasonPassActivated() { return PrefFlag::Get(GoldSeasonPassActivatedKey); }
void Constants::SetGoldSeasonPassActivated(bool value) { PrefFlag::Set(GoldSeasonPassActivatedKey, value); }
bool Constants::ShowKeyAnimation() { return PrefFlag::Get(ShowKeyAnimationKey); }
void Constants::SetShowKeyAnimation(bool value) { PrefFlag::Set(ShowKeyAnimationKey, value); }
int Constants::SeasonPassKeysCollected() { return Preferences::GetInt(SeasonPassKeysCollectedKey, 0); }
void Constants::SetSeasonPassKeysCollected(int value) { Preferences::SetInt(SeasonPassKeysCollectedKey, value); }
DateTime Constants::SeasonPassStartDate() { return GetDate(SeasonPassStartDateKey); }
void Constants::SetSeasonPassStartDate(DateTime value) { SetDate(SeasonPassStartDateKey, value); }
DateTime Constants::SeasonPassEndDate() { return GetDate(SeasonPassEndDateKey); }
void Constants::SetSeasonPassEndDate(DateTime value) { SetDate(SeasonPassEndDateKey, value); }
int Constants::SeasonPassTiersCompleted() { return Preferences::GetInt(SeasonPassTiersCompletedKey, kFirstTier); }
void Constants::SetSeasonPassTiersCompleted(int value) { Preferences::SetInt(SeasonPassTiersCompletedKey, value); }
bool Constants::FirstTimeSeasonPassUnlock() { return PrefFlag::Get(FirstTimeSeasonPassUnlockKey); }
void Constants::SetFirstTimeSeasonPassUnlock(bool value) { PrefFlag::Set(FirstTimeSeasonPassUnlockKey, value); }

bool Constants::IsFreeSeasonPassRewardClaimed(int tier) { return PrefFlag::Get(TierKey("FreeSeasonPassReward", tier)); }
void Constants::SetFreeSeasonPassRewardClaimed(int tier, bool isClaimed) {
    PrefFlag::Set(TierKey("FreeSeasonPassReward", tier), isClaimed);
}
bool Constants::IsGoldSeasonPassRewardClaimed(int tier) {
    // The stored prefix says "Golden" although the method says Gold. The getter and setter must
    // keep the same spelling, or claimed rewards would read as unclaimed.
    return PrefFlag::Get(TierKey("GoldenSeasonPassReward", tier));
}
void Constants::SetGoldSeasonPassRewardClaimed(int tier, bool isClaimed) {
    PrefFlag::Set(TierKey("GoldenSeasonPassReward", tier), isClaimed);
}

// Sets the flag alone. The end date is a separate entry, so a caller that starts an infinite
// booster has to write both.
void Constants::InfiniteBoosters(std::string_view boosterName, bool available) {
    PrefFlag::Set(BoosterKey(boosterName, "Boosters"), available);
}
bool Constants::IsInfiniteBoosters(std::string_view boosterName) {
    // The end date is not consulted here: the flag stays as it was last set even after that date
    // has passed.
    return PrefFlag::Get(BoosterKey(boosterName, "Boosters"));
}
DateTime Constants::GetInfiniteBoostersEndDate(std::string_view boosterName) {
    return GetDate(BoosterKey(boosterName, "BoostersEndDate"));
}
void Constants::SetInfiniteBoostersEndDate(std::string_view boosterName, DateTime endDate) {
    SetDate(BoosterKey(boosterName, "BoostersEndDate"), endDate);
}

// After this, both dates read as the smallest date and the completed tiers read as 1, through the
// getters' fallbacks. The current save tier has its own key and keeps its value.
void Constants::ResetSeasonPassPrefs() {
    Preferences::DeleteKey(SeasonPassStartDateKey);
    Preferences::DeleteKey(SeasonPassEndDateKey);
    Preferences::DeleteKey(SeasonPassTiersCompletedKey);
}
