// The level's referee: which state each event leads to from each state, the views it shows, and the revive that
// finds a win refused while the level stood lost.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Scripts/CoreGameplay/Blocks/BlockManager.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/SpecialElements/TimingBomb.h"

namespace {

using namespace board;

// The log handlers subscribe before the machine is added, because adding it already shows a view:
// every test body begins with GameplayHud in views. Views, input switches and completions land in
// plain members, so a test can check what happened and also that nothing more did.
class GameStateMachineTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The pointer form of any_cast gives null instead of throwing when the model holds
        // something other than a FailState. Such a view is logged by its name alone, while a loss
        // is logged with its cause, as in "Revive:BombExploded".
        EventManager::OnShowView += {"log", [this](const UIViewDataModel& model) {
                                         const auto* cause = std::any_cast<FailState>(&model.ViewModel);
                                         views.push_back(std::string(EnumName(model.ViewId)) +
                                                         (cause ? ":" + std::string(EnumName(*cause)) : ""));
                                     }};
        EventManager::OnLevelComplete += {this, "log", [this] { ++completions; }};
        GameStateMachine::enableInputEvent += {this, "log", [this](bool on) { inputs.push_back(on); }};
        Node& node = SceneManager::CreateNode("GameManager");
        blocks = &node.Add<BlockManager>();
        machine = &node.Add<GameStateMachine>();
        machine->blockManager = blocks;
    }

    GameStateMachine* machine = nullptr;
    BlockManager* blocks = nullptr;
    std::vector<std::string> views;
    std::vector<bool> inputs;
    int completions = 0;
};

}  // namespace

TEST_F(GameStateMachineTest, WinAndLossNeverReplaceEachOtherAndAStartAlwaysPlays) {
    EXPECT_EQ(views, std::vector<std::string>{"GameplayHud"});
    EXPECT_EQ(machine->CurrentState(), GameState::Playing);

    BlockManager::winLevelEvent.Invoke();
    BlockManager::winLevelEvent.Invoke();  // a second report of the same win
    EventManager::OnGateClosedFail.Invoke(FailState::GateClosed);
    EXPECT_EQ(machine->CurrentState(), GameState::Win);
    EXPECT_EQ(machine->CurrentFailState(), FailState::GateClosed);  // recorded, though refused
    EXPECT_EQ(completions, 1);

    // Starting is accepted from Win too, and it clears the way for the opposite order below: first
    // the loss, then a win that must be refused.
    LevelLoader::startLevelEvent.Invoke();
    EXPECT_EQ(machine->CurrentState(), GameState::Playing);
    TimingBomb::loseLevelEvent.Invoke(FailState::BombExploded);
    BlockManager::winLevelEvent.Invoke();
    EXPECT_EQ(machine->CurrentState(), GameState::Lose);
    EXPECT_EQ(completions, 1);
    // Refused events leave no trace here: the repeated win and the gate failure after it add no
    // view, nor does the late win after the bomb. The restart does not show the HUD a second time
    // either.
    EXPECT_EQ(views, (std::vector<std::string>{"GameplayHud", "LevelComplete", "Revive:BombExploded"}));
}

TEST_F(GameStateMachineTest, PlayGivesTheFingersBackOnceAfterTheDelay) {
    BaseBlock& block = Block({});
    // One block is still standing, so the revive leads back to Playing and not to a win.
    LevelLoader::sendLevelBaseBlocksDataEvent.Invoke({&block});
    EventManager::OnGateClosedFail.Invoke(FailState::GateClosed);
    EventManager::OnReviveEvent.Invoke(GameEnum::BoosterType::FreezeTime);
    EXPECT_EQ(machine->CurrentState(), GameState::Playing);
    // The two waits reach 0.9 and then 1.1 of the delay, which brackets the moment without
    // depending on the exact frame. The further second shows that the switch is not repeated.
    Seconds(machine->delayToEnableInputAfterRevived * 0.9);
    EXPECT_TRUE(inputs.empty());
    Seconds(machine->delayToEnableInputAfterRevived * 0.2);
    EXPECT_EQ(inputs, std::vector<bool>{true});
    Seconds(1);
    EXPECT_EQ(inputs, std::vector<bool>{true});
}

TEST_F(GameStateMachineTest, TheLastBlockGoneWhileLostWinsAfterTheRevive) {
    BaseBlock& last = Block({});
    LevelLoader::sendLevelBaseBlocksDataEvent.Invoke({&last});
    EventManager::OnGateClosedFail.Invoke(FailState::GateClosed);
    // The block is switched off before its completion is reported, so none is left standing when
    // the win is looked for. The 0.3 seconds let that happen while the state is still Lose.
    last.node().SetActive(false);
    last.InvokeBlockCompletedEvent();
    Seconds(0.3);
    EXPECT_EQ(machine->CurrentState(), GameState::Lose);  // the win was refused
    // No block reports again and no frame passes after this call, so the revive itself has to find
    // the board empty.
    EventManager::OnGateFailReviveEvent.Invoke(FailState::GateClosed);
    EXPECT_EQ(machine->CurrentState(), GameState::Win);
    EXPECT_EQ(completions, 1);
}

// The debug event ends in the same state as an ordinary win and counts as one completion.
TEST_F(GameStateMachineTest, TheDevelopersWinButtonWinsTheLevel) {
    EventManager::OnDebugWinLevelEvent.Invoke();
    EXPECT_EQ(machine->CurrentState(), GameState::Win);
    EXPECT_EQ(completions, 1);
}
