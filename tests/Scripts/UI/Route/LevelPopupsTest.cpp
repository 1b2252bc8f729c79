// The older level popups through their buttons, as a level raises its win and loss: the win's advance half a second
// on and its reports, the coin revive paid only in the step that revives, the refused revive that opens the lose
// popup, the replay and the way home by the lives left, and the pause popup's switches.

#include <fmt/core.h>

#include "Kit/Events/AppEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "RouteLevelFixture.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/Data/BoosterDataObserver.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"
#include "Scripts/UI/Route/Popups/LosePopup.h"
#include "Scripts/UI/Route/Popups/PausePopup.h"
#include "Scripts/UI/Route/Popups/ReplayPopup.h"
#include "Scripts/UI/Route/Popups/ReturnHomePopup.h"
#include "Scripts/UI/Route/Popups/RevivePopup.h"
#include "Scripts/UI/Route/Popups/WinPopup.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"

using namespace route_level_test;
using GameEnum::BoosterType;
using GameEnum::ScreenRoute;
using Strings = std::vector<std::string>;

namespace {

class LevelPopupsTest : public RouteLevelTest {
protected:
    static void OnLevel(int level) {
        SharedAssets::CurrentLevel().SetValue(level);
        SharedAssets::CurrentLevel().Save();
    }
    static int RevivePrice() { return SharedAssets::BoosterData().BoosterCosts().back(); }
    /// The loss as the director hands it to the revive popup, settled to take taps.
    RevivePopup& LoseLevel() {
        GameStateLose::showRevivePopupEvent.Invoke(BoosterType::FreezeTime);
        Run(kSettle);
        return Popup<RevivePopup>();
    }
    void HearRoutes() {
        ReplayPopup::switchRouteEvent += {&listener, "replay", [this](ScreenRoute r) { routes.push_back(r); }};
        RevivePopup::openIAPShopPopupEvent += {&listener, "shop", [this](ScreenRoute r) { routes.push_back(r); }};
    }

    std::vector<ScreenRoute> routes;
};

// Winning level 12 after 4 loops through the 8 designed levels makes it 5 loops and level 13; with 10 designed
// levels the loops stay. Nothing moves before half a second, whatever the popup shows; the coins land as the count
// ends.
TEST_F(LevelPopupsTest, TheWinMovesTheLevelOnHalfASecondLaterAndLoopsPastTheLastLevel) {
    struct Case {
        int maxLevel, loopsAfter;
    };
    for (const Case& c : {Case{8, 5}, Case{10, 4}}) {
        SCOPED_TRACE(fmt::format("maxLevel {}", c.maxLevel));
        SharedAssets::LevelData().maxLevel = c.maxLevel;
        UserData::SetNumLevelLoop(4);
        OnLevel(12);
        SetCoins(100);
        auto& popup = Popup<WinPopup>();
        GameStateWin::winLevelEvent.Invoke();
        Run(0.45);
        EXPECT_TRUE(popup.IsShown());
        EXPECT_EQ(UserData::CurrentLevel(), 12);
        Run(0.1);
        EXPECT_EQ(UserData::CurrentLevel(), 13);
        EXPECT_EQ(UserData::NumLevelLoop(), c.loopsAfter);
        Run(popup.timeCollectCoin + 0.1);
        EXPECT_EQ(Coins(), 100 + WinPopup::kCoins);
        EXPECT_EQ(popup.coinText->GetText(), std::to_string(WinPopup::kCoins));
    }
}

// The first win of a level number is reported once; a debug win (the hub's event, then the win state's) moves the
// level on once; home taken before the half second counts the win and leaves for the menu.
TEST_F(LevelPopupsTest, EachWinIsReportedAndCountedOnce) {
    auto& popup = Popup<WinPopup>();
    OnLevel(3);
    GameStateWin::winLevelEvent.Invoke();
    Run(kSettle + 0.1);
    OnLevel(3);
    EventManager::DoFireDebugWinLevel();
    GameStateWin::winLevelEvent.Invoke();
    Run(kSettle + 0.1);
    EXPECT_EQ(UserData::CurrentLevel(), 4) << "one advance for the two events of a debug win";
    EXPECT_EQ(Reports(), (Strings{"level_first_win 3", "level_win 3", "level_win 3"}));

    GameStateWin::winLevelEvent.Invoke();
    Run(0.35);
    Tap(popup.returnHomeButton);
    EXPECT_EQ(UserData::CurrentLevel(), 5);
    Run(kFrame);
    EXPECT_TRUE(IsLoaded(kMenuScene));
    EXPECT_FALSE(IsLoaded(kLevelScene));
    Run(1);
    EXPECT_EQ(UserData::CurrentLevel(), 5) << "the popup went with its scene and advanced nothing more";
}

// A revive for coins is paid in the step that announces it, once the popup has gone: exactly the price leaves 0; a
// hide refused during the popup's opening, or a scene that goes before the hide ends, revives and takes nothing;
// too few coins send the player to the shop and take nothing either.
TEST_F(LevelPopupsTest, ACoinReviveIsPaidOnlyWhenTheReviveFollows) {
    enum class Then { Nothing, TapWhileOpening, LeaveMidHide };
    struct Case {
        const char* name;
        int coinsOverPrice;
        Then then;
        int revives;
    };
    const Case cases[] = {
        {"exactly the price", 0, Then::Nothing, 1},
        {"while opening", 50, Then::TapWhileOpening, 0},
        {"scene gone mid-hide", 50, Then::LeaveMidHide, 0},
        {"too few coins", -1, Then::Nothing, 0},
    };
    HearRoutes();
    int revives = 0, refusals = 0;
    RevivePopup::reviveEvent += {&listener, "revive", [&revives](BoosterType) { ++revives; }};
    RevivePopup::reviveRefusedEvent += {&listener, "refused", [&refusals] { ++refusals; }};
    const int price = RevivePrice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Load(kLevelScene);
        Run(kFrame);
        revives = refusals = 0;
        routes.clear();
        SetCoins(float(price + c.coinsOverPrice));
        if (c.then == Then::TapWhileOpening) {
            GameStateLose::showRevivePopupEvent.Invoke(BoosterType::FreezeTime);
            Run(kFrame);
            Popup<RevivePopup>().ReviveByDiamond();
        } else {
            Tap(LoseLevel().reviveByDiamondButton);
        }
        if (c.then == Then::LeaveMidHide) SceneManager::Load(kMenuScene);
        Run(kSettle);
        EXPECT_EQ(revives, c.revives);
        EXPECT_EQ(refusals, 0) << "neither a revive nor the shop is a refusal";
        EXPECT_EQ(Coins(), float(price + c.coinsOverPrice - c.revives * price));
        if (c.coinsOverPrice < 0) {
            EXPECT_EQ(routes, std::vector<ScreenRoute>{ScreenRoute::Revive});
        }
    }
}

// Closed with its close button, the revive popup hands the loss to the lose popup once its hide has ended; the loss
// is reported as "Lose" and the lose popup's replay asks for the level again.
TEST_F(LevelPopupsTest, ClosingTheReviveOpensTheLosePopupWhichReplays) {
    OnLevel(7);
    int replays = 0;
    LosePopup::replayLevelEvent += {&listener, "replay", [&replays] { ++replays; }};
    RevivePopup& revive = LoseLevel();
    Tap(revive.closeButton);
    auto& lose = Popup<LosePopup>();
    EXPECT_FALSE(lose.IsShown()) << "not before the revive popup has gone";
    Run(kSettle);
    EXPECT_FALSE(revive.IsShown());
    EXPECT_TRUE(lose.IsShown());
    EXPECT_EQ(Reports(), Strings{"level_lose 7 Lose"});
    Tap(lose.replayButton);
    EXPECT_EQ(replays, 1);
    Run(kSettle);
    EXPECT_FALSE(lose.IsShown());
}

// With a life the replay reports "Replay" and asks for the level; with none it marks the replay as pending and
// opens the lives shop, whose refill runs the replay.
TEST_F(LevelPopupsTest, AReplayWithoutLivesWaitsForTheLivesShop) {
    OnLevel(4);
    HearRoutes();
    int replays = 0;
    ReplayPopup::replayLevelEvent += {&listener, "replay", [&replays] { ++replays; }};
    auto& popup = Popup<ReplayPopup>();

    SetLives(0);
    GamePersistentVariable::isPendingReplay = false;
    ReplayPopup::switchRouteEvent.Invoke(ScreenRoute::Replay);
    Run(kSettle);
    Tap(popup.replayLevelButton);
    EXPECT_TRUE(GamePersistentVariable::isPendingReplay);
    EXPECT_EQ(routes, (std::vector<ScreenRoute>{ScreenRoute::Replay, ScreenRoute::LivesShop}));
    EXPECT_EQ(replays, 0);
    LivesShopPopup::runPendingReplayCommandEvent.Invoke();
    EXPECT_EQ(replays, 1);
    Run(kSettle);

    SetLives(1);
    ReplayPopup::switchRouteEvent.Invoke(ScreenRoute::Replay);
    Run(kSettle);
    Tap(popup.replayLevelButton);
    EXPECT_EQ(replays, 2);
    Run(kSettle);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(Reports(), (Strings{"level_lose 4 Replay", "level_lose 4 Replay"}));
}

// Home from the pause popup goes through the return-home popup: with a life it costs that life, reports
// "ReturnHome" and loads the menu, once however often it is tapped; with none the lives view is asked for instead.
TEST_F(LevelPopupsTest, LeavingForHomeCostsALifeOrAsksForLives) {
    OnLevel(6);
    Strings heard;
    ReturnHomePopup::changeLivesNumberEvent +=
        {&listener, "lives", [&heard](int change) { heard.push_back(fmt::format("lives {}", change)); }};
    EventManager::OnShowView += {&listener, "view", [&heard](UIViewDataModel model) {
                                     heard.push_back(fmt::format("view {}", int(model.ViewId)));
                                 }};
    auto& home = Popup<ReturnHomePopup>();

    SetLives(0);
    PausePopup::switchRouteEvent.Invoke(ScreenRoute::Pause);
    Run(kSettle);
    Tap(Popup<PausePopup>().returnHomeButton);
    Run(kSettle);
    EXPECT_TRUE(home.IsShown());
    EXPECT_FALSE(Popup<PausePopup>().IsShown());
    Tap(home.homeButton);
    EXPECT_EQ(heard, Strings{fmt::format("view {}", int(Views::Lives))});

    SetLives(1);
    heard.clear();
    // A double tap, both in the frame before the menu loads.
    UI::RebuildLayout();
    const Vec2 centre = ui_test::CentreOf(*home.homeButton->node().Get<UIRect>());
    ui_test::Tap(centre);
    ui_test::Tap(centre);
    Run(kFrame);
    EXPECT_EQ(heard, Strings{"lives -1"});
    EXPECT_EQ(Reports(), Strings{"level_lose 6 ReturnHome"});
    EXPECT_TRUE(IsLoaded(kMenuScene));
}

// The pause popup's switches save the settings as they slide; the vibration switch also sets the run's haptics.
TEST_F(LevelPopupsTest, ThePauseSwitchesSaveTheSettings) {
    auto& settings = SharedAssets::GameSettings();
    auto& popup = Popup<PausePopup>();
    PausePopup::switchRouteEvent.Invoke(ScreenRoute::Pause);
    Run(kSettle);
    ASSERT_TRUE(popup.turnMusicToggle->IsOn() && popup.vibrationToggle->IsOn());
    Tap(popup.turnMusicToggle->switchButton);
    Tap(popup.vibrationToggle->switchButton);
    Run(kSettle);
    EXPECT_FALSE(settings.IsTurnOnBackgroundMusic());
    EXPECT_TRUE(settings.IsTurnOnSound());
    EXPECT_FALSE(settings.IsVibrate());
    EXPECT_FALSE(GamePersistentVariable::IsVibrate);
    GameSetting saved;
    saved.LoadAsync();
    EXPECT_FALSE(saved.IsTurnOnBackgroundMusic());
    EXPECT_FALSE(saved.IsVibrate());
    EXPECT_TRUE(popup.IsShown()) << "presses on the panel keep it open";
    Tap(Vec2(270, 40));
    Run(kSettle);
    EXPECT_FALSE(popup.IsShown()) << "a press beside the panel closes it";
}

}  // namespace
