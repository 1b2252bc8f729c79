/*
 * Checks that the values behind UserData have the right defaults, are saved under fixed keys and
 * stay in bounds when read. Each test starts with an empty temporary folder as the data folder, so
 * a first read shows the default. Some tests call a setter and then read the JSON file itself,
 * which catches a changed key that getter and setter would still agree on. Others save raw numbers
 * past the setters, or block the file so that a save fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/TempFolder.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SavedValues.h"
#include "Scripts/Data/UserData.h"

namespace {

class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Assets::SetDataFolder(folder.Path());
    }
    /// The JSON text stored in the file under `key`.
    std::string Stored(std::string_view key) const {
        // Parsed afresh on each call, so the answer is what the file holds and not a value kept in
        // memory. Numbers and flags are stored as text too, hence "17" and "false" in the
        // expectations.
        const auto document = DataDocument::Parse(TempFolder::ReadFile(folder / "Game Local Data.json"), "save");
        std::string text = "(missing)";
        document.Root().Member(key).Get(text);
        return text;
    }
    TempFolder folder;
};

// One row for each counter. The accessors are static, so plain function pointers do; `fallback` is
// what the getter gives before anything is saved.
struct IntCase {
    std::string_view key;
    int (*get)();
    void (*set)(int);
    int fallback;
    // Whether -3, once set, reads back as 0 (true) or as -3 (false).
    bool neverNegative;
};

TEST_F(UserDataTest, IntValuesHaveTheirDefaultsAndAreSavedUnderTheirKeys) {
    const std::vector<IntCase> cases = {
        {"Current Level", UserData::CurrentLevel, UserData::SetCurrentLevel, 1, false},
        {"Current Level Play", UserData::CurrentLevelPlay, UserData::SetCurrentLevelPlay, 1, false},
        {"RETENTION_D", UserData::RetentionD, UserData::SetRetentionD, 0, true},
        {"PREVIOUS_REVENUE_D0_D1", UserData::PreviousRevenueD0_D1, UserData::SetPreviousRevenueD0_D1, 0, true},
        {"NUMBER_OF_DISPLAYED_INTERSTITIAL_D0_D1", UserData::NumberOfDisplayedInterstitialD0_D1,
         UserData::SetNumberOfDisplayedInterstitialD0_D1, 0, false},
        {"DAYS_PLAYED", UserData::DaysPlayed, UserData::SetDaysPlayed, 1, false},
        {"PAYING_TYPE", UserData::PayingType, UserData::SetPayingType, 0, false},
        {"NUMBER_OF_ADS_IN_PLAY", UserData::NumberOfAdsInPlay, UserData::SetNumberOfAdsInPlay, 0, false},
        {"NUMBER_OF_ADS_IN_DAY", UserData::NumberOfAdsInDay, UserData::SetNumberOfAdsInDay, 0, false},
    };
    for (const auto& c : cases) {
        // Has to come before the first set, as the default can be seen only while the key is
        // absent.
        EXPECT_EQ(c.get(), c.fallback) << c.key;
        c.set(17);
        EXPECT_EQ(Stored(c.key), "17") << c.key;
        c.set(-3);
        EXPECT_EQ(c.get(), c.neverNegative ? 0 : -3) << c.key;
    }
}

// A level counter edited or damaged to the ends of int would overflow at the first level won or shown ahead; it is
// read back held clear of them, while a merely huge level stays as it is.
TEST_F(UserDataTest, LevelCountersAtTheEndsOfIntAreReadHeldClearOfThem) {
    IntVariable variable;
    variable.saveKey = "Screw Level";
    const std::vector<std::pair<std::string_view, std::function<int()>>> reads = {
        {"Current Level", UserData::CurrentLevel},
        {"Current Level Play", UserData::CurrentLevelPlay},
        {"LAST_LEVEL_BEFORE_LOOP", UserData::LastLevelBeforeLoop},
        {"NUM_LEVEL_LOOP", UserData::NumLevelLoop},
        {"Screw Level",
         [&variable] {
             // The variable keeps its value in memory, so without a new load the second stored
             // number would be compared with the first one's result.
             variable.Load();
             return variable.Value();
         }},
    };
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    for (const auto& [key, read] : reads)
        for (const auto& [stored, expected] : std::vector<std::pair<int, int>>{
                 {kMax, SavedValues::kCountLimit}, {kMin, -SavedValues::kCountLimit}, {2000000000, 2000000000}}) {
            // Saves past the UserData setters, so any limiting seen must happen on reading.
            // 2000000000 comes back unchanged, so the limit cannot be set below it without failing
            // here.
            DataUtility::Save(key, stored);
            EXPECT_EQ(read(), expected) << key << " saved as " << stored;
        }
}

TEST_F(UserDataTest, FlagsTextsAndRevenueKeepTheirKeysAndValues) {
    EXPECT_TRUE(UserData::IsFirstTimeOpenApp());
    UserData::SetIsFirstTimeOpenApp(false);
    EXPECT_FALSE(UserData::IsFirstTimeOpenApp());
    EXPECT_EQ(Stored("IS_FIRST_TIME_OPEN_APP"), "false");

    EXPECT_FALSE(UserData::IsRemoveAds());
    UserData::SetIsRemoveAds(true);
    EXPECT_EQ(Stored("Is Remove Ads"), "true");
    // The key is matched letter for letter: respelling it would make flags in existing saves read
    // as unset.
    UserData::SetIsTrackedPremission(true);
    EXPECT_TRUE(UserData::IsTrackedPremission());
    EXPECT_EQ(Stored("IS_TRACKED_PREMISSION"), "true");
    // The quotes must survive being escaped inside the JSON text.
    UserData::SetFlagLink("a \"link\"");
    EXPECT_EQ(UserData::FlagLink(), "a \"link\"");

    UserData::SetRevenueD0_D1(0.0125f);
    // An exact comparison: 0.0125 has no exact binary form, so the saved text must carry enough
    // digits to give back the same float.
    EXPECT_EQ(UserData::RevenueD0_D1(), 0.0125f);
    UserData::SetRevenueD0_D1(-1);
    EXPECT_EQ(UserData::RevenueD0_D1(), 0);

    EXPECT_EQ(UserData::LastLevelBeforeLoop(), 1);
    EXPECT_FALSE(UserData::SetIsLoopLevel(true).IsFaulted());
    // Despite the "Is" in its name this setter takes a level number, the one LastLevelBeforeLoop
    // reads back.
    EXPECT_FALSE(UserData::SetIsLastLevelBeforeLoop(40).IsFaulted());
    EXPECT_FALSE(UserData::SetNumLevelLoop(2).IsFaulted());
    EXPECT_TRUE(UserData::IsLoopLevel());
    EXPECT_EQ(UserData::LastLevelBeforeLoop(), 40);
    EXPECT_EQ(Stored("NUM_LEVEL_LOOP"), "2");
}

TEST_F(UserDataTest, ASaveThatCannotBeWrittenFaultsItsTask) {
    // A folder under the save file's name makes the write fail without relying on file
    // permissions.
    std::filesystem::create_directory(folder / "Game Local Data.json");
    const FinishedTask<> task = UserData::SetNumLevelLoop(3);
    EXPECT_TRUE(task.IsFaulted());
    // The refused 3 is not kept in memory either; the getter still gives the default.
    EXPECT_EQ(UserData::NumLevelLoop(), 0);
}

}  // namespace
