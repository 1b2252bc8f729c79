/*
 * Exercises the path remote settings take: fetched texts go through a check of the test group into
 * a mirror kept in Preferences, and a later load copies that mirror into the static fields of
 * RemoteConfig. A first run without network fills the same mirror with built-in values instead.
 * Most tests write the mirror first and load second, because the fields change at the load and not
 * at the fetch. The fields and Preferences are shared static state, so the expected numbers also
 * depend on what was there before a test began. Log lines, caught by the fixture, show which
 * values were refused.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/RemoteConfig/RemoteConfigMirror.h"
#include "Platform/Core/Log.h"
#include "Platform/Storage/Preferences.h"

namespace {

using RC = RemoteConfig;

// Catches log lines so that tests can count them. Warnings go to one list and lines of other
// levels to the second, and both grow until a test clears them.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::SetSink([this](Log::Level level, std::string_view line) {
            (level == Log::Level::Warning ? warnings : infos).emplace_back(line);
        });
    }

    // Counts by substring, so one call can cover a whole family of messages that differ in the key
    // or value they name.
    int WarningsAbout(std::string_view text) const {
        return int(std::count_if(warnings.begin(), warnings.end(),
                                 [&](const std::string& w) { return w.find(text) != std::string::npos; }));
    }

    std::vector<std::string> warnings, infos;
};

// These expectations hold only while nothing has loaded a configuration. Several later tests lean
// on the same numbers, for instance menu level 5 and boosters 19 and 22, when a value must stay
// untouched.
TEST_F(RemoteConfigTest, BeforeAnyLoadTheInitialValuesHold) {
    EXPECT_EQ(RC::menuStartLevel, 5);
    EXPECT_EQ(RC::bannerStartLevel, 5);
    EXPECT_EQ(RC::reward2xStartLevel, 2);
    EXPECT_EQ(RC::spinWheelStartLevel, 3);
    EXPECT_TRUE(RC::requireInternetAvailability);
    EXPECT_EQ(RC::loadOutBoosterStartLevels, (std::vector<int>{19, 22}));
    EXPECT_EQ(RC::ab_test_group, "local_default");
    EXPECT_EQ(RC::GetLevelTime(1), 0);
}

// Pieces are split at ";" and each must be level_time with two whole numbers. "3_60_1" has three
// parts, and "_7" and "8_" lack a half, so each is dropped with one warning while its good
// neighbours stay. In "4_-5" the negative time is accepted as it is.
TEST_F(RemoteConfigTest, LevelTimesSkipEveryBadPiece) {
    struct Case {
        std::string_view text;
        std::map<int, int> expected;
        int warnings;
    };
    const Case cases[] = {
        {"1_90;2_120;x_5;", {{1, 90}, {2, 120}}, 2},  // "x_5" and the empty piece after the last ";"
        {"", {}, 1},
        {"3_60_1", {}, 1},
        {"1_90;1_30", {{1, 30}}, 0},  // a later piece replaces an earlier
        {"4_-5;_7;8_", {{4, -5}}, 2},
    };
    for (const auto& c : cases) {
        // The list collects across cases, so without this the count of one case would include
        // those before it.
        warnings.clear();
        RC::ParseLevelTimes(c.text);
        EXPECT_EQ(RC::levelsTime, c.text);
        // The range goes past both ends of the tables, so a level without an entry, even -1 or 0,
        // must read 0. It also shows that each parse replaces the previous table: level 2 has 120
        // after the first case and 0 after the second.
        for (int level = -1; level <= 10; ++level) {
            const auto found = c.expected.find(level);
            EXPECT_EQ(RC::GetLevelTime(level), found == c.expected.end() ? 0 : found->second) << c.text << level;
        }
        EXPECT_EQ(int(warnings.size()), c.warnings) << c.text;
    }
}

TEST_F(RemoteConfigTest, AFirstRunWithoutNetworkWritesTheMirrorOnce) {
    ASSERT_TRUE(RemoteConfigMirror::WriteFirstRunMirror());
    EXPECT_EQ(Preferences::GetString("AssignLocalDefault"), "local_assigned_group");
    EXPECT_EQ(Preferences::GetString("GroupNameKey"), "local_default");
    EXPECT_EQ(Preferences::GetInt("MenuStartLevel", 0), 999);  // ints are int preferences
    EXPECT_EQ(Preferences::GetInt("SpinWheelStartLevel", 0), -1);
    EXPECT_EQ(Preferences::GetString("EnableAppopen", "?"), "false");  // the rest are texts
    EXPECT_EQ(Preferences::GetString("LoadoutStartLevel", "?"), "0_15_11_12");
    EXPECT_EQ(Preferences::GetString("TaichiEventValue", "?"), "0.5");
    EXPECT_TRUE(Preferences::HasKey("LevelsTime"));

    // 7 differs from the first-run 999, so a second write that went through would show.
    Preferences::SetInt("MenuStartLevel", 7);
    EXPECT_FALSE(RemoteConfigMirror::WriteFirstRunMirror());  // a mirror exists: left as it is
    EXPECT_EQ(Preferences::GetInt("MenuStartLevel", 0), 7);

    // The load reads the mirror and not the built-in values, which is why the menu level becomes
    // the 7 stored above.
    RemoteConfigMirror::LoadLocalConfigs();
    EXPECT_EQ(RC::ab_test_group, "local_default");
    EXPECT_EQ(RC::menuStartLevel, 7);
    EXPECT_EQ(RC::interstitialAdDelay, 30);
    EXPECT_EQ(RC::reward2xStartLevel, 5);
    EXPECT_EQ(RC::spinWheelStartLevel, -1);
    EXPECT_EQ(RC::rateUsStartLevel, 5);
    EXPECT_EQ(RC::removeAdsOfferAfterInterInterval, 5);
    EXPECT_FALSE(RC::enableappopen);
    EXPECT_TRUE(RC::requireInternetAvailability);
    // One text fills three settings: "0_15_11_12" gives start level 0, streak level 15, and the
    // remaining parts 11 and 12 as the booster list.
    EXPECT_EQ(RC::loadOutStartLevel, 0);
    EXPECT_EQ(RC::streakStartLevel, 15);
    EXPECT_EQ(RC::loadOutBoosterStartLevels, (std::vector<int>{11, 12}));
    EXPECT_EQ(RC::taichiEventValue, 0.5);
    // The empty level times log a message of their own that lacks the words "Remote config", so
    // the two counts do not overlap.
    EXPECT_EQ(WarningsAbout("Remote config"), 0);
    EXPECT_EQ(WarningsAbout("Level time config string is empty"), 1);
}

// A fetched "default" applies whatever group is stored here. Another group applies when none is
// stored or when the stored one is itself a test group, such as "A". An install already on
// "local_default" or "default" is not moved into "B".
TEST_F(RemoteConfigTest, TheTestGroupDecidesWhetherFetchedValuesApply) {
    struct Case {
        std::string_view serviceGroup;
        std::optional<std::string_view> storedGroup;
        bool applies;
    };
    const Case cases[] = {
        {"default", "local_default", true}, {"default", "B", true},  {"B", std::nullopt, true}, {"B", "A", true},
        {"B", "local_default", false},      {"B", "default", false},
    };
    for (const auto& c : cases) {
        // Starts each case without a mirror, so HasMirror afterwards tells whether this
        // ApplyFetched wrote one. A stored group name alone does not count: the last two cases
        // have one and still expect false.
        Preferences::DeleteAll();
        if (c.storedGroup) Preferences::SetString("GroupNameKey", *c.storedGroup);
        EXPECT_EQ(RemoteConfigMirror::ShouldApplyFetched(c.serviceGroup), c.applies) << c.serviceGroup;
        EXPECT_EQ(RemoteConfigMirror::ApplyFetched({{"ab_test_group", std::string(c.serviceGroup)}}), c.applies);
        EXPECT_EQ(RemoteConfigMirror::HasMirror(), c.applies);
        // The group is logged whether or not its values apply, so the line is there in the refused
        // cases too.
        EXPECT_EQ(infos.back(), ">>>> AB_Testing = " + std::string(c.serviceGroup));
    }
}

TEST_F(RemoteConfigTest, FetchedValuesFillTheMirrorAndMissingOnesTakeTheServiceDefaults) {
    // No group is stored yet, so "B" is accepted. The oversized delay is 2^32 + 30, and keeping
    // its low 32 bits leaves 30.
    ASSERT_TRUE(RemoteConfigMirror::ApplyFetched({{"ab_test_group", "B"},
                                                  {"ad_delay", "45"},
                                                  {"qck_ad_delay", "4294967326"},  // cut to 32 bits: 30
                                                  {"enable_appopen", "True"},
                                                  {"rate_us_level", "7_3_9"},
                                                  {"levels_time", "1_90;bad"},
                                                  {"loadout_start_level", "4"},
                                                  {"taichi_event_value", "1.25"}}));
    EXPECT_EQ(Preferences::GetString("AssignLocalDefault"), "local_assigned_group");
    // The text is stored in the case it came in; reading ignores case, so the load below still
    // gets true.
    EXPECT_EQ(Preferences::GetString("EnableAppopen"), "True");  // the service's own text

    RemoteConfigMirror::LoadLocalConfigs();
    EXPECT_EQ(RC::ab_test_group, "B");
    EXPECT_EQ(RC::interstitialAdDelay, 45);
    EXPECT_EQ(RC::interstitialQuickAdDelay, 30);
    EXPECT_EQ(RC::menuStartLevel, 14);  // the service's default, not the first-run value
    EXPECT_EQ(RC::spinWheelStartLevel, 22);
    EXPECT_TRUE(RC::enableappopen);
    // "7_3_9" gives start level 7 and interval 3, and the extra third part is passed over without
    // a warning.
    EXPECT_EQ(RC::rateUsStartLevel, 7);
    EXPECT_EQ(RC::rateUsInterval, 3);
    // The "bad" piece is dropped when the level times are parsed, and level 1 keeps its 90.
    EXPECT_EQ(RC::GetLevelTime(1), 90);
    EXPECT_EQ(RC::loadOutStartLevel, 4);  // one part: the streak level and the booster list keep theirs
    EXPECT_EQ(RC::streakStartLevel, 15);
    EXPECT_EQ(RC::loadOutBoosterStartLevels, (std::vector<int>{19, 22}));
    EXPECT_EQ(RC::taichiEventValue, 1.25);
    EXPECT_EQ(WarningsAbout("Remote config"), 0);
}

TEST_F(RemoteConfigTest, AMalformedRemoteValueIsLoggedAndNeverStored) {
    RemoteConfigMirror::WriteFirstRunMirror();
    // The group is "default" because the first run has stored "local_default", under which a test
    // group would be refused whole. Of the other nine values, eight are malformed, each in its own
    // way: a fraction for an int, one part where two belong, an empty middle part, a decimal
    // comma, an empty text. Only the delay of 45 is good.
    const RemoteValues malformed = {{"ab_test_group", "default"},    {"menu_start_level", "abc"},
                                    {"banner_start_level", "5.5"},   {"enable_appopen", "yes"},
                                    {"rate_us_level", "7"},          {"remove_ads_offer_after_inter", "2_x"},
                                    {"loadout_start_level", "1__2"}, {"taichi_event_value", "0,7"},
                                    {"enable_no_internet", ""},      {"ad_delay", "45"}};
    ASSERT_TRUE(RemoteConfigMirror::ApplyFetched(malformed));
    EXPECT_EQ(WarningsAbout("keeps its value"), 8);
    EXPECT_EQ(Preferences::GetInt("MenuStartLevel", 0), 999);
    EXPECT_EQ(Preferences::GetString("EnableAppopen"), "false");
    EXPECT_EQ(Preferences::GetString("LoadoutStartLevel"), "0_15_11_12");
    EXPECT_EQ(Preferences::GetInt("InterstitialAdDelay", 0), 45);  // a good value beside them still applies

    RemoteConfigMirror::LoadLocalConfigs();
    EXPECT_EQ(RC::menuStartLevel, 999);
    EXPECT_EQ(RC::bannerStartLevel, 5);
    EXPECT_EQ(RC::rateUsStartLevel, 5);
    EXPECT_EQ(RC::taichiEventValue, 0.5);
    EXPECT_EQ(RC::interstitialAdDelay, 45);
    // Bad texts are stopped before they are stored, so the load finds only readable ones.
    EXPECT_EQ(WarningsAbout("the local"), 0);  // the next start reads every value

    // Without a mirror yet, the service's default stands in for the bad value.
    Preferences::DeleteAll();
    // Drops the eight earlier warnings, so the count below belongs to the one call.
    warnings.clear();
    ASSERT_TRUE(RemoteConfigMirror::ApplyFetched({{"menu_start_level", "abc"}}));
    EXPECT_EQ(WarningsAbout("takes the default \"14\""), 1);
    EXPECT_EQ(Preferences::GetInt("MenuStartLevel", 0), 14);
}

TEST_F(RemoteConfigTest, AnUnreadableLocalValueIsLoggedAndTheCurrentValueStays) {
    // Starts from a complete mirror, so each line that follows spoils or changes exactly one
    // value.
    RemoteConfigMirror::WriteFirstRunMirror();
    Preferences::SetString("EnableAppopen", "maybe");
    Preferences::SetString("RequireInternet", " FALSE ");  // readable: any case, blanks around
    Preferences::SetString("RateUsLevel", "5");
    Preferences::SetString("RemoveAdsOfferAfterInter", "x_2");
    Preferences::SetString("TaichiEventValue", "");
    Preferences::SetString("LoadoutStartLevel", "3_a");
    Preferences::SetString("MenuStartLevel", "12");  // a text where an int belongs
    Preferences::SetFloat("BannerStartLevel", 4.0f);
    Preferences::DeleteKey("AppOpenDelay");  // an absent int reads 0

    RemoteConfigMirror::LoadLocalConfigs();
    // Seven are unreadable: the app-open switch, the two pair settings, the event value, the
    // loadout text, and the two ints stored as a text and as a float. The blank-padded "FALSE" and
    // the deleted delay cause no warning.
    EXPECT_EQ(WarningsAbout("cannot be read; its value stays"), 7);
    EXPECT_FALSE(RC::enableappopen);
    EXPECT_FALSE(RC::requireInternetAvailability);
    EXPECT_EQ(RC::rateUsStartLevel, 5);
    EXPECT_EQ(RC::removeAdsOfferAfterInter, 2);
    EXPECT_EQ(RC::taichiEventValue, 0.5);
    // "3_a" is refused as a whole: its readable first part 3 is not taken, and the start level
    // stays 0.
    EXPECT_EQ(RC::loadOutStartLevel, 0);
    EXPECT_EQ(RC::loadOutBoosterStartLevels, (std::vector<int>{19, 22}));
    // Neither the stored "12" nor the first-run 999 appears, since a preference of the wrong type
    // is not converted and the field keeps its initial 5.
    EXPECT_EQ(RC::menuStartLevel, 5);
    EXPECT_EQ(RC::bannerStartLevel, 5);
    EXPECT_EQ(RC::appOpenDelay, 0);

    Preferences::SetString("LoadoutStartLevel", "1_2");  // two parts: the booster list keeps its value
    RemoteConfigMirror::LoadLocalConfigs();
    EXPECT_EQ(RC::loadOutStartLevel, 1);
    EXPECT_EQ(RC::streakStartLevel, 2);
    EXPECT_EQ(RC::loadOutBoosterStartLevels, (std::vector<int>{19, 22}));
    EXPECT_NE(RemoteConfigMirror::Summary().find(" \n >>>> RC:  "), std::string::npos);
}

TEST_F(RemoteConfigTest, TheServiceDefaultsAreTheTableOfTwentyOneKeys) {
    const auto entries = RemoteConfigMirror::Entries();
    ASSERT_EQ(entries.size(), 21u);
    std::set<std::string_view> remote, local;
    // A set drops repeats, so a key used by two entries would leave its set smaller than 21.
    for (const auto& e : entries) {
        remote.insert(e.remoteKey);
        local.insert(e.localKey);
    }
    EXPECT_EQ(remote.size(), 21u);
    EXPECT_EQ(local.size(), 21u);
    // The order of the table matters here: the first entry has the default "default" and the last
    // is the event value.
    EXPECT_EQ(entries.front().remoteDefault, "default");
    EXPECT_EQ(entries.back().remoteKey, GameConstants::TAICHI_EVENT_VALUE);
}

}  // namespace
