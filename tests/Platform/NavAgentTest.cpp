#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Navigation/NavAgent.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace {

class NavAgentTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }

    NavAgent& MakeAgent(Vec3 at) {
        Node& node = SceneManager::CreateNode("Walker");
        node.SetPosition(at);
        auto& agent = node.Add<NavAgent>();
        agent.speed = 2;
        return agent;
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

// The way is laid out at the next update; from then the agent walks the straight ground line at its speed, keeping
// its height, and lands on the destination.
TEST_F(NavAgentTest, WalksStraightOverTheGroundAtItsSpeed) {
    NavAgent& agent = MakeAgent({0, 1, 0});
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    agent.SetDestination({6, 5, 8});  // 10 away over the ground
    EXPECT_TRUE(agent.PathPending());
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));
    ExpectNear(agent.node().Position(), {0, 1, 0});

    Engine::Step(0.5);
    EXPECT_FALSE(agent.PathPending());
    ExpectNear(agent.node().Position(), {0.6f, 1, 0.8f});
    EXPECT_NEAR(agent.RemainingDistance(), 9, 1e-4f);
    for (int i = 0; i < 12; ++i) Engine::Step(0.5);
    ExpectNear(agent.node().Position(), {6, 1, 8});
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Destination(), Vec3(6, 5, 8));
}

// It stops its stopping distance short; a new destination sends it on, and dropping the path or disabling the agent
// keeps it where it is.
TEST_F(NavAgentTest, StopsShortByItsStoppingDistanceAndStaysWhenToldTo) {
    NavAgent& agent = MakeAgent({0, 0, 0});
    agent.stoppingDistance = 3;
    agent.SetDestination({0, 0, 10});
    for (int i = 0; i < 10; ++i) Engine::Step(0.5);
    ExpectNear(agent.node().Position(), {0, 0, 7});
    EXPECT_NEAR(agent.RemainingDistance(), 3, 1e-4f);

    agent.SetDestination({-10, 0, 7});
    Engine::Step(0.5);
    ExpectNear(agent.node().Position(), {-1, 0, 7});
    agent.SetEnabled(false);
    Engine::Step(0.5);
    ExpectNear(agent.node().Position(), {-1, 0, 7});
    agent.SetEnabled(true);
    agent.ResetPath();
    Engine::Step(0.5);
    ExpectNear(agent.node().Position(), {-1, 0, 7});
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Destination(), agent.node().Position());
}

}  // namespace
