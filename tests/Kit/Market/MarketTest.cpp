// The kit market: a coin grant is credited once whoever counts it, the bank opens from its minimum, the counter's
// texts and timing, the more-offers button, and the free coins on their wall-clock timer.

#include <gtest/gtest.h>

#include "Features/EconomyFixture.h"
#include "Kit/CashCounter/CashView.h"
#include "Kit/CashCounter/CashViewRefs.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Market/InAppReward.h"
#include "Kit/Market/MarketLayout.h"
#include "Kit/Market/MarketView.h"
#include "Kit/Market/TimeBasedCoins.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserResourcesObserver.h"

using namespace Casual::Market;

namespace {

class MarketTest : public EconomyFixture {
protected:
    static double KitCoins() { return CurrencyManager::GetCurrency(Currency::Coins); }
    static void SetKitCoins(double coins) {
        CurrencyManager::DeductCurrency(Currency::Coins, KitCoins(), false);
        CurrencyManager::AddCurrency(Currency::Coins, coins, false);
    }
    template <class View>
    static View& Open() {
        Node& root = SceneManager::Instantiate([](Node& n) {
            if constexpr (std::is_same_v<View, MarketView>)
                BuildMarketLayout(n);
            else
                BuildBankLayout(n);
        });
        auto& view = *root.Get<View>();
        view.Show({});
        StepFrames(1);
        return view;
    }
    static std::string TextOf(const Handle<Text>& text) { return text ? text->GetText() : "?"; }
    static float SavedCoins() {
        UserResourcesObserver relaunched;
        relaunched.Load();
        return relaunched.userResources.coinQuantity;
    }
};

// A coin pack's grant is credited once: directly with no counter open, directly with the market open (it only
// counts), and by the crediting counter when one is open.
TEST_F(MarketTest, AGrantIsCreditedOnceWhoeverCountsIt) {
    enum class Counter { Nothing, Market, CashCounter };
    for (const Counter open : {Counter::Nothing, Counter::Market, Counter::CashCounter}) {
        SCOPED_TRACE(int(open));
        SetKitCoins(100);
        Node* made = nullptr;
        if (open == Counter::Market) made = &Open<MarketView>().node();
        if (open == Counter::CashCounter) {
            made = &SceneManager::CreateNode("Cash");
            made->Add<CashViewRefs>();
            made->Add<CashView>().Show({});
            StepFrames(1);
        }
        MarketCoinsController().GiveReward([] {
            MarketItemData pack;
            pack.Coins = 250;
            return pack;
        }());
        RunFor(3);
        EXPECT_DOUBLE_EQ(KitCoins(), 350);
        if (made) Destroy(*made);
        RunFor(0.1);
        EXPECT_DOUBLE_EQ(KitCoins(), 350);
    }
}

// The market shows its counter as "{0:00}" when it opens and plainly after, counting a grant up after 1 s for
// min(coins x 0.03, 1.5) s; the more-offers button shows the further offers once.
TEST_F(MarketTest, CounterAndMoreOffers) {
    SetKitCoins(5);
    MarketView& market = Open<MarketView>();
    auto& refs = *market.Get<MarketViewRefs>();
    EXPECT_EQ(TextOf(refs.Cash), "05");
    market.UpdateCurrency(5);
    EXPECT_EQ(TextOf(refs.Cash), "5");

    market.OnAnimateCash({20, 0});
    RunFor(0.95);
    EXPECT_EQ(TextOf(refs.Cash), "5");
    RunFor(0.35);
    EXPECT_EQ(TextOf(refs.Cash), "15");  // halfway through 20 x 0.03 = 0.6 s
    RunFor(0.35);
    EXPECT_EQ(TextOf(refs.Cash), "25");

    ASSERT_FALSE(refs.ExtraItems.empty());
    EXPECT_FALSE(refs.ExtraItems[0]->node().ActiveSelf());
    refs.MoreOfferButton->Click();
    StepFrames(1);
    EXPECT_TRUE(refs.ExtraItems[0]->node().ActiveSelf());
    EXPECT_FALSE(refs.MoreOfferButton->node().ActiveSelf());
    market.OnMoreOfferButtonClicked();  // a second press, however it came, changes nothing
    EXPECT_TRUE(refs.ExtraItems[0]->node().ActiveSelf());
}

// The bank's buy button works from exactly the minimum, not one coin below, and its description names that minimum.
TEST_F(MarketTest, BankOpensFromItsMinimum) {
    config.MinimumCashRequired = 1500;
    for (const double coins : {1500.0, 1499.0}) {
        SCOPED_TRACE(coins);
        SetKitCoins(coins);
        BankView& bank = Open<BankView>();
        EXPECT_EQ(bank.Get<BankViewRefs>()->InAppItem->BuyButton->Interactable(), coins >= 1500);
        EXPECT_EQ(bank.Get<BankViewRefs>()->DescriptionText->GetText(),
                  "Crack open the piggy bank to get all your accumulated coins.\n<size=38><color=#EBD383>(needs "
                  "at-least 1500 coins to open)</color></size>");
        Destroy(bank.node());
        StepFrames(1);
    }
}

// The countdown wraps its minutes at the hour and cuts seconds down, so it never reads 60.
TEST_F(MarketTest, FreeCoinsCountdownText) {
    const std::vector<std::pair<float, std::string>> cases{
        {3599.6f, "59m:59s"}, {7140, "59m:00s"}, {59.9f, "00m:59s"}, {0.4f, "00m:00s"}};
    for (const auto& [remaining, text] : cases) EXPECT_EQ(FreeCoinsInAppItemView::CountdownText(remaining), text);
}

// Free coins: ready on a first run, paid 1.25 s after the claim (the claim kept at once), then waiting the interval
// on the wall clock; setting the clock back lengthens the wait, and nothing pays twice.
TEST_F(MarketTest, FreeCoinsWaitOnTheWallClock) {
    config.MarketFreeCoinsRewardTime = 3600;
    auto& resources = UserResourcesObserver::Shared();
    resources.Load();
    resources.userResources.coinQuantity = 0;
    resources.Save();
    Node& node = SceneManager::CreateNode("FreeCoins");
    auto& item = node.Add<FreeCoinsInAppItemView>();
    item.BuyButton = &SceneManager::CreateNode("Buy").Add<Button>();
    item.PriceText = &SceneManager::CreateNode("Price").Add<Text>();
    item.ProductData.Coins = 100;
    StepFrames(1);
    item.OnItemShown();
    EXPECT_EQ(TextOf(item.PriceText), "Claim");
    EXPECT_TRUE(item.BuyButton->Interactable());

    item.BuyItem();
    item.BuyItem();  // a second tap finds it claimed
    EXPECT_FALSE(item.BuyButton->Interactable());
    EXPECT_TRUE(DatabaseManager::HasKey(MarketState::FreeCoinsClaimTimeKey));
    RunFor(1.2);
    EXPECT_FLOAT_EQ(SavedCoins(), 0);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(SavedCoins(), 100);
    EXPECT_EQ(TextOf(item.PriceText), "59m:58s");

    Time::ShiftWall(-600);  // back ten minutes: the wait grows
    RunFor(0.1);
    EXPECT_GT(item.Controller()->RemainingTime(), 3600);
    item.BuyItem();
    Time::ShiftWall(600 + 3600);
    RunFor(0.1);
    EXPECT_EQ(TextOf(item.PriceText), "Claim");
    EXPECT_TRUE(item.BuyButton->Interactable());
    item.BuyItem();
    RunFor(1.3);
    EXPECT_FLOAT_EQ(SavedCoins(), 200);
}

}  // namespace
