// The buy-booster view over a level, driven through taps on its buttons as the booster bar opens it: the purchase
// for coins through the coin ledger (its spend two seconds on, or at once on a quit), the shop when the coins are
// too few, and the two rewarded adverts.

#include <fmt/format.h>

#include "Features/Shop/ShopLayout.h"
#include "Kit/Events/BoosterEvents.h"
#include "LevelViewsFixture.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Services/AdvertSdkStandIn.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UITestSupport.h"
#include "Scripts/Data/BoosterDataObserver.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/KitViews/BoosterView.h"
#include "Scripts/UI/KitViews/BoosterViewLayout.h"
#include "Scripts/UI/KitViews/KitViewsLayout.h"
#include "Theme/Buttons.h"

using namespace level_views_test;
using GameEnum::BoosterType;

namespace {

class BoosterViewTest : public LevelViewsTest {
protected:
    void SetUp() override {
        LevelViewsTest::SetUp();
        RegisterBoosterView();
        RegisterShopView();
        RegisterKitViews();
        config.RewardedVideoCoins = 250;
        EventManager::OnUseBoosterEvent += {&listener, "use", [this](BoosterType t) { used.push_back(t); }};
        EventManager::OnPauseGame += {&listener, "pause", [this] { heard.push_back("pause"); }};
        EventManager::OnResumeGame += {&listener, "resume", [this] { heard.push_back("resume"); }};
        EventManager::OnAssetSpend +=
            {&listener, "spend", [this](GameEnum::AssetType, int amount, std::string source, std::string item) {
                 heard.push_back(fmt::format("spend {} {} {}", amount, source, item));
             }};
    }

    /// The player's coins and boosters, then the view opened and named as the bar does it, settled to take taps.
    BoosterView& Open(BoosterType type, float coins, int count = 0) {
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.userResources.coinQuantity = coins;
        auto counts = resources.userResources.BoosterQuantities();
        counts[size_t(type)] = count;
        resources.userResources.SetBoosterQuantities(counts);
        resources.Save();
        EventManager::DoFireShowViewEvent({Views::Booster});
        EventManager::DoFireShowBuyBoosterPopupEvent(type);
        Run(0.5);
        return View<BoosterView>(Views::Booster);
    }
    const BoosterViewRefs& Refs() { return *View<BoosterView>(Views::Booster).Get<BoosterViewRefs>(); }
    /// A finger's tap at the button's centre.
    void Tap(const Handle<Button>& button) {
        UI::RebuildLayout();
        ui_test::Tap(ui_test::CentreOf(*button->node().Get<UIRect>()));
        Run(kFrame);
    }
    static int Count(BoosterType type) {
        UserResourcesObserver reader;
        reader.Load();
        return reader.UserResources().BoosterQuantities()[size_t(type)];
    }
    static int Price(BoosterType type) { return SharedAssets::BoosterData().BoosterCosts()[size_t(type)]; }
    /// Lets the stand-in advert run to its reward and closes it, as the player does.
    void WatchAdvert() {
        Run(kRewardSeconds);
        EXPECT_TRUE(AdvertSdkStandIn::CloseShowing()) << "an advert was showing";
        Run(0.1);
    }
    /// The stand-in's advert rewards its watcher after this long.
    static constexpr double kRewardSeconds = 3.1;

    std::vector<BoosterType> used;
    std::vector<std::string> heard;
};

}  // namespace

// With exactly the price, the booster is counted and used at once and the view closes; the coins leave 2 s later,
// and a quit before then takes them at once, so a relaunch finds 0 either way.
TEST_F(BoosterViewTest, BuyingWithExactlyThePriceLeavesNoCoins) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit at once" : "wait");
        used.clear(), heard.clear();
        const int price = Price(BoosterType::Hammer);
        BoosterView& view = Open(BoosterType::Hammer, float(price));
        EXPECT_EQ(view.Price(), price);
        EXPECT_EQ(heard, std::vector<std::string>{"pause"});
        EXPECT_EQ(
            Theme::LabelOf(*Refs().buyWithDiamondButton)->GetText().find(std::to_string(price)) != std::string::npos,
            true);
        Tap(Refs().buyWithDiamondButton);
        EXPECT_EQ(used, std::vector<BoosterType>{BoosterType::Hammer});
        EXPECT_EQ(Count(BoosterType::Hammer), 1);
        EXPECT_FALSE(IsOpen(Views::Booster));
        EXPECT_EQ(heard, (std::vector<std::string>{"pause", "spend 120 Booster Hammer", "resume"}));
        EXPECT_FLOAT_EQ(Coins(), float(price)) << "the counter counts down first";
        if (quit)
            CoinLedger::SettleAll();  // what the app's quit does with what is pending
        else
            Run(2.05);
        EXPECT_FLOAT_EQ(Coins(), 0);
        EXPECT_EQ(CoinLedger::PendingCount(), 0);
    }
}

// One coin short, or short once a pending spend is counted, the shop opens over the view and nothing is charged.
TEST_F(BoosterViewTest, TooFewCoinsOpenTheShop) {
    struct Case {
        const char* name;
        float coins;
        float pending;
    };
    const int price = Price(BoosterType::Magnet);
    for (const Case& c : {Case{"one short", float(price - 1), 0}, Case{"a spend pending", float(price), 1}}) {
        SCOPED_TRACE(c.name);
        EventManager::DoFireHideAllViewsEvent();
        used.clear();
        Open(BoosterType::Magnet, c.coins);
        if (c.pending > 0) CoinLedger::Spend(c.pending);
        Tap(Refs().buyWithDiamondButton);
        EXPECT_TRUE(IsOpen(Views::Shop));
        EXPECT_TRUE(IsOpen(Views::Booster));
        EXPECT_TRUE(used.empty());
        EXPECT_EQ(Count(BoosterType::Magnet), 0);
        CoinLedger::SettleAll();
        EXPECT_FLOAT_EQ(Coins(), c.coins - c.pending);
    }
}

// A rewarded advert gives the booster, used at once, and closes the view; the other gives coins 1.25 s after the
// reward and leaves the view open. Each reports what it gave.
TEST_F(BoosterViewTest, AdvertsGiveTheBoosterOrCoins) {
    Started();
    earned.clear();
    Open(BoosterType::FreezeTime, 10);
    Tap(Refs().getCoinsWithAdsButton);
    WatchAdvert();
    for (int frame = 0; frame < 120 && CoinLedger::PendingCount() == 0; ++frame) Run(kFrame);
    ASSERT_EQ(CoinLedger::PendingCount(), 1) << "the reward's coins are on their way";
    EXPECT_FLOAT_EQ(Coins(), 10);
    Run(1.3);
    EXPECT_FLOAT_EQ(Coins(), 260);
    EXPECT_TRUE(IsOpen(Views::Booster));
    EXPECT_TRUE(used.empty());

    Run(2);  // the next rewarded advert has loaded
    Tap(Refs().getWithAdsButton);
    WatchAdvert();
    for (int frame = 0; frame < 120 && used.empty(); ++frame) Run(kFrame);
    EXPECT_EQ(used, std::vector<BoosterType>{BoosterType::FreezeTime});
    EXPECT_EQ(Count(BoosterType::FreezeTime), 1);
    EXPECT_FALSE(IsOpen(Views::Booster));
    EXPECT_EQ(earned, (std::vector<std::string>{"250 Booster Rewarded", "1 Booster FreezeTime"}));
}

// Without a rewarded advert ready, either advert button shows the notice and changes nothing.
TEST_F(BoosterViewTest, NoAdvertReadyShowsTheNotice) {
    for (auto button : {&BoosterViewRefs::getWithAdsButton, &BoosterViewRefs::getCoinsWithAdsButton}) {
        EventManager::DoFireHideAllViewsEvent();
        Open(BoosterType::Rocket, 10);
        Tap(Refs().*button);
        EXPECT_TRUE(IsOpen(Views::Notification));
        EXPECT_TRUE(IsOpen(Views::Booster));
        EXPECT_FLOAT_EQ(Coins(), 10);
        EXPECT_TRUE(used.empty());
    }
}

// A request while the view is closed changes nothing: the view hears requests only while it is shown.
TEST_F(BoosterViewTest, ARequestWhileClosedIsIgnored) {
    Open(BoosterType::Hammer, 500);
    Tap(Refs().closeButton);
    ASSERT_FALSE(IsOpen(Views::Booster));
    heard.clear();
    EventManager::DoFireShowBuyBoosterPopupEvent(BoosterType::Magnet);
    EXPECT_EQ(View<BoosterView>(Views::Booster).OfferedBooster(), BoosterType::Hammer);
    EXPECT_TRUE(heard.empty()) << "no pause for a closed view";
}

TEST(BoosterAssetTypes, EachBoosterReportsItsOwnAsset) {
    using A = GameEnum::AssetType;
    const std::pair<BoosterType, A> cases[] = {
        {BoosterType::FreezeTime, A::TimeFreeze},
        {BoosterType::Hammer, A::Hammer},
        {BoosterType::Magnet, A::Magnet},
        {BoosterType::Rocket, A::Rocket},
        {BoosterType::LoadoutTime, A::LoadoutTime},
        {BoosterType::LoadoutRocket, A::LoadoutRocket},
        {BoosterType(99), A::Coins},
    };
    for (auto [booster, asset] : cases) EXPECT_EQ(BoosterView::GetAssetTypeFromBoosterType(booster), asset);
}
