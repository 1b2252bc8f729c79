/*
 * Pins down the exact results of the `Utility` helpers: text parsing and formatting, screen
 * ratios, delayed calls, random picks and a reversible scramble. The plain tests call static
 * functions and compare the answers with literal values or small tables. Screen size and
 * connectivity live in `Device`, outside any one test, so a test that depends on them sets them
 * first. Delayed calls also need live nodes and a running clock, so they have a fixture that
 * resets the engine after the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "Kit/Utility/Utility.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"

namespace {

TEST(UtilityTest, ConversionsReadTheGamesTextsAndRefuseOthers) {
    struct Case {
        const char* text;
        double asDouble;
        int asInt;
    };
    // Empty text and a lone "-" count as zero, surrounding spaces are ignored, and the integer
    // reading cuts towards zero: 12.9 gives 12 and -0.25 gives 0.
    const Case numbers[] = {
        {"", 0, 0},       {"-", 0, 0},          {"12.9", 12.9, 12}, {"-7", -7, -7},  {" 42 ", 42, 42},
        {"+3.5", 3.5, 3}, {"-0.25", -0.25, -0}, {"1e3", 1000, 0},   {"0.5", 0.5, 0},
    };
    for (const Case& c : numbers) {
        EXPECT_DOUBLE_EQ(Utility::ToDouble(c.text), c.asDouble) << c.text;
        EXPECT_FLOAT_EQ(Utility::ToFloat(c.text), float(c.asDouble)) << c.text;
        // An exponent is valid for the floating-point readers but makes `ToInt` throw, so "1e3" is
        // left out here and expected among the refused texts below; its `asInt` is never compared.
        if (std::string(c.text) != "1e3") {
            EXPECT_EQ(Utility::ToInt(c.text), c.asInt) << c.text;
        }
    }
    // Nine billion does not fit in 32 bits, so this fails if the value passes through an `int` on
    // the way; the fraction is cut as in `ToInt`.
    EXPECT_EQ(Utility::ToLong("9000000000.75"), 9'000'000'000LL);

    for (const char* bad : {"abc", "1,5", "12x", "."})
        EXPECT_THROW(Utility::ToDouble(bad), std::invalid_argument) << bad;
    // ".5" is refused for having no digit before the point, although "0.5" reads as 0, and the
    // last text is too large for a 32-bit `int`.
    for (const char* bad : {"1e3", "x.5", ".5", "99999999999"})
        EXPECT_THROW(Utility::ToInt(bad), std::invalid_argument) << bad;

    EXPECT_TRUE(Utility::ToBool("true"));
    EXPECT_TRUE(Utility::ToBool(" True "));
    EXPECT_FALSE(Utility::ToBool("FALSE"));
    // Unlike the number readers, `ToBool` has no default for empty text.
    for (const char* bad : {"yes", "1", "", "truee"}) EXPECT_THROW(Utility::ToBool(bad), std::invalid_argument) << bad;

    // Each separator splits, so neighbouring or outer ones yield empty items; the lone "-" is what
    // stands for an empty list.
    EXPECT_EQ(Utility::ToListString("a;;b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Utility::ToListString(";"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(Utility::ToListString("-").empty());

    // Brackets are optional but must come as a pair, an empty component is 0, and components after
    // the third are ignored. Fewer than three throws.
    EXPECT_EQ(Utility::ToVector3("(1:2:3)"), Vec3(1, 2, 3));
    EXPECT_EQ(Utility::ToVector3("4:-5.5:6:7"), Vec3(4, -5.5f, 6));
    EXPECT_EQ(Utility::ToVector3("(:2:)"), Vec3(0, 2, 0));
    EXPECT_EQ(Utility::ToVector3("-"), Vec3(0));
    EXPECT_THROW(Utility::ToVector3("(1:2)"), std::invalid_argument);
    EXPECT_THROW(Utility::ToVector3("(1:2:3"), std::invalid_argument);  // only one bracket: it stays and is no number
}

TEST(UtilityTest, KeyValueTextsKeepWellFormedPiecesAndTheFirstOfARepeatedKey) {
    // "b" has no equals sign and "c=2=3" has two, so both pieces are dropped; "d=" has exactly one
    // and stays with an empty value. The later "a=9" does not replace "a=1".
    const auto map = Utility::StringToDictionary("a=1;b;c=2=3;d=;a=9");
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"a", "1"}, {"d", ""}}));
    EXPECT_EQ(Utility::DictionaryToString({{"x", "1"}, {"y", "two"}}), "x=1;y=two");
    EXPECT_EQ(Utility::StringToDictionary(Utility::DictionaryToString(map)), map);

    std::map<std::string, int> source{{"kept", 1}};
    const std::map<std::string, int> more{{"kept", 5}, {"added", 2}};
    // Merging adds missing keys and never overwrites: "kept" stays 1 although the other map says
    // 5. A null map adds nothing.
    Utility::AddDictionaryElementInDictionary(source, &more);
    Utility::AddDictionaryElementInDictionary<std::string, int>(source, nullptr);
    EXPECT_EQ(source, (std::map<std::string, int>{{"added", 2}, {"kept", 1}}));
    EXPECT_EQ(Utility::GetValue(source, std::string("absent")), 0);
}

TEST(UtilityTest, TimeSpansReadAsHoursAndMinutesBelowADayAndAsDaysAndHoursFromOne) {
    // Smaller units are dropped, not rounded: 5 h 7 min 59 s stays "5h 7m", and a day with 2 h 30
    // min loses its minutes.
    const std::pair<double, const char*> cases[] = {
        {0, "0h 0m"},      {5 * 3600 + 7 * 60 + 59, "5h 7m"},      {23 * 3600 + 59 * 60, "23h 59m"},
        {86'400, "1d 0h"}, {86'400 + 2 * 3600 + 30 * 60, "1d 2h"}, {12 * 86'400 + 23 * 3600, "12d 23h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utility::ConvertToString(seconds), text) << seconds;
}

TEST(UtilityTest, ShortNotationStepsFrom900AndCutsToOneDecimalDownwards) {
    // A suffix is taken from 900 of the current unit, then the decimal is cut: 999 is 0.999k,
    // shown as "0.9k", and 999,999 is 999.999k, which steps again to "0.9M". Below the first step
    // the decimal is rounded instead, so 12.25 gives "12.3". Negative numbers never reach 900 and
    // stay plain.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},        {12.5f, "12.5"},   {12.25f, "12.3"},    {899, "899"},          {900, "0.9k"},
        {950, "0.9k"},   {999, "0.9k"},     {1000, "1k"},        {1234, "1.2k"},        {1299, "1.2k"},
        {25'000, "25k"}, {999'999, "0.9M"}, {1'500'000, "1.5M"}, {2'000'000'000, "2B"}, {-5000, "-5000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utility::ConvertToMetricPrefixNotation(number), text) << number;
    // Infinity stays above 900 however often it is divided, so the stepping has to stop at the
    // last suffix.
    EXPECT_FALSE(Utility::ConvertToMetricPrefixNotation(INFINITY).empty());  // no suffix past the last one
}

TEST(UtilityTest, TheCurrencyCurveHasTwentyPointsFromTheSpawnPoint) {
    const Vec3 spawn(0, 0, 0), spawnControl(0, 10, 0), end(10, 0, 0), endControl(10, 10, 0);
    const auto points = Utility::CalculateTrajectoryPoints(spawn, spawnControl, end, endControl);
    ASSERT_EQ(points.size(), 20u);
    EXPECT_EQ(points.front(), spawn);
    // Half way along, the symmetric curve is centred and three quarters of the way up to the control points.
    EXPECT_NEAR(points[10].x, 5, 1e-4);
    // On a cubic Bezier at one half, each control point weighs 3/8, so y is 10 * 3/8 + 10 * 3/8 =
    // 7.5.
    EXPECT_NEAR(points[10].y, 7.5, 1e-4);
    // Point 10 lies at one half, so the points are 1/20 apart and the last is at 19/20, where x is
    // about 9.93: the curve stops just short of `end`.
    EXPECT_LT(points.back().x, end.x);
}

TEST(UtilityTest, ScreenRatiosOfATallPhone) {
    Device::SetScreen(1080, 1920);
    EXPECT_FLOAT_EQ(Utility::ScreenRatio(), 0.5625f);
    EXPECT_FALSE(Utility::IsUltraWide());
    EXPECT_FLOAT_EQ(Utility::DeviceAspectRatio(), 1920.f / 1080);
    EXPECT_FALSE(Utility::IsiPhoneX());

    // The aspect ratio is measured once; the screen ratio each time, whichever way up.
    Device::SetScreen(1920, 1080);
    // The shorter side is divided by the longer, 1080 / 1920, so turning the screen leaves the
    // ratio unchanged.
    EXPECT_FLOAT_EQ(Utility::ScreenRatio(), 0.5625f);
    EXPECT_FLOAT_EQ(Utility::AspectRatio(), 0.5625f);
}

TEST(UtilityTest, ScreenRatiosOfAnUltraWidePhone) {
    Device::SetScreen(1080, 2400);
    EXPECT_FLOAT_EQ(Utility::ScreenRatio(), 0.45f);
    EXPECT_TRUE(Utility::IsUltraWide());

    Device::SetScreen(1125, 2436);
    Utility::Initialize();
    EXPECT_TRUE(Utility::IsIphoneX());
    EXPECT_TRUE(Utility::IsOldIphone());
}

TEST(UtilityTest, ConnectivityFollowsTheDevice) {
    Device::SetOnline(false);
    EXPECT_FALSE(Utility::IsInternetAvailable());
    Device::SetOnline(true);
    EXPECT_TRUE(Utility::IsInternetAvailable());
    EXPECT_TRUE(Utility::IsInternetReachable());
    EXPECT_FALSE(Utility::IsInternetConnected());  // its own flag, which only its setter changes
}

class DelayedCallTest : public ::testing::Test {
protected:
    // The callbacks capture the test's locals by reference, so none may stay pending once the test
    // is over.
    void TearDown() override { Engine::Reset(); }
};

TEST_F(DelayedCallTest, RunsAfterTheDelayOnlyForAnActiveOwnerAndEndsWithIt) {
    struct Owner : Component {};
    auto& owner = SceneManager::CreateNode("owner").Add<Owner>();
    auto& disabled = SceneManager::CreateNode("disabled").Add<Owner>();
    disabled.SetEnabled(false);
    auto& doomed = SceneManager::CreateNode("doomed").Add<Owner>();

    std::vector<std::string> calls;
    Utility::RunAfterDelay(owner, 0.5f, [&] { calls.push_back("owner"); });
    // A disabled owner gets an empty handle back and its callback is never scheduled.
    EXPECT_FALSE(Utility::RunAfterDelayAndReturnCoroutine(disabled, 0.5f, [&] { calls.push_back("disabled"); }));
    EXPECT_TRUE(Utility::RunAfterDelayAndReturnCoroutine(doomed, 0.5f, [&] { calls.push_back("doomed"); }));
    Utility::RunAfterDelay(owner, 0.1f, nullptr);  // no callback: nothing to call

    // Time reaches 0.3 s, past the 0.1 s call without a callback but short of the 0.5 s ones.
    // `doomed` is destroyed before its call is due, and the last step takes the clock to 0.61 s,
    // when only `owner` is left to run.
    Engine::Step(0.3);
    Destroy(doomed.node());
    Engine::Step(0.01);
    EXPECT_TRUE(calls.empty());
    Engine::Step(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"owner"});
}

TEST(UtilityTest, RandomPicksAvoidTheExcludedValues) {
    std::set<int> seen;
    // The upper bound is exclusive, so 0 to 6 without 1 and 4 leaves four values; with 200 draws,
    // missing one of them is practically impossible.
    for (int i = 0; i < 200; ++i) seen.insert(*Utility::GetRandomValueExceptArray(0, 6, {1, 4}));
    EXPECT_EQ(seen, (std::set<int>{0, 2, 3, 5}));
    // With every value excluded, or an empty range, the answer is an empty optional, so callers
    // must check before dereferencing.
    EXPECT_FALSE(Utility::GetRandomValueExceptArray(2, 4, {2, 3}).has_value());
    EXPECT_FALSE(Utility::GetRandomValueExceptArray(3, 3, {}).has_value());
}

TEST(UtilityTest, TheScrambleKeepsTheLengthAndUndoesItself) {
    // The emoji takes two UTF-16 units, so the length and round-trip checks also cover a surrogate
    // pair.
    const std::u16string text = u"Vibration \u00e9\U0001F600";
    const std::u16string scrambled = Utility::Encrypt(text, 0x2B6E4D93);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(Utility::Encrypt(scrambled, 0x2B6E4D93), text);
    // The low half of the key, 0x0041, equals the code of "A", so the unit becomes zero. Scrambled
    // text can therefore contain null units and must be handled by its length, not as a terminated
    // string.
    EXPECT_EQ(Utility::Encrypt(u"A", 0x10041), std::u16string(1, u'\0'));  // only the low 16 bits count
    EXPECT_EQ(Utility::Encrypt(u"", 7), u"");
}

TEST(UtilityTest, PathsAndVersionTexts) {
    // Dots go as well as the surrounding whitespace, leaving just the digits.
    EXPECT_EQ(Utility::TrimBundleVersionString(" 1.2.30 \n"), "1230");
    EXPECT_TRUE(Utility::GetPathForDownloadMeta().ends_with("metaData.csv"));
    EXPECT_TRUE(Utility::GetPathForDownloadedLanguageFile().ends_with("LanguageFile.tsv"));
    EXPECT_EQ(Utility::GenerateMetaFilePropsKey("meta", DateTime::FromCivil(2027, 3, 10, 9)),
              "meta_2027-03-10T09:00:00");
}

}  // namespace
