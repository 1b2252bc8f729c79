#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Scripts/CoreGameplay/Blocks/BlockManager.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {

using namespace board;

class BlockManagerTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        manager = &SceneManager::CreateNode("manager").Add<BlockManager>();
        EventManager::OnSetLevelTotalBlocks += {this, "log", [this](int n) { totals.push_back(n); }};
        EventManager::OnUpdateRemainingBlocks += {this, "log", [this](int n) { remaining.push_back(n); }};
        BlockManager::winLevelEvent += {this, "log", [this] { ++wins; }};
    }

    std::vector<BaseBlock*> PlaceLevel(int count) {
        std::vector<BaseBlock*> blocks;
        for (int i = 0; i < count; ++i) blocks.push_back(&Block({.position = {kTile * float(i), 0, 0}}));
        LevelLoader::sendLevelBaseBlocksDataEvent.Invoke(blocks);
        Frames();
        return blocks;
    }
    // What the end of an exit, a hammer break or a magnet pull does.
    static void Complete(BaseBlock& block) {
        block.node().SetActive(false);
        block.InvokeBlockCompletedEvent();
    }

    BlockManager* manager = nullptr;
    std::vector<int> totals, remaining;
    int wins = 0;
};

TEST_F(BlockManagerTest, EachGoneBlockIsCountedOutATenthOfASecondLaterAndTheLastOneWins) {
    auto blocks = PlaceLevel(5);
    EXPECT_EQ(totals, std::vector<int>{5});
    EXPECT_EQ(remaining, std::vector<int>{5});
    for (int i = 0; i < 3; ++i) {
        Complete(*blocks[i]);
        Seconds(0.05);
        EXPECT_EQ(remaining.size(), size_t(1 + i)) << "not yet";
        Seconds(0.1);
    }
    EXPECT_EQ(remaining, (std::vector<int>{5, 4, 3, 2}));
    Destroy(blocks[3]->node());  // a destroyed block no longer counts
    Complete(*blocks[4]);
    Seconds(0.2);
    EXPECT_EQ(remaining.back(), 0);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(manager->TotalBlocks(), 5);
}

// Blocks pulled by one magnet go in the same frame: each schedules a recount of its own.
TEST_F(BlockManagerTest, CompletionsInOneFrameEachRecountAndEachFindsTheWin) {
    auto blocks = PlaceLevel(3);
    for (BaseBlock* block : blocks) Complete(*block);
    Seconds(0.2);
    EXPECT_EQ(remaining, (std::vector<int>{3, 0, 0, 0}));
    EXPECT_EQ(wins, 3);
}

// A block in its exit slide is still on the board; after a revive the state machine asks for a fresh count, which
// finds the win that came while the level stood lost.
TEST_F(BlockManagerTest, ARecountReportsWhatIsLeftAndWinsOnAnEmptyBoard) {
    auto blocks = PlaceLevel(2);
    manager->Recount();
    EXPECT_EQ(remaining.back(), 2);
    EXPECT_EQ(wins, 0);
    for (BaseBlock* block : blocks) block->node().SetActive(false);
    manager->Recount();
    EXPECT_EQ(remaining.back(), 0);
    EXPECT_EQ(wins, 1);
}

// A rocket may split the block it destroys: the blocks are found afresh, the split one gone and its pieces in.
TEST_F(BlockManagerTest, AfterARocketTheBlocksAreFoundAfreshInTheScenes) {
    auto blocks = PlaceLevel(2);
    blocks[0]->node().SetActive(false);
    Block({.position = {8, 0, 0}});
    Block({.position = {10, 0, 0}});
    EventManager::DoFireBlockDestoyByProjectile(blocks[0]);
    Seconds(0.15);
    EXPECT_EQ(remaining.back(), 3);
    EXPECT_EQ(manager->RemainingBlocks(), 3);
    Seconds(0.1);
    EXPECT_EQ(remaining, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(manager->TotalBlocks(), 2);
}

}  // namespace
