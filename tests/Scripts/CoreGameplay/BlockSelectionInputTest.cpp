#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"
#include "Scripts/CoreGameplay/Input/BlockSelectionInput.h"

namespace {

using namespace board;

// Writes down what the finger input hands it.
struct RecordingBlock : BaseBlock {
    std::vector<Vec2> moves;
    int stops = 0;
    void Move(Vec2 direction) override {
        moves.push_back(direction);
        BaseBlock::Move(direction);
    }
    void Stop() override {
        ++stops;
        BaseBlock::Stop();
    }
};

class BlockSelectionInputTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        AddCameraAndFingers();
        input = &SceneManager::CreateNode("input").Add<BlockSelectionInput>();
        input->touchInputObject = &fingers->node();
        input->thresholdMove = 3;
        Tiles(-2, 2, -2, 2);
        block = static_cast<RecordingBlock*>(&Block(
            {.faction = Faction::Green, .make = [](Node& node) -> BaseBlock& { return node.Add<RecordingBlock>(); }}));
        EventManager::OnLevelStart += {this, "log", [this] { ++levelStarts; }};
        EventManager::OnBlockSelected += {this, "log", [this](Node* node) { selected.push_back(node); }};
        EventManager::OnBlockDeselected += {this, "log", [this](Faction f) { deselected.push_back(f); }};
        EventManager::OnInputChange += {this, "log", [this](GameEnum::InputMode m) { modes.push_back(m); }};
        Frames();
    }

    void Tap(Vec3 at) {
        Down(at);
        Frames();
        Up();
        Frames();
    }

    BlockSelectionInput* input = nullptr;
    RecordingBlock* block = nullptr;
    int levelStarts = 0;
    std::vector<Node*> selected;
    std::vector<Faction> deselected;
    std::vector<GameEnum::InputMode> modes;
};

TEST_F(BlockSelectionInputTest, AFingerPicksTheBlockAndFeedsItTheMovementFromItsSecondUpdateOn) {
    Down({0, 0, 0});
    Frames();
    EXPECT_EQ(input->SelectedBlock(), block);
    EXPECT_EQ(selected, std::vector<Node*>{&block->node()});
    EXPECT_EQ(levelStarts, 1);
    EXPECT_TRUE(GamePersistentVariable::isLevelDirty);
    EXPECT_TRUE(block->moves.empty()) << "the first update only marks the selection";

    MoveFinger({1, 0, 0});
    Frames();
    ASSERT_EQ(block->moves.size(), 1u);
    EXPECT_NEAR(block->moves[0].x, Pixel({1, 0, 0}).x - Pixel({0, 0, 0}).x, 0.01f) << "since the selection";
    Frames();
    MoveFinger({1.03f, 0, 0});  // under the threshold
    Frames();
    ASSERT_EQ(block->moves.size(), 3u);
    EXPECT_EQ(block->moves[1], Vec2(0)) << "a finger at rest";
    EXPECT_EQ(block->moves[2], Vec2(0)) << "a movement under the threshold";

    Up();
    Frames();
    EXPECT_EQ(block->stops, 1);
    EXPECT_EQ(deselected, std::vector<Faction>{Faction::Green});
    EXPECT_EQ(input->SelectedBlock(), nullptr);

    Tap({0, 0, 0});
    EXPECT_EQ(levelStarts, 1) << "only the first touch of a level starts it";
    EXPECT_EQ(selected.size(), 2u);
}

TEST_F(BlockSelectionInputTest, OnlyTheSelectModeSelectsAndOnlyTheBoostersAnnounceTheirModes) {
    Tap({6, 0, 6});  // nothing there
    EXPECT_TRUE(selected.empty());

    // In the boosters' modes a touch aims them; on no block it does nothing, and the mode stays.
    BoosterUI::enableBreakObjectModeEvent.Invoke();
    Tap({6, 0, 6});
    BoosterUI::enableVacumnModeEvent.Invoke(true);
    Tap({6, 0, 6});
    EXPECT_EQ(input->InputMode(), GameEnum::InputMode::Vacumn);
    GameStateMachine::enableInputEvent.Invoke(false);
    Tap({0, 0, 0});
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(modes, (std::vector{GameEnum::InputMode::BreakObject, GameEnum::InputMode::Vacumn}));

    GameStateMachine::enableInputEvent.Invoke(true);
    EXPECT_EQ(input->InputMode(), GameEnum::InputMode::Select);
    EXPECT_EQ(modes.size(), 2u) << "the state machine's switch is not announced";
    Tap({0, 0, 0});
    EXPECT_EQ(selected.size(), 1u);
}

// While the rocket chooses its target the held block gets no movement and no stop; its release is still heard.
TEST_F(BlockSelectionInputTest, WhileTheRocketChoosesAHeldBlockIsNeitherMovedNorStopped) {
    Down({0, 0, 0});
    Frames();
    EventManager::DoFireShowBlockTargets();
    MoveFinger({2, 0, 0});
    Frames(2);
    Up();
    Frames();
    EXPECT_TRUE(block->moves.empty());
    EXPECT_EQ(block->stops, 0);
    EXPECT_EQ(deselected.size(), 1u);
}

// A level load lets go of everything that could hold the input: a held block, the rocket's choice, a booster that
// switched the fingers off.
TEST_F(BlockSelectionInputTest, ALevelLoadLetsGoOfAHeldBlockAndOfEveryBoostersHold) {
    Down({0, 0, 0});
    Frames();
    ASSERT_EQ(input->SelectedBlock(), block);
    EventManager::DoFireShowBlockTargets();
    EventManager::DoFireProjectileLaunch({0, 0, 0}, {0, 0, 0}, false);
    input->isBeingUsed = true;
    ASSERT_FALSE(fingers->node().ActiveSelf());

    EventManager::DoFireLevelLoaded();
    EXPECT_EQ(input->SelectedBlock(), nullptr);
    EXPECT_TRUE(input->canMove);
    EXPECT_FALSE(input->isBeingUsed);
    EXPECT_TRUE(fingers->node().ActiveSelf());

    Up();
    Frames();
    Down({0, 0, 0});
    Frames();
    EXPECT_EQ(input->SelectedBlock(), block) << "the next touch picks a block again";
}

}  // namespace

// A pull counts the blocks it removes from nothing, whatever an earlier pull on a locked or tied block left counted:
// the metal gates hear one completed exit for an odd count and none for an even one. The input is free again after.
TEST_F(BlockSelectionInputTest, EachMagnetCountsItsOwnPullForTheGates) {
    struct Case {
        int leftOver;    // what an earlier pull left in the count
        int sameColour;  // other blocks of the tapped colour
        int exits;       // completed exits the gates hear from the count
    };
    for (const Case& c : {Case{0, 0, 1}, Case{3, 0, 1}, Case{0, 1, 0}, Case{5, 1, 0}, Case{2, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << "left over " << c.leftOver << ", same colour " << c.sameColour);
        std::vector<BaseBlock*> blocks{&Block({.faction = Faction::Pink, .position = {-2, 0, -2}})};
        for (int i = 0; i < c.sameColour; ++i)
            blocks.push_back(&Block({.faction = Faction::Pink, .position = {2, 0, -2 + 2.f * float(i)}}));
        Frames();
        int exits = 0;
        EventManager::OnBlockExitComplete += {this, "count", [&exits](BaseBlock*) { ++exits; }};
        input->countVacummBlocks = c.leftOver;
        BoosterUI::enableVacumnModeEvent.Invoke(true);
        Tap({-2, 0, -2});
        Seconds(BlockSelectionInput::kParityDelay + 0.6);
        EventManager::OnBlockExitComplete -= HandlerKey(this, "count");
        EXPECT_EQ(exits, c.exits);
        for (BaseBlock* pulled : blocks) EXPECT_TRUE(pulled->blockProperty.IsDone());
        EXPECT_FALSE(input->isBeingUsed) << "the input is held after the pull";
        EXPECT_EQ(input->InputMode(), GameEnum::InputMode::Select);
    }
}
