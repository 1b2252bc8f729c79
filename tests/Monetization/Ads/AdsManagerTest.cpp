// The advert facade over the stand-in SDKs: pacing, the gates, the close path of interstitials, rewarded adverts and
// what is counted as watched.

#include "Kit/Ads/AdsState.h"
#include "Monetization/Ads/AdmobAdNetwork.h"
#include "Monetization/Ads/AdsFixture.h"
#include "Monetization/Ads/EditorAdNetwork.h"
#include "Monetization/Ads/MaxAdNetwork.h"
#include "Monetization/Ads/TestAdvertScreen.h"
#include "Platform/Scene/Scene.h"

using namespace ads_test;
using Placement = AdsManager::AdsPlacement;

namespace {

class AdsManagerTest : public AdsTest {
protected:
    /// Calls an interstitial whose action counts its runs.
    bool Call(int& runs) {
        return ads->CallInterstitial(
            Placement::int_level_complete, [&runs] { ++runs; }, false);
    }
};

}  // namespace

// The interstitial clock starts when the networks start and restarts at every close; its delay and the app-open
// delay come from the remote configuration, on the device's wall clock, so moving the clock moves the gates.
TEST_F(AdsManagerTest, PacesInterstitialsAndAppOpenAdvertsByTheRemoteDelaysOnTheWallClock) {
    RemoteConfig::interstitialAdDelay = 40;
    RemoteConfig::interstitialQuickAdDelay = 70;
    RemoteConfig::appOpenDelay = 20;
    Started();
    EXPECT_FALSE(ads->IsInterCanBeSeenAfterLastInter()) << "5 s after the start";
    EXPECT_FALSE(ads->CanAppOpenBeSeenAfterLastAd());
    Time::ShiftWall(15.1);  // 20.1 s since the start
    EXPECT_TRUE(ads->CanAppOpenBeSeenAfterLastAd());
    EXPECT_FALSE(ads->IsInterCanBeSeenAfterLastInter());
    Time::ShiftWall(20);
    EXPECT_TRUE(ads->IsInterCanBeSeenAfterLastInter());
    EXPECT_FALSE(ads->IsQuickInterCanBeSeenAfterLastInter());
    Time::ShiftWall(30);
    EXPECT_TRUE(ads->IsQuickInterCanBeSeenAfterLastInter());
    Time::ShiftWall(-60);
    EXPECT_FALSE(ads->IsInterCanBeSeenAfterLastInter()) << "a clock set back delays the gate";
    Time::ShiftWall(60);

    int runs = 0;
    ASSERT_TRUE(Call(runs));
    Run(0.5);
    ASSERT_TRUE(AdvertSdkStandIn::CloseShowing());
    EXPECT_FALSE(ads->IsInterCanBeSeenAfterLastInter()) << "the close restarts the clock";
    Time::ShiftWall(40);
    EXPECT_TRUE(ads->IsInterCanBeSeenAfterLastInter());

    // A rewarded view restarts it too, once the advert is over.
    ads->ShowRewardedAd("revive", nullptr);
    Run(3.5);
    AdvertSdkStandIn::CloseShowing();
    Run(0.5);
    EXPECT_FALSE(ads->IsInterCanBeSeenAfterLastInter());
}

// Free memory is read afresh at every decision: exactly 400 MB does not start the mediation network, and at exactly
// 100 MB no full-screen advert is asked for (the rewarded callback stays silent).
TEST_F(AdsManagerTest, FreeMemoryDecidesTheNetworksAndRefusesAdvertsAtTheThreshold) {
    struct Case {
        long freeMb;
        bool mediation, adverts;
    };
    for (const Case& c : {Case{400, false, true}, Case{401, true, true}, Case{100, false, false}}) {
        SCOPED_TRACE(c.freeMb);
        Settings({}, c.freeMb * 1024);
        AdsManager& facade = CreateAdsManager();
        facade.Initialize(true);
        EXPECT_EQ(facade.isMaxAvailable, c.mediation);
        Time::ShiftWall(100);
        EXPECT_EQ(facade.InterAdCondition(), c.adverts);
        int answers = 0;
        facade.ShowRewardedAd("coins", [&answers](bool) { ++answers; });
        EXPECT_EQ(answers, c.adverts ? 1 : 0) << "nothing is loaded yet: false at once, unless refused";
        Engine::Reset();
        Tween::Install();
    }
}

// Either remove-ads flag stops banners, interstitials and app-open adverts; rewarded adverts stay.
TEST_F(AdsManagerTest, RemovedAdvertsStopEverythingButRewardedOnes) {
    RemoteConfig::bannerStartLevel = 1;
    Started();
    Time::ShiftWall(100);
    ASSERT_TRUE(ads->IsInterCanBeSeenAfterLastInter());
    for (auto set : {&AdsState::SetRemoveAds, &AdsState::SetRemoveAdsTime}) {
        AdsState::SetRemoveAds(false);
        AdsState::SetRemoveAdsTime(false);
        set(true);
        EXPECT_TRUE(AdsState::AdsRemoved());
        int runs = 0;
        EXPECT_FALSE(Call(runs));
        EXPECT_FALSE(ads->CanAppOpenBeSeenAfterLastAd());
        ads->StartShowingBanner();
        Run(2);
        EXPECT_FALSE(Sdk("mediation").IsVisible(AdvertSdk::Format::Banner));
        EXPECT_FALSE(Sdk("direct").IsVisible(AdvertSdk::Format::Banner));
        EXPECT_TRUE(ads->IsRewardedAdLoaded());
    }
    Preferences::SetInt(AdsState::kRemoveAdsKey, 2);
    Preferences::SetInt(AdsState::kRemoveAdsTimeKey, 0);
    EXPECT_FALSE(AdsState::AdsRemoved()) << "a flag is set only at exactly 1";
}

// An interstitial in progress refuses a second one; its close runs the caller's action once and re-enables
// interstitials. After the 20 s time-out the action has run and interstitials stay blocked until the advert closes,
// which then runs nothing.
TEST_F(AdsManagerTest, TheClosePathRunsTheCallersActionExactlyOnce) {
    Started();
    Time::ShiftWall(100);
    int runs = 0, second = 0;
    ASSERT_TRUE(Call(runs));
    EXPECT_FALSE(ads->CanShowInterstitial());
    EXPECT_FALSE(ads->CanShowAppOpenAd());
    EXPECT_EQ(ads->InterAdNetwork(), AdNetwork::MaxAdNetwork);
    EXPECT_FALSE(Call(second));
    Run(5);
    EXPECT_EQ(runs, 0);
    AdvertSdkStandIn::CloseShowing();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ads->CanShowInterstitial());
    Run(25);
    EXPECT_EQ(runs, 1) << "the time-out ended with the close";
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(ads->CanShowAppOpenAd()) << "3 s after the close";
    EXPECT_EQ(Count(AdsReportKind::InterstitialShown), 1);

    // The player keeps the advert open past the time-out.
    Time::ShiftWall(100);
    ASSERT_TRUE(Call(runs));
    Run(19.9);
    EXPECT_EQ(runs, 1);
    Run(0.2);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(ads->CanShowInterstitial()) << "still blocked until the advert itself reports back";
    const DateTime before = ads->LastDisplayInterstitialTime();
    AdvertSdkStandIn::CloseShowing();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(ads->CanShowInterstitial());
    EXPECT_GT(ads->LastDisplayInterstitialTime(), before);
}

// A rewarded advert rewards after 3 s of being open, and only then: closed before, the caller hears nothing and no
// view is counted; watched, the caller hears true once and one view is counted. Both networks, and the direct one
// where it runs alone.
TEST_F(AdsManagerTest, RewardedAdvertsRewardAfterThreeSecondsOnlyAndCountOneView) {
    struct Case {
        long memoryKb;
        AdNetwork network;
    };
    for (const Case& c : {Case{kPlentyKb, AdNetwork::MaxAdNetwork}, Case{kDirectOnlyKb, AdNetwork::AdmobOnly}}) {
        SCOPED_TRACE(EnumName(c.network));
        reports.clear();
        Started({}, c.memoryKb);
        std::vector<bool> heard;
        ads->ShowRewardedAd("revive", [&heard](bool result) { heard.push_back(result); });
        EXPECT_EQ(ads->RewardedAdNetwork(), c.network);
        Run(2.9);
        AdvertSdkStandIn::CloseShowing();
        Run(2);
        EXPECT_TRUE(heard.empty()) << "closed before the reward";
        EXPECT_EQ(Count(AdsReportKind::RewardedVideoShown), 0);
        EXPECT_TRUE(ads->CanShowInterstitial());

        Run(3);  // the next rewarded advert loads
        ads->ShowRewardedAd("revive", [&heard](bool result) { heard.push_back(result); });
        Run(3.2);
        AdvertSdkStandIn::CloseShowing();
        Run(1);
        EXPECT_EQ(heard, std::vector<bool>{true});
        EXPECT_EQ(Count(AdsReportKind::RewardedVideoShown), 1);
        Engine::Reset();
        Tween::Install();
    }
}

// Offline, the rewarded callback is silent and interstitials are refused; with nothing loaded it hears false.
TEST_F(AdsManagerTest, OfflineRefusesSilentlyAndNoFillAnswersFalse) {
    Started({{"fill", {{"rewarded", false}, {"interstitial", false}}}});
    Time::ShiftWall(100);
    std::vector<bool> heard;
    ads->ShowRewardedAd("coins", [&heard](bool result) { heard.push_back(result); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    int runs = 0;
    EXPECT_FALSE(Call(runs));
    Device::SetOnline(false);
    ads->ShowRewardedAd("coins", [&heard](bool result) { heard.push_back(result); });
    EXPECT_EQ(heard.size(), 1u);
    Run(30);
    EXPECT_EQ(runs, 0);
}

// The networks are told what the player chose, never more.
TEST_F(AdsManagerTest, TheNetworksHearThePlayersConsent) {
    struct Case {
        int gathered, personalised, age;
        bool consent;
    };
    for (const Case& c : {Case{1, 1, 7, true}, Case{1, 0, 7, false}, Case{0, 0, 7, true}, Case{0, 0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.gathered << c.personalised << c.age);
        Preferences::SetInt(AdConsent::kGatheredKey, c.gathered);
        Preferences::SetInt(AdConsent::kPersonalizedKey, c.personalised);
        Preferences::SetInt(AdConsent::kAgeConsentKey, c.age);
        Settings({});
        AdsManager& facade = CreateAdsManager();
        EventManager::DoFireInitAds(true);  // the payload is not the whole choice
        EXPECT_EQ(Sdk("mediation").Personalised(), c.consent);
        EXPECT_EQ(Sdk("direct").Personalised(), c.consent);
        Destroy(facade.node());
        Engine::Step(kFrame);
    }
}

// A loaded interstitial that fails to show lets the caller go on at once and re-enables interstitials, but is not
// counted as watched; on the mediation network a show that throws is handled the same way.
TEST_F(AdsManagerTest, AnInterstitialThatFailsToShowRunsTheActionAndIsNotCountedAsWatched) {
    struct Case {
        const char* name;
        nlohmann::json settings;
        long memoryKb;
    };
    const Case cases[] = {
        {"direct fails", {{"networks", {{"direct", {{"showFails", {{"interstitial", true}}}}}}}}, kDirectOnlyKb},
        {"mediation fails", {{"networks", {{"mediation", {{"showFails", {{"interstitial", true}}}}}}}}, kPlentyKb},
        {"mediation throws", {{"networks", {{"mediation", {{"showThrows", {{"interstitial", true}}}}}}}}, kPlentyKb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        Started(c.settings, c.memoryKb);
        Time::ShiftWall(100);
        int runs = 0;
        ASSERT_TRUE(Call(runs));
        Run(0.5);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(ads->CanShowInterstitial());
        EXPECT_EQ(Count(AdsReportKind::InterstitialShown), 0);
        Run(25);
        EXPECT_EQ(runs, 1);
        Engine::Reset();
        Tween::Install();
    }
}

// A show that throws on the direct network starts nothing: the call answers false, the action never runs, and
// interstitials are not left blocked.
TEST_F(AdsManagerTest, AnExceptionWhileStartingClearsTheActionAndTheBlock) {
    Started({{"showThrows", {{"interstitial", true}}}}, kDirectOnlyKb);
    Time::ShiftWall(100);
    int runs = 0;
    EXPECT_FALSE(Call(runs));
    EXPECT_TRUE(ads->CanShowInterstitial());
    Run(25);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(Count(AdsReportKind::CrashLog), 1);
    const auto crash = std::find_if(reports.begin(), reports.end(),
                                    [](const AdsReport& r) { return r.kind == AdsReportKind::CrashLog; });
    EXPECT_EQ(crash->text.rfind("crashlog: call_interstitial_", 0), 0u) << crash->text;
}

// The banner: where the mediation network does not run, it shows 5 s after consent once the level allows it; a
// level load turns it on elsewhere; leaving the level stops it until the next qualifying load.
TEST_F(AdsManagerTest, TheBannerFollowsTheStartLevelAndStops) {
    RemoteConfig::bannerStartLevel = 5;
    Settings({}, kDirectOnlyKb);
    ads = &CreateAdsManager();
    EventManager::DoFireConsentGathered();
    Run(4.9);
    EXPECT_FALSE(ads->CanShowBanner());
    Run(2);
    EXPECT_TRUE(ads->CanShowBanner());
    EXPECT_TRUE(Sdk("direct").IsVisible(AdvertSdk::Format::Banner));
    ads->StopShowingBanner();
    EXPECT_FALSE(Sdk("direct").IsVisible(AdvertSdk::Format::Banner));
    UserData::SetCurrentLevel(3);
    EventManager::DoFireLevelLoaded();
    EXPECT_FALSE(ads->CanShowBanner()) << "below the banner's start level";
    UserData::SetCurrentLevel(5);
    EventManager::DoFireLevelLoaded();
    EXPECT_TRUE(Sdk("direct").IsVisible(AdvertSdk::Format::Banner));
}

// Coming back to the app may show the welcome-back advert, but never within 15 s of the start, nor while an
// interstitial is in progress.
TEST_F(AdsManagerTest, TheAppOpenAdvertWaitsForTheRunsAgeAndAnIdleInterstitial) {
    RemoteConfig::enableappopen = true;
    Started();
    Time::ShiftWall(100);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Run(1);
    EXPECT_FALSE(Sdk("direct").IsShowing()) << "the run is only 6 s old";
    Run(10);
    int runs = 0;
    ASSERT_TRUE(Call(runs));
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Run(1);
    EXPECT_FALSE(Sdk("direct").IsShowing()) << "an interstitial is in progress";
    AdvertSdkStandIn::CloseShowing();
    Run(4);
    Time::ShiftWall(100);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    Run(1);
    EXPECT_TRUE(Sdk("direct").IsShowing());
    ASSERT_NE(TestAdvertScreen::Shared().FullScreen(), nullptr);
}

// With the SDK-less network in both places the facade still goes round: an interstitial closes by itself at once
// (not at the 20 s time-out) and frees the next one, and a rewarded advert pays and is ready again after a reload.
TEST_F(AdsManagerTest, TheNetworkWithoutAnSdkClosesInterstitialsAndPaysRewardsByItself) {
    Settings({});
    Node& root = SceneManager::Instantiate(
        [](Node& node) {
            auto& ads = node.Add<AdsManager>();
            ads.adNetwork = &node.AddChild("Max").Add<EditorAdNetwork>();
            ads.admobAdNetwork = &node.AddChild("Admob").Add<EditorAdNetwork>();
        },
        nullptr, "AdsManager");
    ads = root.Get<AdsManager>();
    EventManager::DoFireConsentGathered();
    Run(1.1);
    Time::ShiftWall(RemoteConfig::interstitialAdDelay + 1);

    int runs = 0;
    ASSERT_TRUE(Call(runs));
    EXPECT_FALSE(Call(runs)) << "one is in progress";
    Run(0.2);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ads->CanShowInterstitial());

    ASSERT_TRUE(ads->IsRewardedAdLoaded());
    std::vector<bool> results;
    ads->ShowRewardedAd("revive", [&results](bool result) { results.push_back(result); });
    EXPECT_FALSE(ads->IsRewardedAdLoaded());
    Run(0.25);
    EXPECT_TRUE(results.empty());
    Run(0.1);
    EXPECT_EQ(results, std::vector<bool>{true});
    Run(1);
    EXPECT_TRUE(ads->IsRewardedAdLoaded());
}

// A facade wired to one network alone serves its banner and rectangle calls from it, with no call to the absent one.
TEST_F(AdsManagerTest, AFacadeWithOneNetworkServesTheBannerFromIt) {
    RemoteConfig::bannerStartLevel = 1;
    for (const char* network : {"direct", "mediation"}) {
        SCOPED_TRACE(network);
        Settings({});
        const bool direct = std::string_view(network) == "direct";
        Node& root = SceneManager::Instantiate(
            [direct](Node& node) {
                auto& facade = node.Add<AdsManager>();
                if (direct)
                    facade.admobAdNetwork = &node.AddChild("Admob").Add<AdmobAdNetwork>();
                else
                    facade.adNetwork = &node.AddChild("Max").Add<MaxAdNetwork>();
            },
            nullptr, "AdsManager");
        ads = root.Get<AdsManager>();
        EventManager::DoFireConsentGathered();
        Run(6);
        EventManager::DoFireLevelLoaded();
        ads->ShowBanner();
        Run(1);
        EXPECT_TRUE(Sdk(network).IsVisible(AdvertSdk::Format::Banner));
        ads->ShowMRec("test");
        ads->HideMRec();
        Engine::Reset();
        Tween::Install();
    }
}
