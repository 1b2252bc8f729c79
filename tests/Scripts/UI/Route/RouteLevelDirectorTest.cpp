// The director between a block level and the older popups: the lose state's request for the revive view opens the
// revive popup, a paid revive reaches the level by the cause of the loss as the revive view sends it, and the
// popups' replays and bought boosters reach the hub.

#include <fmt/core.h>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "RouteLevelFixture.h"
#include "Scripts/UI/Route/Popups/LosePopup.h"
#include "Scripts/UI/Route/Popups/ReplayPopup.h"
#include "Scripts/UI/Route/Popups/RevivePopup.h"

using namespace route_level_test;
using GameEnum::BoosterType;
using Strings = std::vector<std::string>;

namespace {

// Turns hub events into short words in one list, so a test can check which events fired, how often
// and in what order with a single comparison.
class RouteLevelDirectorTest : public RouteLevelTest {
protected:
    void SetUp() override {
        RouteLevelTest::SetUp();
        using namespace EventManager;
        OnResumeGame += {&listener, "resume", [this] { heard.push_back("resume"); }};
        OnGetMoreTime += {&listener, "time", [this] { heard.push_back("more time"); }};
        // The three revive handlers drop their arguments: the words tell which event fired, not
        // the booster or cause it carried.
        OnReviveEvent += {&listener, "revive", [this](BoosterType) { heard.push_back("revive"); }};
        OnReviveOnBombEvent += {&listener, "bomb", [this](FailState) { heard.push_back("bomb revive"); }};
        OnGateFailReviveEvent += {&listener, "gate", [this](FailState) { heard.push_back("gate revive"); }};
        OnReplayLevel += {&listener, "replay", [this] { heard.push_back("replay"); }};
        // Boosters are written as their enum number, so a use of Hammer reads "use 1", the same
        // number the count event carries as its index.
        OnUseBoosterEvent +=
            {&listener, "use", [this](BoosterType t) { heard.push_back(fmt::format("use {}", int(t))); }};
        OnUpdateBoosterQuantityEvent +=
            {&listener, "count", [this](int index) { heard.push_back(fmt::format("count {}", index)); }};
    }

    Strings heard;
};

TEST_F(RouteLevelDirectorTest, ALostLevelOpensTheRevivePopupAndAPaidReviveRevivesByTheCause) {
    struct Case {
        FailState cause;
        const char* revive;
    };
    auto& popup = Popup<RevivePopup>();
    for (const Case& c : {Case{FailState::TimeEnded, "revive"}, Case{FailState::BombExploded, "bomb revive"},
                          Case{FailState::GateClosed, "gate revive"}}) {
        SCOPED_TRACE(c.revive);
        // The list outlives each pass; uncleared, the second cause would be compared with six
        // entries instead of three.
        heard.clear();
        // Refilled on each pass, because every revive takes its price from the coins.
        SetCoins(1000);
        EventManager::DoFireShowViewEvent({Views::Revive, c.cause});
        Run(kSettle);
        ASSERT_TRUE(popup.IsShown());
        Tap(popup.reviveByDiamondButton);
        // The revive is announced only once the popup's hide has ended, so the list is read after
        // this wait.
        Run(kSettle);
        // The whole list must match, so a revive event of another cause, a repeat or a changed
        // order fails too. More time follows for all three causes, not just for the time running
        // out.
        EXPECT_EQ(heard, (Strings{"resume", c.revive, "more time"}));
    }
}

TEST_F(RouteLevelDirectorTest, ThePopupsReplaysAndBoughtBoostersReachTheHub) {
    LosePopup::replayLevelEvent.Invoke();
    ReplayPopup::replayLevelEvent.Invoke();
    BuyBoosterPopup::updateBoosterQuantityEvent.Invoke(int(BoosterType::Hammer));
    BuyBoosterPopup::useBoosterEvent.Invoke(BoosterType::Hammer);
    EXPECT_EQ(heard, (Strings{"replay", "replay", "count 1", "use 1"}));
    // The pause view goes first, while the booster popup is still closed; after the booster view
    // this check could not tell the two apart.
    EventManager::DoFireShowViewEvent({Views::Pause});
    Run(kSettle);
    EXPECT_FALSE(Popup<BuyBoosterPopup>().IsShown()) << "only the views the level asks for stand for popups";
    EventManager::DoFireShowViewEvent({Views::Booster});
    Run(kSettle);
    EXPECT_TRUE(Popup<BuyBoosterPopup>().IsShown());
}

}  // namespace
