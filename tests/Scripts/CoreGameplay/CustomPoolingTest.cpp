/*
 * Checks that a single spawner hands out booster models and takes them back for reuse, through
 * static calls that find the spawner by themselves.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammer.h"
#include "Scripts/CoreGameplay/Booster/BoosterVacumn.h"
#include "Scripts/CoreGameplay/Input/CustomPooling.h"

namespace {

using namespace board;

class CustomPoolingTest : public BoardFixture {
protected:
    static CustomPooling& Spawner() {
        CustomPooling* pooling = nullptr;
        SceneManager::Instantiate([&](Node& root) {
            pooling = &root.Add<CustomPooling>();
            // The prefabs are set while the node is still being built, so the spawner has them
            // before its first frame.
            pooling->hammerPrefab = [](Node& model) { model.Add<BoosterHammer>(); };
            pooling->vacumnPrefab = [](Node& model) { model.Add<BoosterVacumn>(); };
        });
        return *pooling;
    }
};

TEST_F(CustomPoolingTest, TheFirstSpawnerServesAndTakesModelsBackAfterTheirAnimation) {
    EXPECT_EQ(CustomPooling::SpawnHammer(), nullptr) << "no spawner yet";
    CustomPooling& first = Spawner();
    // Held by handle, because this spawner is expected to destroy itself within the next frames.
    Handle<Node> second(Spawner().node());
    Frames();
    EXPECT_EQ(CustomPooling::Instance(), &first);
    EXPECT_FALSE(second) << "a second spawner removes itself";

    BoosterHammer* hammer = CustomPooling::SpawnHammer();
    ASSERT_NE(hammer, nullptr);
    EXPECT_TRUE(hammer->node().ActiveInHierarchy());
    ASSERT_NE(CustomPooling::SpawnVacumn(), nullptr);
    CustomPooling::Despawn(*hammer);
    // A despawned model stays active until 3 s have passed: still on at 2.9 s, off at 3.1 s.
    Seconds(2.9);
    EXPECT_TRUE(hammer->node().ActiveSelf()) << "still playing";
    Seconds(0.2);
    EXPECT_FALSE(hammer->node().ActiveSelf());
    EXPECT_EQ(CustomPooling::SpawnHammer(), hammer) << "reused";
}

}  // namespace
