#include <gtest/gtest.h>

#include <string>

#include "Features/CurrencyBar/CurrencyAnimationController.h"
#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/CurrencyBar/CurrencyBarLayout.h"
#include "Features/EconomyFixture.h"
#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesData.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Display.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIRect.h"
#include "Platform/UITestSupport.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/DataUtility.h"
#include "Theme/Backdrop.h"
#include "Theme/Icons.h"

namespace {

/// The bar over the backdrop of a menu, on an off-screen surface, with a lives controller and saved coins.
class CurrencyBarTest : public ui_test::HeadlessUI, public EconomySetup {
protected:
    void SetUp() override {
        HeadlessUI::SetUp();
        Begin();
    }

    /// Saves the coins and lives, then starts the controller and the bar.
    void Start(float coins, int lives) {
        auto& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.userResources.coinQuantity = coins;
        resources.Save();
        DataUtility::Save(GameConstants::USER_LIVES_DATA, LivesData(lives, Time::Wall()));
        Theme::Backdrop();
        SceneManager::CreateNode("LivesController").Add<LivesController>();
        bar = &CreateCurrencyBar();
        StepFrames(2);
    }
    void Shot(const std::string& name) {
        Render();
        std::string error;
        ASSERT_TRUE(Display::SaveScreenshot("/tmp/currency-bar-" + name + ".png", error)) << error;
    }
    std::string Timer() const { return bar->txtLivesTimer->GetText(); }
    std::string Coins() const { return bar->txtCoins->GetText(); }
    static int SavedLives() {
        return DataUtility::Load<LivesData>(GameConstants::USER_LIVES_DATA, LivesData(-1, {})).currentLives;
    }

    CurrencyAnimator* bar = nullptr;
};

// Full lives read the count and "MAX" with the add button off; a running countdown reads mm:ss, and when it runs
// out the life is saved and the next countdown starts from the full delay; refills stop at the maximum.
TEST_F(CurrencyBarTest, LivesRefillByTheClockUpToTheMaximum) {
    Start(1280, 5);
    EXPECT_EQ(bar->txtLives->GetText(), "5");
    EXPECT_EQ(Timer(), "MAX");
    EXPECT_FALSE(bar->btnAddLives->Interactable());
    EXPECT_EQ(Coins(), "1280");
    Shot("full");

    EventManager::DoFireOnLivesUsedEvent(1);
    EventManager::DoFireOnLivesUsedEvent(1);
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    DatabaseManager::SetTime(TimeBasedLivesController::kFreeLivesTimeKey,
                             Time::Wall().AddSeconds(-1789.5));  // 10 s and a half left
    StepFrames(1);
    EXPECT_EQ(bar->txtLives->GetText(), "3");
    EXPECT_EQ(Timer(), "00:10");
    EXPECT_TRUE(bar->btnAddLives->Interactable());
    Shot("countdown");

    RunFor(10.6);
    EXPECT_EQ(SavedLives(), 4);
    EXPECT_EQ(bar->txtLives->GetText(), "4");
    EXPECT_EQ(Timer(), "29:59");

    Time::ShiftWall(5 * 3600);  // hours away: one more life reaches the maximum, no further
    StepFrames(2);
    EXPECT_EQ(SavedLives(), 5);
    EXPECT_EQ(Timer(), "MAX");
    EXPECT_FALSE(bar->IsCountdownRunning());
}

// Infinite lives show the badge instead of the count, hours and minutes while an hour remains, then minutes and
// seconds, and the count again when they end.
TEST_F(CurrencyBarTest, InfiniteLivesShowTheirCountdown) {
    Start(1280, 5);
    EventManager::DoFirePurchasedInfiniteLivesEvent(3930);  // 1 h 5 min and a half
    StepFrames(1);
    EXPECT_TRUE(bar->imgInfiniteLives->ActiveSelf());
    EXPECT_FALSE(bar->txtLives->node().ActiveSelf());
    EXPECT_EQ(Timer(), "01:05");
    Shot("infinite");
    Time::ShiftWall(3930 - 249.5);
    StepFrames(1);
    EXPECT_EQ(Timer(), "04:09");
    Time::ShiftWall(250);
    StepFrames(2);
    EXPECT_FALSE(bar->imgInfiniteLives->ActiveSelf());
    EXPECT_EQ(Timer(), "MAX");
}

// However often the bar is refreshed, one countdown runs.
TEST_F(CurrencyBarTest, ARefreshReplacesTheCountdown) {
    Start(0, 3);
    ASSERT_TRUE(bar->IsCountdownRunning());
    const int routines = Routines::Count();
    for (int i = 0; i < 10; ++i) EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    EventManager::DoFireUpdateCurrencyEvent(Currency::Coins);
    EXPECT_EQ(Routines::Count(), routines);
    EXPECT_TRUE(bar->IsCountdownRunning());
}

// Coins fly from the middle into the coin counter: nothing lands before the first landing time, the counter
// refreshes once when the last has landed, the screen is blocked meanwhile and freed 0.15 s later, and the icons
// go back to their pool. The floating amount counts from the saved coins while the ledger pays them in later.
TEST_F(CurrencyBarTest, CoinFlyInTiming) {
    Start(1000, 5);
    int refreshed = 0;
    EventManager::OnUpdateCurrency += {"test", [&](Currency c) { refreshed += c == Currency::Coins; }};
    CurrencyAnimator::CoinAnimation(Vec3(0));
    CurrencyAnimator::TextAnimation(250);
    CoinLedger::Grant(250);
    EXPECT_TRUE(bar->animOverlay->ActiveSelf());

    RunFor(0.7);
    EXPECT_EQ(Coins(), "1000");
    RunFor(CurrencyAnimationController::LandingTime(0) - 0.05 - 0.7);
    EXPECT_EQ(refreshed, 0);
    RunFor(0.15);
    Shot("fly-in");
    RunFor(CurrencyAnimationController::LandingTime(5) - CurrencyAnimationController::LandingTime(0) + 0.1);
    EXPECT_EQ(refreshed, 1);
    RunFor(0.2);
    EXPECT_FALSE(bar->animOverlay->ActiveSelf());
    EXPECT_EQ(UserResourcesObserver::Shared().userResources.coinQuantity, 1250);
    EventManager::OnUpdateCurrency -= HandlerKey("test");
}

// The floating amount reads the saved coins 0.75 s after it starts and counts to them plus the amount by 2.25 s,
// reading "+250" for a grant and "-700" for a spend; the ledger changes the saved coins after the read.
TEST_F(CurrencyBarTest, FloatingAmountCountsTheCounter) {
    struct Case {
        int amount;
        const char* shown;
        const char* end;
    };
    for (const Case c : {Case{250, "+250", "1250"}, Case{-700, "-700", "300"}}) {
        SCOPED_TRACE(c.shown);
        Start(1000, 5);
        CurrencyAnimator::TextAnimation(c.amount);
        if (c.amount > 0)
            CoinLedger::Grant(float(c.amount));
        else
            CoinLedger::Spend(float(-c.amount));
        RunFor(0.7);
        EXPECT_EQ(Coins(), "1000");
        RunFor(0.2);
        Node* floating = bar->animContainer->Find("Reward Amount");
        ASSERT_NE(floating, nullptr);
        EXPECT_EQ(floating->Get<Text>()->GetText(), c.shown);
        const int midway = std::stoi(Coins());
        EXPECT_TRUE(c.amount > 0 ? midway >= 1000 && midway < 1250 : midway <= 1000 && midway > 300) << midway;
        RunFor(1.45);
        EXPECT_EQ(Coins(), c.end);
        RunFor(2);
        EXPECT_EQ(Coins(), c.end);
        EXPECT_EQ(bar->animContainer->Find("Reward Amount"), nullptr);
        TearDown();
        SetUp();
    }
}

// An item's card shows the item's own picture over the burst of light, which stays as it is, and its amount.
TEST_F(CurrencyBarTest, AnItemCardShowsItsPictureOverTheBurst) {
    Start(0, 5);
    CurrencyAnimator::GenericRewardAnimation("x2", "hammer");
    StepFrames(1);
    Node* card = bar->animContainer->Find("Generic Reward");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Find("Icon")->Get<Theme::IconImage>()->Icon(), "hammer");
    EXPECT_EQ(card->Find("Light")->Get<Theme::IconImage>()->Icon(), "burst");
    EXPECT_EQ(card->Find("Amount")->Get<Text>()->GetText(), "x2");
}

// The shop button shows only while a level stands over the menu, and goes a moment after the level unloads.
TEST_F(CurrencyBarTest, ShopButtonOnlyOverALevel) {
    Start(0, 5);
    EXPECT_FALSE(bar->btnOpenShop->node().ActiveSelf());
    SceneManager::Register("Game", [](Scene&) {});
    SceneManager::Load("Game", LoadMode::Additive);
    StepFrames(2);
    EXPECT_TRUE(bar->btnOpenShop->node().ActiveSelf());
    SceneManager::Unload("Game");
    StepFrames(2);
    EXPECT_TRUE(bar->btnOpenShop->node().ActiveSelf());
    RunFor(0.15);
    EXPECT_FALSE(bar->btnOpenShop->node().ActiveSelf());
}

// Stars from a screen point start where the views' camera puts that point; a point given as already placed, and
// any point while no camera answers, starts where it stands.
TEST_F(CurrencyBarTest, StarsFromAScreenPointStartThroughTheViewsCamera) {
    Start(0, 5);
    Node& container = SceneManager::CreateNode("Stars");
    CurrencyAnimationController fly(container, [](Node& root) { root.Add<UIRect>(); });
    auto firstStar = [&](Vec3 from, bool placed) {
        // Each flight takes a star from the pool and puts it last under the container, at its start.
        fly.AnimateStarFromWorldPosition(container, from, Vec3(0, 900, 0), nullptr, 1, placed, {}, {});
        return container.Children().back()->Position();
    };
    const Vec3 screen(120, 340, 7);
    EXPECT_EQ(firstStar(screen, false), Vec3(120, 340, 0));

    Camera& camera = SceneManager::CreateNode("UI Camera").Add<Camera>();
    camera.node().SetPosition(Vec3(40, -25, -10));
    EventManager::OnGetUICamera += {"test", [&] { return UICameraModel(&camera); }};
    const Vec3 placed = camera.ScreenToWorldPoint(screen);
    ASSERT_NE(Vec2(placed), Vec2(screen));
    EXPECT_EQ(firstStar(screen, false), Vec3(placed.x, placed.y, 0));
    EXPECT_EQ(firstStar(screen, true), Vec3(120, 340, 0));
    EventManager::OnGetUICamera -= HandlerKey("test");
}

}  // namespace
