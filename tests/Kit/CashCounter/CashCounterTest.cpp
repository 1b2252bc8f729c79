#include <gtest/gtest.h>

#include "Features/EconomyFixture.h"
#include "Kit/CashCounter/CashText.h"
#include "Kit/CashCounter/CashUpdateView.h"
#include "Kit/CashCounter/CashView.h"
#include "Kit/Currency/CurrencyManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/UI/Text.h"

namespace {

// Counters round to whole coins, halves away from zero, show no sign for less than half a coin below zero, and pad
// to the pattern's fixed digits only.
TEST(CashTextTest, AmountsFollowTheirDigitPattern) {
    struct Case {
        double amount;
        std::string_view pattern;
        std::string text;
    };
    const Case cases[] = {
        {0, kCashFormat, "0"},
        {0.4, kCashFormat, "0"},
        {-0.4, kCashFormat, "0"},
        {2.5, kCashFormat, "3"},
        {-2.5, kCashFormat, "-3"},
        {1234.49, kCashFormat, "1234"},
        {12345678, kCashFormat, "12345678"},
        {7, "000", "007"},
        {1234, "000", "1234"},
        {0, "#", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatWhole(c.amount, c.pattern), c.text) << c.amount << " " << c.pattern;
    EXPECT_EQ(CashText(999.5), "1000");
}

class CashCounterTest : public EconomyFixture {
protected:
    CashView& MakeCashView() {
        Node& node = SceneManager::CreateNode("CashView");
        auto& refs = node.Add<CashViewRefs>();
        refs.CashText = &node.AddChild("Text").Add<Text>();
        refs.Light = node.AddChild("Light");
        auto& view = node.Add<CashView>();
        view.Show({});
        return view;
    }
    CashUpdateView& MakeUpdateView() {
        // As a template, so that it wakes with its text in place.
        Node& node = SceneManager::Instantiate(
            [](Node& root) { root.Add<CashUpdateView>().Cash = &root.AddChild("Text").Add<Text>(); }, nullptr,
            "CashUpdateView");
        return *node.Get<CashUpdateView>();
    }
    static std::string TextOf(const Handle<Text>& text) { return text ? text->GetText() : "?"; }
};

// Both counters count a request from the kit coins up, a second after it; only the cash view credits the store,
// once, when its count ends.
TEST_F(CashCounterTest, BothCountOnlyTheCashViewCredits) {
    CurrencyManager::AddCurrency(Currency::Coins, 100, false);
    CashUpdateView& update = MakeUpdateView();
    CashView& cash = MakeCashView();
    EXPECT_EQ(TextOf(update.Cash), "100");
    EXPECT_TRUE(EventManager::DoFireAnimateCashEvent({50, 0}));
    RunFor(0.9);
    EXPECT_EQ(TextOf(update.Cash), "100");
    RunFor(1.7);  // 1 s wait, then 50 x 0.03 = 1.5 s
    EXPECT_EQ(TextOf(update.Cash), "150");
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 150);
    EXPECT_FALSE(cash.node().Find("Light")->ActiveSelf());
}

// Without a cash view on screen the showing counter says it credited nothing, so the raiser credits the store.
TEST_F(CashCounterTest, TheShowingCounterAloneDoesNotClaimTheCredit) {
    MakeUpdateView();
    EXPECT_FALSE(EventManager::DoFireAnimateCashEvent({50, 0}));
    RunFor(3);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 0);
}

// A cash view closed in the middle of its count credits at once, and only once.
TEST_F(CashCounterTest, ClosingMidCountCreditsAtOnce) {
    CashView& cash = MakeCashView();
    EventManager::DoFireAnimateCashEvent({1000, 0});
    RunFor(1.5);
    cash.Hide();
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 1000);
    RunFor(3);
    EXPECT_EQ(CurrencyManager::GetCurrency(Currency::Coins), 1000);
}

}  // namespace
