// The older lives line: the refill's timing on the shared lives record, the lives counter, and the lives shop's
// coin refill.

#include <string>
#include <vector>

#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesData.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/Text.h"
#include "RoutePopupFixture.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"
#include "Scripts/UI/Route/Lives/ReplenishLifeManager.h"
#include "Scripts/UI/Route/Lives/RouteLivesLayout.h"
#include "Scripts/UI/Route/Lives/UserLivesUI.h"
#include "Scripts/UI/Route/Popups/ReturnHomePopup.h"
#include "Scripts/Utility/DataUtility.h"

using namespace route_test;
using Route = GameEnum::ScreenRoute;

namespace {

class RouteLivesTest : public RoutePopupFixture {
protected:
    void TearDown() override {
        ReplenishLifeManager::updateLivesReplenishTimeEvent -= HandlerKey(this, "time");
        RoutePopupFixture::TearDown();
    }

    /// A saved record of `lives`, last refilled `secondsAgo` before now.
    static void SaveLives(int lives, double secondsAgo) {
        DataUtility::Save(GameConstants::USER_LIVES_DATA, LivesData(lives, Time::Wall().AddSeconds(-secondsAgo)));
    }
    static LivesData SavedLives() { return DataUtility::Load(GameConstants::USER_LIVES_DATA, LivesData()); }
    static int SharedLives() { return GamePersistentVariable::livesData->currentLives; }

    void StartRefill() {
        ReplenishLifeManager::updateLivesReplenishTimeEvent +=
            {this, "time", [this](const std::string& text) { times.push_back(text); }};
        SceneManager::CreateNode("ReplenishLifeManager").Add<ReplenishLifeManager>();
        Run(menu_test::kFrame * 2);
    }

    static void SaveCoins(float coins) {
        UserResourcesObserver& resources = UserResourcesObserver::Shared();
        resources.Load();
        resources.userResources.coinQuantity = coins;
        resources.Save();
    }

    std::vector<std::string> times;
};

TEST_F(RouteLivesTest, ALifeDueInASecondComesAtTheNextCheckAndTheFullCountStopsTheChecks) {
    SaveLives(4, 1799);
    StartRefill();
    EXPECT_EQ(SharedLives(), 4);
    ASSERT_FALSE(times.empty());
    EXPECT_EQ(times.back(), "00:01");
    Run(1.0);
    EXPECT_EQ(SharedLives(), 5);
    EXPECT_EQ(SavedLives().CurrentLives(), 5);
    EXPECT_NEAR(Time::Wall().SecondsSince(SavedLives().LastReplenishTime()), 0, 1.1) << "the refill is stamped now";
    const size_t checks = times.size();
    Run(3);
    EXPECT_EQ(times.size(), checks) << "full lives are not checked";
}

// After a long absence only one life comes back; the next one a whole wait after it.
TEST_F(RouteLivesTest, ALongAbsenceGivesOneLifeAndTheNextAWholeWaitLater) {
    SaveLives(2, 2 * 3600);
    StartRefill();
    EXPECT_EQ(SharedLives(), 3);
    Time::ShiftWall(1795);
    Run(2);
    EXPECT_EQ(SharedLives(), 3);
    Time::ShiftWall(5);
    Run(1.1);
    EXPECT_EQ(SharedLives(), 4);
}

// The refill works on the lives controller's own record; a life spent there from full lives starts the wait, so a
// refill stamped days ago does not hand it straight back.
TEST_F(RouteLivesTest, ALifeSpentFromFullLivesIsNotGivenBackFromAnOldRefill) {
    SaveLives(5, 2 * 86400);
    auto& controller = SceneManager::CreateNode("LivesController").Add<LivesController>();
    Run(menu_test::kFrame * 2);
    StartRefill();
    EXPECT_EQ(ReplenishLifeManager::SharedRecord(), controller.Data());
    ASSERT_TRUE(EventManager::DoFireOnLivesUsedEvent(1));
    Run(2);
    EXPECT_EQ(controller.Data()->currentLives, 4);
    EXPECT_EQ(times.back().substr(0, 4), "29:5") << "the wait starts with the spend";
    Time::ShiftWall(1800);
    Run(1.1);
    EXPECT_EQ(controller.Data()->currentLives, 5);
    EXPECT_EQ(SavedLives().CurrentLives(), 5);
    // The refill restarted the controller's free-life countdown too, so that one does not add a life of its own.
    EXPECT_NEAR(TimeBasedLivesController(LivesTimerType::FreeLivesTimer).RemainingTimeFreeLives(), 1800, 1.5);
}

TEST_F(RouteLivesTest, GoingHomeFromFullLivesLeavesFourAndAWholeWait) {
    SaveLives(5, 3600);
    StartRefill();
    ReturnHomePopup::changeLivesNumberEvent.Invoke(-1);
    EXPECT_EQ(SharedLives(), 4);
    EXPECT_EQ(SavedLives().CurrentLives(), 4);
    EXPECT_EQ(times.back(), "30:00");
}

// The counter reads "Full" at exactly the full count; above it the count shows and the countdown keeps its last
// text. A tap opens the lives view while a life is missing, the notice once they are full.
TEST_F(RouteLivesTest, TheCounterShowsFullAtFiveAndATapLeadsToTheLivesOrTheNotice) {
    UserLivesUI* counter = nullptr;
    SceneManager::Instantiate([&](Node& root) { counter = &BuildUserLivesUI(root); }, &canvas->node(), "Strip");
    std::vector<std::string> asked;
    EventManager::OnShowView +=
        {this, "views", [&](const UIViewDataModel& model) { asked.push_back(std::string(EnumName(model.ViewId))); }};
    UserLivesUI::switchRouteEvent +=
        {this, "route", [&](Route route) { asked.push_back(std::string(EnumName(route))); }};
    Run(0.1);
    ReplenishLifeManager::updateLivesReplenishTimeEvent.Invoke("12:34");
    ReplenishLifeManager::updateLivesNumberEvent.Invoke(4);
    EXPECT_EQ(counter->numLivesText->GetText(), "4");
    EXPECT_EQ(counter->replenishLifeTimeText->GetText(), "12:34");
    Press(counter->openLivesShopPopupButton);
    ReplenishLifeManager::updateLivesNumberEvent.Invoke(5);
    EXPECT_EQ(counter->replenishLifeTimeText->GetText(), "Full");
    Press(counter->openLivesShopPopupButton);
    ReplenishLifeManager::updateLivesReplenishTimeEvent.Invoke("10:00");
    ReplenishLifeManager::updateLivesNumberEvent.Invoke(6);
    EXPECT_EQ(counter->numLivesText->GetText(), "6");
    EXPECT_EQ(counter->replenishLifeTimeText->GetText(), "10:00");
    EXPECT_EQ(asked, (std::vector<std::string>{"Lives", "Notification"}));
    EventManager::OnShowView -= HandlerKey(this, "views");
    UserLivesUI::switchRouteEvent -= HandlerKey(this, "route");
}

// A hundred coins buy one life on the run's one lives record, and a replay that waited for it goes on.
TEST_F(RouteLivesTest, AHundredCoinsBuyOneLifeOnTheSharedRecord) {
    SaveLives(4, 60);
    SaveCoins(100);
    auto& controller = SceneManager::CreateNode("LivesController").Add<LivesController>();
    LivesShopPopup* shop = nullptr;
    Holder([&](Node& h) { shop = &BuildLivesShopPopup(h); });
    Run(0.1);
    std::vector<int> changes;
    int replays = 0;
    LivesShopPopup::changeLivesNumberEvent += {this, "lives", [&](int change) { changes.push_back(change); }};
    LivesShopPopup::runPendingReplayCommandEvent += {this, "replay", [&] { ++replays; }};
    GamePersistentVariable::isPendingReplay = true;
    LivesShopPopup::switchRouteEvent.Invoke(Route::LivesShop);
    Run(kSettle);
    EXPECT_EQ(shop->currentLivesText->GetText(), "4");
    Press(shop->refillByCoinButton);
    Run(kSettle);
    EXPECT_FLOAT_EQ(SavedCoins(), 0);
    EXPECT_EQ(controller.Data()->currentLives, 5);
    EXPECT_EQ(SavedLives().CurrentLives(), 5);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(GamePersistentVariable::isPendingReplay);
    EXPECT_FALSE(shop->IsShown());
    LivesShopPopup::changeLivesNumberEvent -= HandlerKey(this, "lives");
    LivesShopPopup::runPendingReplayCommandEvent -= HandlerKey(this, "replay");
}

// Coins that a spend still waiting to land has promised are not there to buy a life: the player goes to the shop
// once the lives shop has closed, and keeps both the coins and the lives.
TEST_F(RouteLivesTest, TooFewCoinsSendThePlayerToTheShopOnceThePopupHasClosed) {
    SaveLives(3, 60);
    SaveCoins(150);
    CoinLedger::Spend(100);
    LivesShopPopup* shop = nullptr;
    Holder([&](Node& h) { shop = &BuildLivesShopPopup(h); });
    Run(0.1);
    std::vector<std::string> asked;
    LivesShopPopup::openIAPShopPopupEvent += {this, "shop", [&](Route back) {
                                                  asked.push_back(std::string(EnumName(back)));
                                                  EXPECT_FALSE(shop->node().ActiveSelf()) << "asked after the close";
                                              }};
    LivesShopPopup::switchRouteEvent.Invoke(Route::LivesShop);
    Run(kSettle);
    Press(shop->refillByCoinButton);
    EXPECT_TRUE(asked.empty());
    Run(kSettle);
    EXPECT_EQ(asked, std::vector<std::string>{"LivesShop"});
    EXPECT_FLOAT_EQ(SavedCoins(), 150);
    EXPECT_EQ(SavedLives().CurrentLives(), 3);
    LivesShopPopup::openIAPShopPopupEvent -= HandlerKey(this, "shop");
}

}  // namespace
