// What each shop item pays, and when: boosters and lives at once, coins through the ledger after their fly-in, the
// shop closed afterwards; a revive bundle revives only the loss it was bought in. Purchases go through the test
// store, whose confirmation alone pays.

#include <gtest/gtest.h>

#include <vector>

#include "Features/EconomyFixture.h"
#include "Features/Shop/ShopItems.h"
#include "Kit/Ads/AdsState.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Services/Store.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

class ShopItemsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.userResources.coinQuantity = 100;
        resources.Save();
        EventManager::OnPurchasedInfiniteLives += {this, "lives", [this](float seconds) {
                                                       livesSeconds.push_back(seconds);
                                                       return 0;
                                                   }};
        EventManager::OnHideViewWithId += {this, "hide", [this](Views id) { hidden.push_back(id); }};
        EventManager::OnAssetEarn +=
            {this, "earn", [this](GameEnum::AssetType type, int amount, std::string, std::string) {
                 earned.push_back({type, amount});
             }};
        EventManager::OnReviveOnBombEvent += {this, "revive", [this](FailState) { ++revives; }};
    }
    void TearDown() override {
        EventManager::OnPurchasedInfiniteLives -= HandlerKey(this, "lives");
        EventManager::OnHideViewWithId -= HandlerKey(this, "hide");
        EventManager::OnAssetEarn -= HandlerKey(this, "earn");
        EventManager::OnReviveOnBombEvent -= HandlerKey(this, "revive");
        EconomyFixture::TearDown();
    }

    template <class Item>
    static Item& Make() {
        Node& node = SceneManager::CreateNode("Item");
        auto& item = node.Add<Item>();
        item.inAppProduct.AndroidProductId = "tintgate.shop.test";
        StepFrames(1);
        return item;
    }
    static float SavedCoins() {
        UserResourcesObserver relaunched;
        relaunched.Load();
        return relaunched.userResources.coinQuantity;
    }
    static int Boosters(int index) {
        UserResourcesObserver relaunched;
        relaunched.Load();
        return relaunched.userResources.boosterQuantities[size_t(index)];
    }
    int Hidden(Views id) const { return int(std::count(hidden.begin(), hidden.end(), id)); }

    struct Earn {
        GameEnum::AssetType type;
        int amount;
    };
    std::vector<float> livesSeconds;
    std::vector<Views> hidden;
    std::vector<Earn> earned;
    int revives = 0;
};

// A bundle: lives and boosters at once, its coins only after their fly-in (3.5 s), the shop closed at 6 s.
TEST_F(ShopItemsTest, BundlePaysLivesAndBoostersAtOnceAndCoinsAfterTheirFlyIn) {
    auto& bundle = Make<BundleInApp>();
    bundle.livesHours = 3;
    bundle.rewardCoins = 500;
    bundle.hammerBooster = 2;
    bundle.rocketBooster = 1;
    const int hammers = Boosters(1);
    bundle.Grant();
    ASSERT_EQ(livesSeconds, std::vector<float>{10800});
    ASSERT_FALSE(earned.empty());
    EXPECT_EQ(earned[0].type, GameEnum::AssetType::Lives);
    EXPECT_EQ(earned[0].amount, 180);
    EXPECT_EQ(Boosters(1), hammers + 2);
    RunFor(3.4);
    EXPECT_FLOAT_EQ(SavedCoins(), 100);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(SavedCoins(), 600);
    EXPECT_EQ(Hidden(Views::Shop), 0);
    RunFor(2.5);
    EXPECT_EQ(Hidden(Views::Shop), 1);
    EXPECT_EQ(revives, 0);
}

// Leaving the app during any of a grant's animations pays its coins once: at the pause or quit, not again later.
TEST_F(ShopItemsTest, LeavingMidAnimationPaysOnce) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.userResources.coinQuantity = 100;
        resources.Save();
        auto& coins = Make<CoinsInApp>();
        coins.amount = 1000;
        auto& bundle = Make<BundleInApp>();
        bundle.rewardCoins = 500;
        coins.Grant();
        bundle.Grant();
        RunFor(0.5);
        if (quit)
            SceneManager::BroadcastQuit();
        else
            SceneManager::BroadcastPause(true);
        EXPECT_FLOAT_EQ(SavedCoins(), 1600);
        RunFor(7);
        EXPECT_FLOAT_EQ(SavedCoins(), 1600);
        EXPECT_EQ(CoinLedger::PendingCount(), 0);
    }
}

// A coin pack lands 1.25 s after the tap and closes the shop at 3.5 s.
TEST_F(ShopItemsTest, CoinsLandAfterTheirFlyInAndCloseTheShop) {
    auto& coins = Make<CoinsInApp>();
    coins.amount = 1000;
    coins.Grant();
    RunFor(1.2);
    EXPECT_FLOAT_EQ(SavedCoins(), 100);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(SavedCoins(), 1100);
    RunFor(2.3);
    EXPECT_EQ(Hidden(Views::Shop), 1);
}

// The revive bundle revives only while the loss it was bought in stands: not once the player has revived, replayed
// or gone home meanwhile, nor without a level.
TEST_F(ShopItemsTest, ReviveBundleRevivesOnlyAStandingLoss) {
    struct Case {
        const char* name;
        bool level;
        std::function<void()> meanwhile;
        int revives;
    };
    const std::vector<Case> cases{
        {"standing", true, [] {}, 1},
        {"revived", true, [] { EventManager::DoFireOnReviveOnBombEvent(FailState::BombExploded); }, 1},
        {"replayed", true, [] { EventManager::OnReplayLevel.Invoke(); }, 0},
        {"went home", true, [] { EventManager::DoFireGotoHome(); }, 0},
        {"no level", false, [] {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        revives = 0;
        Node* level = nullptr;
        if (c.level) {
            level = &SceneManager::CreateNode("Game");
            level->Add<GameStateMachine>();
            StepFrames(1);
            level->Get<GameStateMachine>()->EnterLoseState(FailState::BombExploded);
        }
        auto& bundle = Make<BundleInApp>();
        bundle.rewardCoins = 0;
        bundle.reviveAction = true;
        bundle.Grant();
        RunFor(1);
        c.meanwhile();
        RunFor(5.5);
        // The case's own revive counts; the bundle adds none to it unless the loss stood.
        EXPECT_EQ(revives, c.revives);
        if (level) Destroy(*level);
        StepFrames(1);
    }
}

// The repeatable lives item pays kit coins through the purchase controller, at most once a second.
TEST_F(ShopItemsTest, RepeatableLivesPayKitCoinsOnceASecond) {
    struct Case {
        float gap;
        double coins;
    };
    for (const Case c : {Case{0.5f, 50}, Case{1.5f, 100}}) {
        SCOPED_TRACE(c.gap);
        CurrencyManager::DeductCurrency(Currency::Coins, CurrencyManager::GetCurrency(Currency::Coins), false);
        Node& node = SceneManager::CreateNode("Controller");
        node.Add<InAppController>();
        auto& lives = Make<LivesInApp>();
        lives.repeatable = true;
        lives.amount = 50;
        lives.Grant();
        RunFor(c.gap);
        lives.Grant();
        EXPECT_DOUBLE_EQ(CurrencyManager::GetCurrency(Currency::Coins), c.coins);
        EXPECT_TRUE(livesSeconds.empty());
        Destroy(node);
        RunFor(1.1);
    }
}

TEST_F(ShopItemsTest, OneTimeLivesGiveAMonthAndGo) {
    auto& lives = Make<LivesInApp>();
    lives.Grant();
    EXPECT_EQ(livesSeconds, std::vector<float>{2'628'000});
    EXPECT_FALSE(lives.node().ActiveSelf());
}

// Remove-ads: the flag, the notice, and the shop closed 1.75 s later, or the item hidden when it hides itself; the
// bundle's extras come the first time only, and after another removal it only hides.
TEST_F(ShopItemsTest, RemoveAdsItems) {
    int notices = 0;
    EventManager::OnRemoveAdsPurchased += {this, "notice", [&notices] { ++notices; }};
    auto& plain = Make<RemoveAdsInApp>();
    plain.Grant();
    EXPECT_TRUE(AdsState::RemoveAds());
    EXPECT_EQ(notices, 1);
    RunFor(1.8);
    EXPECT_EQ(Hidden(Views::Shop), 1);

    AdsState::SetRemoveAds(false);
    auto& bundle = Make<RemoveAdsInAppBundle>();
    bundle.rewardCoins = 300;
    bundle.magnetBooster = 2;
    bundle.hideAfterPurchase = true;
    const int magnets = Boosters(2);
    bundle.Grant();
    RunFor(1.3);
    EXPECT_FLOAT_EQ(SavedCoins(), 400);
    EXPECT_EQ(Boosters(2), magnets + 2);
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(bundle.node().ActiveSelf());  // it hides itself once the notice has been seen
    RunFor(0.5);
    EXPECT_FALSE(bundle.node().ActiveSelf());

    bundle.node().SetActive(true);
    bundle.Grant();  // ads already removed: no extras, no notice, only hidden
    RunFor(2);
    EXPECT_FLOAT_EQ(SavedCoins(), 400);
    EXPECT_EQ(Boosters(2), magnets + 2);
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(bundle.node().ActiveSelf());

    Make<RemoveAdsConsumableInApp>().Grant();
    EXPECT_TRUE(AdsState::RemoveAdsTime());
    EventManager::OnRemoveAdsPurchased -= HandlerKey(this, "notice");
}

TEST_F(ShopItemsTest, GoldPassTurnsTheGoldTrackOn) {
    int bought = 0;
    EventManager::OnGoldPassPurchased += {this, "gold", [&bought] { ++bought; }};
    Make<GoldPassInApp>().Grant();
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(Constants::GoldSeasonPassActivated());
    EventManager::OnGoldPassPurchased -= HandlerKey(this, "gold");
}

// Only the store's confirmation pays; a cancel pays nothing, and a second tap while the sheet is open opens nothing.
TEST_F(ShopItemsTest, OnlyTheStoresConfirmationPays) {
    Node& node = SceneManager::CreateNode("Item");
    node.Add<UIRect>();
    auto& coins = node.Add<CoinsInApp>();
    coins.amount = 1000;
    coins.inAppProduct.AndroidProductId = "tintgate.shop.test";
    StepFrames(1);
    coins.Buy();
    EXPECT_TRUE(Store::Shared().IsPurchasing());
    EXPECT_TRUE(StoreStandIn::AnswerOpen(false));
    RunFor(2);
    EXPECT_FLOAT_EQ(SavedCoins(), 100);

    coins.Buy();
    coins.Buy();  // the sheet is open: nothing more
    EXPECT_TRUE(StoreStandIn::AnswerOpen(true));
    EXPECT_FALSE(StoreStandIn::AnswerOpen(true));
    RunFor(2);
    EXPECT_FLOAT_EQ(SavedCoins(), 1100);
}

// The shipped table loads clean; rows that would show what they do not pay are refused, naming the field.
TEST_F(ShopItemsTest, TableRefusesWhatAnItemDoesNotPay) {
    ShopItemTable shipped;
    EXPECT_TRUE(DataAssets::Read("Data/ShopItems", shipped));
    EXPECT_FALSE(shipped.items.empty());

    struct Case {
        const char* row;
        const char* field;
    };
    const std::vector<Case> cases{
        {R"({"kind":"RemoveAdsInApp","rewardCoins":1000})", "rewardCoins"},
        {R"({"kind":"CoinsInApp","amount":0})", "amount"},
        {R"({"kind":"BundleInApp","reviveAction":true})", "reviveAction"},
        {R"({"kind":"LivesInApp","amount":5,"repeatable":true})", "repeatable"},
        {R"({"kind":"GoldPassInApp","section":"Revive"})", "section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const std::string text = std::string(R"({"items":[)") + c.row + "]}";
        DataDocument document = DataDocument::Parse(text, "ShopItems.json");
        ShopItemTable table;
        ReadData(document.Root(), table);
        // Rows of the cases have no product or title; only the field under test matters here.
        table.CheckLoaded(document.Root());
        bool named = false;
        for (const std::string& fault : document.Root().Faults())
            named = named || fault.find(c.field) != std::string::npos;
        EXPECT_TRUE(named) << c.field;
    }
}

}  // namespace
