/*
 * Checks the stored side of Constants against Preferences: values set through one are read through
 * the other, in both directions. That pins the exact keys, the stored types and the defaults,
 * which have to stay as they are for saves already on a device to be read. Values of the wrong
 * type or form are planted by hand to show that a reader falls back to its default. A temporary
 * data folder keeps all of it away from real saves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Scripts/Data/Constants.h"

namespace {

class ConstantsTest : public ::testing::Test {
protected:
    // The folder has to be set before a test touches Preferences, so that nothing is read from or
    // written to the usual place.
    void SetUp() override {
        Log::SetQuiet(true);
        Assets::SetDataFolder(folder.Path());
    }
    // A member, so it exists before SetUp asks for its path and lasts as long as the test.
    TempFolder folder;
};

// Ties a stored key to its getter and setter, so one loop can put every flag through the same
// steps.
struct Flag {
    std::string key;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// The keys are spelled out here instead of being taken from Constants, so renaming one there fails
// the test. Getters that take an argument are bound to a sample one, which also checks how the key
// is put together: tier 3 lands in the middle of "FreeSeasonPassReward3Claimed".
std::vector<Flag> Flags() {
    using C = Constants;
    return {
        {"DailyQuestCanBeClaimed", C::DailyQuestCanBeClaimed, C::SetDailyQuestCanBeClaimed},
        {"DailyQuestRewardClaimed", C::DailyQuestRewardClaimed, C::SetDailyQuestRewardClaimed},
        {"UnclaimedGiftsAvailable", C::UnclaimedGiftsAvailable, C::SetUnclaimedGiftsAvailable},
        {"FirstTimeScrollAnimationForSeasonPass", C::FirstTimeScrollAnimationForSeasonPass,
         C::SetFirstTimeScrollAnimationForSeasonPass},
        {"TierCompletedAnimation", C::TierCompletedAnimation, C::SetTierCompletedAnimation},
        {"IsFirstSeasonPass", C::IsFirstSeasonPass, C::SetIsFirstSeasonPass},
        {"GoldSeasonPassActivated", C::GoldSeasonPassActivated, C::SetGoldSeasonPassActivated},
        {"ShowKeyAnimation", C::ShowKeyAnimation, C::SetShowKeyAnimation},
        {"FreeSeasonPassReward3Claimed", [] { return C::IsFreeSeasonPassRewardClaimed(3); },
         [](bool v) { C::SetFreeSeasonPassRewardClaimed(3, v); }},
        {"GoldenSeasonPassReward3Claimed", [] { return C::IsGoldSeasonPassRewardClaimed(3); },
         [](bool v) { C::SetGoldSeasonPassRewardClaimed(3, v); }},
        {"InfiniteMagnetBoosters", [] { return C::IsInfiniteBoosters("Magnet"); },
         [](bool v) { C::InfiniteBoosters("Magnet", v); }},
    };
}

TEST_F(ConstantsTest, FlagsAreIntsUnderTheirKeysAndTrueOnlyAtOne) {
    for (const auto& flag : Flags()) {
        EXPECT_FALSE(flag.get()) << flag.key;  // a fresh install
        flag.set(true);
        // The fallback of -1 tells a key that was never written from a stored 0, which matters for
        // the false case below.
        EXPECT_EQ(Preferences::GetInt(flag.key, -1), 1) << flag.key;
        EXPECT_TRUE(flag.get()) << flag.key;
        flag.set(false);
        EXPECT_EQ(Preferences::GetInt(flag.key, -1), 0) << flag.key;
        // A flag is true only when it equals 1, so 2 reads as false and not as "non-zero".
        Preferences::SetInt(flag.key, 2);
        EXPECT_FALSE(flag.get()) << flag.key;
        // The text "1" is not the number 1: a value of another type counts as unset.
        Preferences::SetString(flag.key, "1");
        EXPECT_FALSE(flag.get()) << flag.key;
    }
    // The flag under the empty key is written by nothing and reads false.
    EXPECT_FALSE(Constants::FirstTimeSeasonPassUnlock());
}

// Tiers and the timed reward count from 1 while the daily reward and the keys count from 0, so a
// missing key must not simply read as 0 everywhere.
TEST_F(ConstantsTest, CountersStartAtTheirDefaults) {
    EXPECT_EQ(Constants::SeasonPassTiersCompleted(), 1);
    EXPECT_EQ(Constants::CurrentSaveTier(), 1);
    EXPECT_EQ(Constants::TimeBasedReward(), 1);
    EXPECT_EQ(Constants::CurrentDailyReward(), 0);
    EXPECT_EQ(Constants::SeasonPassKeysCollected(), 0);
    Constants::SetSeasonPassKeysCollected(4);
    Constants::SetCurrentDailyReward(6);
    EXPECT_EQ(Preferences::GetInt("SeasonPassKeysCollected", 0), 4);
    EXPECT_EQ(Preferences::GetInt("CurrentDailyReward", 0), 6);
    Preferences::SetString("SeasonPassTiersCompleted", "9");  // of another type: the default
    EXPECT_EQ(Constants::SeasonPassTiersCompleted(), 1);
}

TEST_F(ConstantsTest, DatesAreStoredInOneInvariantFormToTheTick) {
    // A tick is a ten-millionth of a second, so 2,500,003 of them are the .2500003 in the stored
    // text. The odd last digit would be lost in a form that keeps only milliseconds.
    const DateTime start{DateTime::FromCivil(2027, 3, 10, 9, 5, 7).ticks + 2'500'003};
    EXPECT_EQ(Constants::SeasonPassEndDate(), DateTime{});  // the smallest date on a fresh install
    Constants::SetSeasonPassStartDate(start);
    // The booster's name goes into the middle of the key, which gives each booster an end date of
    // its own.
    Constants::SetInfiniteBoostersEndDate("FreezeTime", start.AddDays(3));
    EXPECT_EQ(Preferences::GetString("SeasonPassStartDate"), "2027-03-10T09:05:07.2500003");
    EXPECT_EQ(Preferences::GetString("InfiniteFreezeTimeBoostersEndDate"), "2027-03-13T09:05:07.2500003");
    ASSERT_TRUE(Preferences::Save());

    // Reads the file back, so the dates below have been through the disk and not just through
    // memory.
    Preferences::Load();
    EXPECT_EQ(Constants::SeasonPassStartDate(), start);
    EXPECT_EQ(Constants::GetInfiniteBoostersEndDate("FreezeTime"), start.AddDays(3));
    EXPECT_EQ(Constants::GetInfiniteBoostersEndDate("Hammer"), DateTime{});

    // Dates in regional forms, a thirteenth month and plain words all read as the smallest date,
    // with no attempt to guess what was meant.
    for (auto unreadable : {"", "3/10/2027 9:05:07 AM", "10.03.2027 09:05:07", "2027-13-01T00:00:00", "soon"}) {
        Preferences::SetString("SeasonPassEndDate", unreadable);
        EXPECT_EQ(Constants::SeasonPassEndDate(), DateTime{}) << unreadable;
    }
    Preferences::SetInt("SeasonPassEndDate", 20270310);
    EXPECT_EQ(Constants::SeasonPassEndDate(), DateTime{});
    Preferences::SetString("SeasonPassEndDate", "2027-03-10T09:00:00");  // written by hand, without the fraction
    EXPECT_EQ(Constants::SeasonPassEndDate(), DateTime::FromCivil(2027, 3, 10, 9));
}

// Tiers go back to their default of 1, while collected keys and claimed rewards outlive the reset.
TEST_F(ConstantsTest, ResettingTheSeasonPassDeletesItsDatesAndTiersAlone) {
    Constants::SetSeasonPassStartDate(DateTime::FromCivil(2027, 3, 1));
    Constants::SetSeasonPassEndDate(DateTime::FromCivil(2027, 4, 1));
    Constants::SetSeasonPassTiersCompleted(12);
    Constants::SetSeasonPassKeysCollected(3);
    Constants::SetFreeSeasonPassRewardClaimed(2, true);

    Constants::ResetSeasonPassPrefs();

    // Asks for the key itself, because the getter returns the smallest date for a missing key and
    // for an unreadable one alike.
    EXPECT_FALSE(Preferences::HasKey("SeasonPassStartDate"));
    EXPECT_FALSE(Preferences::HasKey("SeasonPassEndDate"));
    EXPECT_EQ(Constants::SeasonPassTiersCompleted(), 1);
    EXPECT_EQ(Constants::SeasonPassKeysCollected(), 3);
    EXPECT_TRUE(Constants::IsFreeSeasonPassRewardClaimed(2));
}

}  // namespace
