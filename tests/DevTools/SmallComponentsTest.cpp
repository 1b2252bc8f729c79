/*
 * Checks small components that switch, pick, lay out, move or turn nodes. Each test builds its
 * nodes in the loaded scene, steps game time and compares the state with values worked out by
 * hand. Speeds are per second and frames are a sixtieth of one, so a run of one second gives the
 * speed itself as the distance or angle.
 */
#include "DevTools/Tools/GridGenerator.h"
#include "DevTools/Tools/LifecycleEvents.h"
#include "DevTools/Tools/Motion.h"
#include "DevTools/Tools/RandomObj.h"
#include "DevToolsFixture.h"
#include "Platform/Core/Time.h"
#include "Platform/Services/Device.h"

namespace {

using namespace Kestrun::Tools;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_LT(glm::length(actual - expected), 1e-3f)
        << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(DevToolsTest, LifecycleToolsActWhenEnabledAndDisabled) {
    Node& node = SceneManager::CreateNode("timed");
    // Inactive until the listeners are attached, or the enabling would pass before anyone heard
    // it.
    node.SetActive(false);
    node.Add<DisableAfterTime>().wait = 1;
    std::vector<std::string> heard;
    node.Add<OnEnableEvent>().eventEnable.AddListener([&] { heard.push_back("enabled"); });
    node.Add<OnDisableEvent>().eventDisable.AddListener([&] { heard.push_back("disabled"); });

    node.SetActive(true);
    Run(0.9);
    EXPECT_TRUE(node.ActiveSelf());
    // The two runs make 0.9 s and then 1.1 s, one on each side of the wait of 1 s.
    Run(0.2);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(heard, (std::vector<std::string>{"enabled", "disabled"}));

    Node& awake = SceneManager::CreateNode("awake");
    awake.Add<NeverSleep>();
    EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
    SceneManager::Register("Next", [](Scene&) {});
    Handle<Node> kept(awake);
    SceneManager::Load("Next");
    Frames(2);
    // The component also keeps its node alive through a scene load.
    EXPECT_TRUE(kept);
}

TEST_F(DevToolsTest, RandomObjShowsExactlyOneOfItsObjects) {
    std::vector<int> chosen(3, 0);
    // With 60 draws from three objects each is expected about 20 times, so asking for more than 5
    // leaves chance plenty of room.
    for (int round = 0; round < 60; ++round) {
        Node& holder = SceneManager::CreateNode("holder");
        auto& random = holder.Add<RandomObj>();
        for (int i = 0; i < 3; ++i) random.objs.emplace_back(holder.AddChild("option"));
        Frames(1);
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (holder.Child(i).ActiveSelf()) ++shown, ++chosen[i];
        EXPECT_EQ(shown, 1);
        Destroy(holder);
    }
    for (int count : chosen) EXPECT_GT(count, 5);  // each is drawn now and then
}

TEST_F(DevToolsTest, GridGeneratorLaysOutOneCopyPerCellAndClearsThem) {
    Node& holder = SceneManager::CreateNode("grid");
    holder.SetPosition({100, 0, 0});
    auto& grid = holder.Add<GridGenerator>();
    // An empty builder is enough: the grid still makes a node for each cell.
    grid.gridBlockPrefab = [](Node&) {};
    grid.gridSize = {3, 1, 2};
    grid.gridOffset = {2, 1, 4};
    grid.blockSize = {0.5f, 1, 1};
    grid.GenerateGrid();
    ASSERT_EQ(grid.gridItems.size(), 6u);
    // The last cell is (2, 0, 1); times the offset that is (4, 0, 4), and the holder adds 100 to
    // x. The block size scales the copies and does not change their spacing.
    ExpectNear(grid.gridItems.back()->Position(), {104, 0, 4}, "last cell");
    ExpectNear(grid.gridItems.back()->LocalScale(), {0.5f, 1, 1}, "scale");

    grid.centerPivot = true;
    grid.GenerateGrid();  // the old copies go
    // The old copies leave with this frame; without their removal there would be 12 children.
    Frames(1);
    EXPECT_EQ(holder.ChildCount(), 6);
    // Half of the last cell's (4, 0, 4). Each cell is shifted back by it, so the first lands on
    // (-2, 0, -2).
    ExpectNear(grid.center, {2, 0, 2}, "centre");
    ExpectNear(grid.gridItems.front()->LocalPosition(), {-2, 0, -2}, "first centred cell");
    grid.ClearGrid();
    Frames(1);
    EXPECT_EQ(holder.ChildCount(), 0);
}

TEST_F(DevToolsTest, MotionToolsMoveByTheirSpeedsEachFrame) {
    Node& spinner = SceneManager::CreateNode("spinner");
    spinner.SetEuler({0, 90, 0});
    spinner.Add<RotateObject>().rotationSpeed = {0, 0, 60};
    Node& walker = SceneManager::CreateNode("walker");
    walker.SetEuler({0, 90, 0});
    walker.Add<TranslateObject>().speed = 3;
    Node& center = SceneManager::CreateNode("center");
    Node& orbiter = SceneManager::CreateNode("orbiter");
    orbiter.SetPosition({0, 1, -10});
    auto& orbit = orbiter.Add<RotateCameraAround>();
    orbit.objectLookAt = &center;
    orbit.speed = 90;

    Run(1);
    // About its own forward axis, which the yaw has turned to world x.
    ExpectNear(spinner.Forward(), {1, 0, 0}, "spinner keeps its heading");
    ExpectNear(spinner.Up(), Math::AngleAxis(60, {1, 0, 0}) * Vec3(0, 1, 0), "spinner rolls");
    // The walker moves along its own forward axis, which the yaw of 90 has turned to world x.
    ExpectNear(walker.Position(), {3, 0, 0}, "walker");
    // 90 degrees a second for one second carries (0, 1, -10) to (-10, 1, 0); the height is kept.
    ExpectNear(orbiter.Position(), {-10, 1, 0}, "a quarter turn round the centre");
    ExpectNear(orbiter.Forward(), glm::normalize(Vec3(10, -1, 0)), "facing the centre");
}

TEST_F(DevToolsTest, TargetLookAtTurnsTowardsItsTargetUnlessWithinReach) {
    Node& target = SceneManager::CreateNode("target");
    target.SetPosition({10, 0, 0});
    Node& looker = SceneManager::CreateNode("looker");
    auto& look = looker.Add<TargetLookAt>();
    look.target = &target;
    look.smooth = 1000;  // closes at once
    look.limitDistance = true;
    look.minDistanceToLook = 10;
    Frames(2);
    // The target is exactly 10 away, and a distance equal to the limit still counts as within
    // reach.
    ExpectNear(looker.Forward(), {0, 0, 1}, "within reach: no turn");

    look.minDistanceToLook = 5;
    look.offsetHeight = 10;
    Frames(1);
    // The offset lifts the point looked at from (10, 0, 0) to (10, 10, 0).
    ExpectNear(looker.Forward(), glm::normalize(Vec3(10, 10, 0)), "looks at the raised point");

    look.smooth = 6;  // a tenth of the way in one frame
    target.SetPosition({0, 0, 10});
    const Vec3 before = looker.Forward();
    Frames(1);
    const Vec3 after = looker.Forward();
    EXPECT_GT(glm::dot(after, Vec3(0, 0, 1)), glm::dot(before, Vec3(0, 0, 1)));
    // The goal is now the raised point (0, 10, 10). The heading has to move towards it but not
    // arrive, which a dot product of nearly 1 would show.
    EXPECT_LT(glm::dot(after, glm::normalize(Vec3(0, 1, 1))), 0.99f);
}

}  // namespace
