// Every road through start-up, booting the real scenes from the loading scene on: each reaches the menu scene exactly
// once, with the remote values, their local mirror and the consent keys that road must leave.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "App/LoadingScene.h"
#include "App/Scenes.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Connectivity/ConnectivityDialogView.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/RemoteConfig/RemoteConfigMirror.h"
#include "Monetization/Consent/PrivacyConsent.h"
#include "Platform/Core/Assets.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Display.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Services/Device.h"
#include "Platform/Services/StandIns.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UI.h"
#include "Platform/UITestSupport.h"

namespace {

using nlohmann::json;

// The flag of OnInitAds is split into two values, so one list can hold both which consent event
// came and what it carried.
enum class Announced { InitAdsPersonalised, InitAdsPlain, ConsentGathered, AlreadyHasConsent };

/// What a road must leave: some RemoteConfig values, the mirrored menu level (nothing: no mirror), the consent keys
/// and the one consent event.
struct Expect {
    // The expectations below fill these by position, so a field added or moved here shifts the
    // values in kShipped and kEarlierValues.
    int menuStartLevel, spinWheelStartLevel, adStartLevel, interstitialAdDelay, rateUsStartLevel;
    std::optional<int> mirroredMenuLevel;
    int gathered, personalised, ageConsent;
    Announced announced;
    bool agePanel;
};

// One row of the table. An empty optional means that no file is written: the shipped remote values
// are served, or the player has no preferences yet.
struct Road {
    const char* name;
    json standIns;                           // merged over the shipped settings
    std::optional<json> remoteValues;        // replaces the shipped remote_config.json
    std::optional<std::string> preferences;  // the preferences file an earlier run left
    Expect expect;
};

// Lets GoogleTest print a failing road by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const Road& road) { return out << road.name; }

// The values the shipped remote_config.json serves, the first-run values and RemoteConfig's own.
constexpr int kShippedMenu = 5, kShippedSpin = 7, kShippedAdStart = 10, kShippedAdDelay = 180, kShippedRate = 20;
// The base that most roads are derived from: shipped values, also mirrored, with the age panel
// confirmed. The two zeros are `gathered` and `personalised`, the 7 is the age consent, which
// every road here ends with.
const Expect kShipped{kShippedMenu,
                      kShippedSpin,
                      kShippedAdStart,
                      kShippedAdDelay,
                      kShippedRate,
                      kShippedMenu,
                      0,
                      0,
                      7,
                      Announced::ConsentGathered,
                      true};

// Takes the expectation by value, so `change` edits a copy and the shared constants stay as they
// are for the next road.
Expect With(Expect e, auto change) {
    change(e);
    return e;
}

// Replaces the remote values and the mirrored level only; the consent fields keep what `e`
// brought. A mirror is still expected, holding 999, although nothing was fetched.
Expect FirstRunValues(Expect e) {
    e.menuStartLevel = 999, e.spinWheelStartLevel = -1, e.adStartLevel = 2, e.interstitialAdDelay = 30;
    e.rateUsStartLevel = 5, e.mirroredMenuLevel = 999;
    return e;
}

// An earlier run's mirror, with values the service does not serve, and its settled consent.
const std::string kEarlierRun = R"({"AssignLocalDefault": "local_assigned_group", "GroupNameKey": "default",
    "InterstitialAdDelay": 45, "QuickAdStartLevel": 3, "RateUsLevel": "8_4", "MenuStartLevel": 6,
    "SpinWheelStartLevel": 12, "LoadoutStartLevel": "0_15", "ConsentWasGatheredAndSet": 1, "ConsentPrefKey": 7,
    "PersonalizedAdsKey": 1, "ShowRateUsLevel": 8})";
// These follow kEarlierRun: menu 6, spin wheel 12, ads from 3, a delay of 45, and both consent
// keys at 1. None of the five levels and delays equals a shipped one, so a mix-up of the two
// sources shows.
const Expect kEarlierValues{6, 12, 3, 45, 8, 6, 1, 1, 7, Announced::AlreadyHasConsent, false};

// Names become part of the test names, so they must be unique and hold only letters and digits.
// The constants used here are defined above in the same file, which guarantees that they are
// initialised first.
const Road kRoads[] = {
    {"FirstRun", json::object(), {}, {}, kShipped},
    {"LaterRun",
     json::object(),
     {},
     kEarlierRun,
     With(kShipped,
          [](Expect& e) {
              // Fetched values win over the earlier run's mirror: the menu level ends as 5, not
              // the stored 6. Only the consent outcome differs from a first run.
              e.gathered = 1, e.personalised = 1, e.announced = Announced::InitAdsPersonalised, e.agePanel = false;
          })},
    {"OfflineFirstRun",
     {{"network", {{"online", false}}}},
     {},
     {},
     With(FirstRunValues(kShipped), [](Expect& e) { e.gathered = 1; })},
    {"OfflineLaterRun", {{"network", {{"online", false}}}}, {}, kEarlierRun, kEarlierValues},
    {"FailedFetchFirstRun", {{"remoteConfig", {{"fetch", "Failure"}}}}, {}, {}, FirstRunValues(kShipped)},
    {"ThrottledFetchLaterRun",
     {{"remoteConfig", {{"fetch", "Failure"}, {"failureReason", "Throttled"}}}},
     {},
     kEarlierRun,
     With(kEarlierValues, [](Expect& e) { e.announced = Announced::InitAdsPersonalised; })},
    {"FetchLeftPending", {{"remoteConfig", {{"fetch", "Pending"}}}}, {}, {}, FirstRunValues(kShipped)},
    {"FetchPastItsTimeOut", {{"remoteConfig", {{"fetchSeconds", -1}}}}, {}, {}, FirstRunValues(kShipped)},
    {"SilentRemoteService",
     {{"remoteConfig", {{"silent", true}}}},
     {},
     {},
     With(kShipped,
          [](Expect& e) {
              // Not the same as a failed fetch: the menu level is 5 instead of 999, the spin wheel
              // 3 instead of -1, and no mirror is written.
              e.menuStartLevel = 5, e.spinWheelStartLevel = 3, e.adStartLevel = 2, e.interstitialAdDelay = 30;
              e.rateUsStartLevel = 5, e.mirroredMenuLevel = std::nullopt;
          })},
    {"SilentConsentService",
     {{"consent", {{"silent", true}}}},
     {},
     {},
     With(kShipped, [](Expect& e) { e.gathered = 1; })},
    {"SilentConsentServiceLaterRun",
     {{"consent", {{"silent", true}}}},
     {},
     kEarlierRun,
     With(kShipped,
          [](Expect& e) {
              // The same stored preferences as LaterRun, but with the consent service silent the
              // event is AlreadyHasConsent instead of InitAds.
              e.gathered = 1, e.personalised = 1, e.announced = Announced::AlreadyHasConsent, e.agePanel = false;
          })},
    {"ConsentAccepted",
     {{"consent", {{"required", true}, {"answer", "accept"}}}},
     {},
     {},
     With(kShipped,
          [](Expect& e) {
              // The consent form's answer takes the place of the age panel, yet the age consent
              // key must still end as 7.
              e.gathered = 1, e.personalised = 1, e.announced = Announced::InitAdsPersonalised, e.agePanel = false;
          })},
    {"ConsentRefused",
     {{"consent", {{"required", true}, {"answer", "refuse"}}}},
     {},
     {},
     With(kShipped, [](Expect& e) { e.gathered = 1, e.announced = Announced::InitAdsPlain, e.agePanel = false; })},
    // Purpose 1 withdrawn by a player who had allowed everything: personalisation goes off.
    {"FirstPurposeWithdrawn",
     {{"consent", {{"required", true}, {"answer", "01111111111"}}}},
     {},
     R"({"PersonalizedAdsKey": 1})",
     With(kShipped, [](Expect& e) { e.gathered = 1, e.announced = Announced::InitAdsPlain, e.agePanel = false; })},
    {"ConsentFormFailsToShow",
     {{"consent", {{"required", true}, {"error", "Show"}}}},
     {},
     {},
     With(kShipped, [](Expect& e) { e.gathered = 1; })},
    // The consent service answers after its time-out: the panel has already decided, and nothing is raised again.
    {"LateConsentAnswer",
     {{"consent", {{"answerSeconds", 9}}}},
     {},
     {},
     With(kShipped, [](Expect& e) { e.gathered = 1; })},
    {"MalformedValues",
     json::object(),
     json{{"menu_start_level", "soon"},
          {"rate_us_level", "7"},
          {"ad_delay", 45},
          {"ad_start_level", 2.5},
          {"spin_wheel_start_level", json::array({1})},
          {"levels_time", "1_90;x_5;3_60"}},
     {},
     With(kShipped,
          [](Expect& e) {
              // Each bad value falls back by itself: "soon" ends as 14 and the array as 22, while
              // the valid delay of 45 is still taken. The mirror must hold the 14 as well, not the
              // text that was served.
              e.menuStartLevel = 14, e.spinWheelStartLevel = 22, e.adStartLevel = 2, e.interstitialAdDelay = 45;
              e.rateUsStartLevel = 5, e.mirroredMenuLevel = 14;
          })},
    {"DamagedSettingsFile", json::object(), {}, std::string("{\"MenuStartLevel\": 6, broken"), kShipped},
};

// Boots the whole game once for each road, with temporary asset and data folders of its own, so no
// road sees files that another left.
class StartupRoadsTest : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override {
        const Road& road = GetParam();
        const auto shipped = Assets::DefaultRoot("/proc/self/exe");
        json standIns = json::parse(std::ifstream(shipped / StandIns::kFile));
        // A merge patch changes only the keys it names: {"network": {"online": false}} leaves the
        // other sections, and the other keys of "network", as shipped. An empty object changes
        // nothing.
        standIns.merge_patch(road.standIns);
        // An ofstream creates no folders, so this comes before the writes. Each stream below is a
        // temporary, so its file is flushed and closed by the end of its own statement, before
        // anything loads it.
        std::filesystem::create_directories(assets.Path() / "Services");
        std::ofstream(assets.Path() / StandIns::kFile) << standIns.dump();
        if (road.remoteValues)
            std::ofstream(assets.Path() / "Services/remote_config.json") << road.remoteValues->dump();
        // Written as raw text, not through json, so that a road can leave a damaged file. It has
        // to be there before Preferences::Load runs below.
        if (road.preferences) std::ofstream(data.Path() / "preferences.json") << *road.preferences;

        // The temporary folder is laid over the shipped assets, so a road needs to write only the
        // files it changes.
        Assets::SetRoots(shipped, assets.Path());
        Assets::SetDataFolder(data.Path());
        std::string error;
        ASSERT_TRUE(Display::Open({.width = 540, .height = 960, .headless = true}, error)) << error;
        Device::SetOnline(StandIns::Online());
        Renderer::Install();
        Input::Install();
        UI::Install();
        Tween::Install();
        Preferences::Load();
        // The listeners are attached before the first scene loads, so an event raised early in
        // start-up is counted too.
        EventManager::OnRemoteConfigUpdated += {this, &StartupRoadsTest::ConfigUpdated};
        EventManager::OnLoadTransitionComplete += {this, &StartupRoadsTest::TransitionComplete};
        EventManager::OnInitAds += {this, &StartupRoadsTest::InitAds};
        EventManager::OnConsentGathered += {this, &StartupRoadsTest::Gathered};
        EventManager::OnAlreadyHasConsent += {this, &StartupRoadsTest::AlreadyHad};
        RegisterScenes();
        SceneManager::Load(std::string(FirstScene()));
    }
    void TearDown() override {
        Engine::Reset();
        Display::Close();
    }

    /// Plays start-up for `seconds`, confirming the age panel as a player would, a moment after it shows.
    void Play(float seconds) {
        // Counts frames, not real time: 24 seconds are 1440 steps, however fast the machine runs.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Engine::Step(ui_test::kFrame);
            UI::RebuildLayout();
            PrivacyConsent* consent = FindConsent();
            // Null once the loading scene is gone, and the panel may exist but be hidden; such
            // frames do not count toward the settling time.
            if (!consent || !consent->objConsent || !consent->objConsent->ActiveInHierarchy()) continue;
            agePanelShown = true;
            // The equality makes this a single tap, on the 40th frame with the panel visible. The
            // count is never reset, so a panel that came back would not be confirmed again.
            if (++panelFrames == kPanelSettleFrames)
                ui_test::Tap(ui_test::CentreOf(*consent->btnContinue->Get<UIRect>()));
        }
    }

    // Looked up anew on each frame, because the component goes away with the loading scene and a
    // kept pointer would dangle. Only root nodes are searched, not their children.
    static PrivacyConsent* FindConsent() {
        Scene* loading = SceneManager::ByName(kLoadingScene);
        if (!loading) return nullptr;
        for (const auto& root : loading->Roots())
            if (auto* consent = root->Get<PrivacyConsent>()) return consent;
        return nullptr;
    }

    static int ScenesNamed(std::string_view name) {
        int count = 0;
        // Adds 1 for each match, so a menu loaded twice gives 2, which a lookup by name could not
        // tell from one.
        for (int i = 0; i < SceneManager::Count(); ++i) count += SceneManager::At(i).Name() == name;
        return count;
    }

    void ConfigUpdated() { ++configEvents; }
    void TransitionComplete() { ++transitions; }
    // All three consent handlers append to the same list, so a second event of any kind makes the
    // test fail.
    void InitAds(bool personalised) {
        announced.push_back(personalised ? Announced::InitAdsPersonalised : Announced::InitAdsPlain);
    }
    void Gathered() { announced.push_back(Announced::ConsentGathered); }
    void AlreadyHad() { announced.push_back(Announced::AlreadyHasConsent); }

    static constexpr int kPanelSettleFrames = 40;
    TempFolder assets, data;
    int configEvents = 0, transitions = 0, panelFrames = 0;
    bool agePanelShown = false;
    std::vector<Announced> announced;
};

TEST_P(StartupRoadsTest, ReachesTheMenuOnceWithTheRoadsValues) {
    const Expect& expect = GetParam().expect;
    // Past every time-out and late answer of the services.
    Play(24);

    EXPECT_EQ(ScenesNamed(GameConstants::MENU_SCENE), 1);
    EXPECT_EQ(ScenesNamed(kLoadingScene), 0);
    EXPECT_EQ(configEvents, 1);
    EXPECT_EQ(transitions, 1);
    // An ASSERT, unlike the checks around it, because the next line reads the first element and
    // must not run on an empty list.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], expect.announced);
    EXPECT_EQ(agePanelShown, expect.agePanel);

    EXPECT_EQ(RemoteConfig::menuStartLevel, expect.menuStartLevel);
    EXPECT_EQ(RemoteConfig::spinWheelStartLevel, expect.spinWheelStartLevel);
    EXPECT_EQ(RemoteConfig::ad_start_level, expect.adStartLevel);
    EXPECT_EQ(RemoteConfig::interstitialAdDelay, expect.interstitialAdDelay);
    EXPECT_EQ(RemoteConfig::rateUsStartLevel, expect.rateUsStartLevel);
    // Checked both ways: a road that expects no mirror fails if one was written.
    EXPECT_EQ(RemoteConfigMirror::HasMirror(), expect.mirroredMenuLevel.has_value());
    if (expect.mirroredMenuLevel) {
        // The default of -100 is no road's expected level, so a missing key cannot pass for a
        // right value.
        EXPECT_EQ(Preferences::GetInt(GameConstants::LOCAL_MENU_START_LEVEL, -100), *expect.mirroredMenuLevel);
    }

    // With a default of 0, a key that was never written and a stored 0 both count as "not set"
    // here.
    EXPECT_EQ(Preferences::GetInt("ConsentWasGatheredAndSet", 0), expect.gathered);
    EXPECT_EQ(Preferences::GetInt("PersonalizedAdsKey", 0), expect.personalised);
    EXPECT_EQ(Preferences::GetInt("ConsentPrefKey", 0), expect.ageConsent);
}

// The generator names each test after its road instead of its index, so a single road can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Roads, StartupRoadsTest, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
