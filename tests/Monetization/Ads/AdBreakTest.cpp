// The ad break between levels: the interstitial after its delay, the gift two seconds after the advert, and the end
// of the break on every road.

#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Monetization/Ads/AdBreakLayout.h"
#include "Monetization/Ads/AdBreakView.h"
#include "Monetization/Ads/AdsFixture.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UI.h"
#include "Scripts/Data/UserResourcesObserver.h"

using namespace ads_test;

namespace {

class AdBreakTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        UI::SetScreenSize(540, 960);
        UI::Install();
        EventManager::OnAdBreakOver += {&listener, "over", [this] { ++overs; }};
        EventManager::OnAssetEarn +=
            {&listener, "earn", [this](GameEnum::AssetType, int amount, std::string source, std::string item) {
                 earned.push_back(fmt::format("{} {} {}", amount, source, item));
             }};
    }

    /// Opens the popup over a canvas, as the view controller does.
    AdBreakView& Open() {
        Node& canvas = SceneManager::CreateNode("Canvas");
        canvas.Add<Canvas>();
        canvas.Add<CanvasScaler>();
        Node& root = SceneManager::Instantiate([](Node& node) { BuildAdBreakLayout(node); }, &canvas, "AdBreak");
        auto& view = *root.Get<AdBreakView>();
        root.SetActive(false);
        coinsBefore = Coins();
        view.Show({});
        return view;
    }
    static float Coins() {
        UserResourcesObserver::Shared().Load();
        return UserResourcesObserver::Shared().userResources.coinQuantity;
    }

    Tracked listener;
    int overs = 0;
    std::vector<std::string> earned;
    float coinsBefore = 0;
};

}  // namespace

// The interstitial is asked for 1.5 s after the popup opens; the coins arrive 2 s after it closes, and the break
// ends with OnAdBreakOver once the popup has scaled out.
TEST_F(AdBreakTest, TheGiftComesTwoSecondsAfterTheAdvert) {
    Started();
    Time::ShiftWall(100);
    Open();
    Run(1.4);
    EXPECT_TRUE(ads->CanShowInterstitial()) << "not yet asked";
    Run(0.2);
    EXPECT_FALSE(ads->CanShowInterstitial());
    EXPECT_EQ(ads->InterAdPlacement(), "int_ad_break");
    Run(5);
    ASSERT_TRUE(AdvertSdkStandIn::CloseShowing());
    Run(1.9);
    EXPECT_FLOAT_EQ(Coins(), coinsBefore);
    Run(0.2);
    EXPECT_FLOAT_EQ(Coins(), coinsBefore + 5);
    EXPECT_EQ(earned, std::vector<std::string>{"5 Ad_Break Free"});
    Run(0.5);
    EXPECT_EQ(overs, 1);
}

// An interstitial that fails to show still pays the gift and ends the break.
TEST_F(AdBreakTest, ADisplayFailureStillPaysAndEnds) {
    Started({{"showFails", {{"interstitial", true}}}});
    Time::ShiftWall(100);
    Open();
    Run(4.5);
    EXPECT_FLOAT_EQ(Coins(), coinsBefore + 5);
    EXPECT_EQ(overs, 1);
}

// When no interstitial can start (offline by the time of the request), the popup goes at once, without a gift, and
// the level flow still hears the end of the break.
TEST_F(AdBreakTest, WithoutAnAdvertTheBreakEndsAtOnceWithoutAGift) {
    Started();
    Time::ShiftWall(100);
    Open();
    Device::SetOnline(false);
    Run(2);
    EXPECT_EQ(overs, 1);
    Run(5);
    EXPECT_EQ(overs, 1);
    EXPECT_FLOAT_EQ(Coins(), coinsBefore);
    EXPECT_TRUE(earned.empty());
}
