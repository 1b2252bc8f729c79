// The level loader against small templates in the catalogue: which template a level plays, how changes replace
// each other, what a failed load reports, and how a placed level is measured and its gates turned.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kit/Events/LevelEvents.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Board/BoardTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelDataContainer.h"

namespace {

constexpr double kFrame = 1 / 60.0;

void Step(double seconds) {
    // The slack absorbs rounding in the summed frames, so Step(0.45) runs 27 frames and a
    // following Step(0.2) runs 12 more.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
}

// A board tile 2 wide at (x, 0, z).
void Tile(Node& level, float x, float z) {
    Node& tile = level.AddChild("Tile");
    tile.SetLocalPosition({x, 0, z});
    // The cube reaches 1 to each side of its centre, which is why a tile at x = 3 puts the board's
    // edge at 4.
    tile.Add<MeshFilter>(MeshBuilder::Cube(2));
    tile.Add<MeshRenderer>();
    tile.Add<BoardTile>();
}

// Every gate starts at a yaw of 45 and facing Down. No edge gives a yaw of 45, so a gate that was
// left alone can be told from one turned to Down, whose yaw becomes 0.
BaseBarricade& Gate(Node& level, Vec3 position) {
    Node& gate = level.AddChild("Gate");
    gate.SetLocalPosition(position);
    gate.SetLocalEuler({0, 45, 0});
    auto& barricade = gate.Add<BaseBarricade>();
    barricade.barricadeProperty.direction = Direction::Down;
    return barricade;
}

// Tiles over x from -3 to 3 and z from -5 to 5: the board's edges lie at x = +-4 and z = +-6.
void Board(Node& level) {
    for (int x = -3; x <= 3; x += 2)
        for (int z = -5; z <= 5; z += 2) Tile(level, float(x), float(z));
}

// Plays the loader in an empty scene against three catalogue templates with the same board, so
// tests tell levels apart by node name. The saved level, the level data and the caught errors live
// in the fixture, and the loader holds plain pointers to the first two.
class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetDataFolder(data.Path());
        Tween::Install();
        SceneManager::Register("Game", [](Scene&) {});
        SceneManager::Load("Game");
        Engine::Step(kFrame);
        levels.maxLevel = 3;
        // With 3 levels looping from 2, level 4 plays template 2 and level 5 plays template 3.
        levels.loopStartLevel = 2;
        currentLevel.saveKey = "Current Level";
        for (int n = 1; n <= 3; ++n) Catalogue::Register(fmt::format("Level {}", n), Board);
        // The sink captures this fixture and keeps error lines alone, so a test can count failures
        // without other log output getting in the way.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
        Log::SetQuiet(true);
    }
    void TearDown() override {
        // Taken off first, because the sink writes into errors, which is gone once the fixture is
        // destroyed.
        Log::SetSink({});
        Engine::Reset();
    }

    LevelLoader& Loader() {
        Node& node = SceneManager::Instantiate(
            [this](Node& root) {
                // The pointers are set inside the builder, so they are in place before a test
                // steps the first frame.
                auto& loader = root.Add<LevelLoader>();
                loader.currentLevel = &currentLevel;
                loader.levelDataContainer = &levels;
            },
            nullptr, "LevelLoader");
        return *node.Get<LevelLoader>();
    }
    static std::vector<std::string> Placed(const LevelLoader& loader) {
        std::vector<std::string> names;
        for (const auto& child : loader.node().Children())
            if (!child->IsDestroying()) names.push_back(child->Name());
        return names;
    }

    TempFolder data;
    IntVariable currentLevel;
    LevelDataContainer levels;
    std::vector<std::string> errors;
};

}  // namespace

TEST(LevelLoaderMapping, LevelsPastTheLastLoopOverTheirRange) {
    struct Case {
        int level, maxLevel, loopStart, expected;
    };
    // Looping from 20 to 100 gives 81 templates: level 101 starts again at 20, 181 is 80 further
    // on at 100, and 182 wraps to 20. Level 0 comes back unchanged, so raising it to the first
    // level is not this function's work. A loop that starts at the last level, 5 of 5, repeats
    // that one template.
    for (const Case& c : std::vector<Case>{{100, 100, 20, 100},
                                           {101, 100, 20, 20},
                                           {181, 100, 20, 100},
                                           {182, 100, 20, 20},
                                           {1, 100, 20, 1},
                                           {0, 100, 20, 0},
                                           {6, 5, 1, 1},
                                           {7, 5, 5, 5}})
        EXPECT_EQ(LevelLoader::TemplateNumber(c.level, c.maxLevel, c.loopStart), c.expected)
            << c.level << " of " << c.maxLevel << " looping from " << c.loopStart;
    // The two values lie on different slopes: 4 * 0.6 + 50 = 52.4, and 12 * 1.5 + 50 = 68. The
    // gentler slope would give 57.2 at 12, so 12 already belongs to the steeper one.
    EXPECT_FLOAT_EQ(LevelLoader::FieldOfViewFor(4), 52.4f);
    EXPECT_FLOAT_EQ(LevelLoader::FieldOfViewFor(12), 68);
}

TEST_F(LevelLoaderTest, StartsOnTheSavedLevelAndRaisesTheLifeCycleInOrder) {
    currentLevel.value = 2;
    currentLevel.Save();
    std::vector<std::string> order;
    Tracked listener;
    LevelLoader::startLevelEvent += {&listener, "probe", [&] { order.push_back("start"); }};
    EventManager::OnLevelLoaded += {&listener, "probe", [&] { order.push_back("loaded"); }};
    LevelLoader::sendLevelBaseBlocksDataEvent +=
        {&listener, "probe", [&](const std::vector<BaseBlock*>&) { order.push_back("blocks"); }};
    LevelLoader::showSceneTransitionEvent += {&listener, "probe", [&] { order.push_back("transition"); }};
    currentLevel.value = 0;  // the loader reads the saved value, not what the asset holds
    LevelLoader& loader = Loader();
    Step(0.45);
    EXPECT_TRUE(Placed(loader).empty());  // half a second passes before anything changes
    Step(0.2);
    EXPECT_EQ(Placed(loader), std::vector<std::string>{"Level 2"});
    // Comparing the whole list checks that each event came once as well as in this order.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "loaded", "blocks", "transition"}));
}

TEST_F(LevelLoaderTest, ASavedLevelBelowTheFirstPlaysAndSavesTheFirst) {
    currentLevel.value = -5;
    currentLevel.Save();
    LevelLoader& loader = Loader();
    Step(1);
    EXPECT_EQ(Placed(loader), std::vector<std::string>{"Level 1"});
    // Reads the value back from storage, so the 1 is known to have been saved and not just held in
    // memory.
    currentLevel.Load();
    EXPECT_EQ(currentLevel.Value(), 1);
}

TEST_F(LevelLoaderTest, TheLastOfOverlappingChangesIsTheOneLevelOnTheBoard) {
    LevelLoader& loader = Loader();
    Step(1);
    ASSERT_EQ(Placed(loader), std::vector<std::string>{"Level 1"});
    loader.GoLevel(2);
    Step(0.2);
    // Comes 0.2 s into the half-second wait of the change to level 2, so that change is overtaken
    // before it touches the board.
    loader.GoLevel(3);
    Step(1);
    EXPECT_EQ(Placed(loader), std::vector<std::string>{"Level 3"});
    // A change already past its wait is overtaken too: its template is dropped when it arrives.
    loader.GoLevel(2);
    Step(0.5);
    loader.GoLevel(1);
    Step(1);
    EXPECT_EQ(Placed(loader), std::vector<std::string>{"Level 1"});
    EXPECT_EQ(currentLevel.Value(), 1);
}

TEST_F(LevelLoaderTest, ALevelThatCannotLoadSaysWhichAndWhy) {
    // Makes this one template fail with the given text, which the logged error has to carry along
    // with the template's name.
    Catalogue::Refuse("Level 2", "Levels/002.json: blocks[0].colour: \"Mauve\" is not a colour");
    int loaded = 0;
    Tracked listener;
    EventManager::OnLevelLoaded += {&listener, "probe", [&] { ++loaded; }};
    LevelLoader& loader = Loader();
    Step(1);
    loader.GoLevel(2);
    Step(1);
    // The old level is taken away even though nothing replaces it: a failed load leaves the board
    // empty.
    EXPECT_TRUE(Placed(loader).empty());
    // The one event is from level 1; a failed load must not announce a level.
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Level 2"), std::string::npos);
    EXPECT_NE(errors[0].find("Levels/002.json: blocks[0].colour"), std::string::npos);
    // The saved level is the one asked for, whether or not it loaded; the loop maps past the last level.
    EXPECT_EQ(currentLevel.Value(), 2);
    loader.GoLevel(5);  // past maxLevel 3, looping from 2: template 3
    Step(1);
    EXPECT_EQ(Placed(loader), std::vector<std::string>{"Level 3"});
}

TEST_F(LevelLoaderTest, MeasuresTheBoardTurnsItsGatesAndFramesIt) {
    std::vector<float> bounds;
    float fieldOfView = 0;
    Tracked listener;
    LevelLoader::updateBoundEvent += {&listener, "probe", [&](float r, float l, float t, float b) {
                                          bounds = {r, l, t, b};
                                      }};
    LevelLoader::setLevelCameraOrthographicSize += {&listener, "probe", [&](float fov) { fieldOfView = fov; }};
    Node& level = SceneManager::CreateNode("Level 9");
    Board(level);
    // This gate lies on the left and the top edge at once, and the left one decides its side.
    BaseBarricade& corner = Gate(level, {-4, 0, 6});
    // Half a unit beyond the right edge at 4, to show that a gate need not sit exactly on the edge
    // to be turned to it.
    BaseBarricade& right = Gate(level, {4.5f, 0, 1});
    BaseBarricade& bottom = Gate(level, {0, 0, -6});
    // Touches no edge, so it must keep both its direction and its yaw.
    BaseBarricade& inside = Gate(level, {0, 0, 0});
    Engine::Step(kFrame);
    // Called directly on a hand-built node, so neither a loader nor the catalogue takes part in
    // the measuring.
    LevelLoader::ManageBaseBlocks(level);
    EXPECT_EQ(bounds, (std::vector<float>{4, -4, 6, -6}));
    // The right edge of 4 gives 4 * 0.6 + 50.
    EXPECT_FLOAT_EQ(fieldOfView, 52.4f);
    struct Expected {
        BaseBarricade* gate;
        Direction side;
        float yaw;
    };
    for (const auto& [gate, side, yaw] : std::vector<Expected>{{&corner, Direction::Left, 90},
                                                               {&right, Direction::Right, 270},
                                                               {&bottom, Direction::Down, 0},
                                                               {&inside, Direction::Down, 45}}) {
        EXPECT_EQ(gate->Direction(), side) << gate->node().Position().x << "," << gate->node().Position().z;
        EXPECT_NEAR(gate->node().Euler().y, yaw, 1e-3f);
    }
}

TEST_F(LevelLoaderTest, ABoardWhollyLeftOfTheOriginStillReachesIt) {
    std::vector<float> bounds;
    Tracked listener;
    LevelLoader::updateBoundEvent += {&listener, "probe", [&](float r, float l, float t, float b) {
                                          bounds = {r, l, t, b};
                                      }};
    Node& level = SceneManager::CreateNode("Level");
    Tile(level, -7, -3);
    Tile(level, -5, -3);
    Engine::Step(kFrame);
    LevelLoader::ManageBaseBlocks(level);
    // The tiles themselves cover x from -8 to -4 and z from -4 to -2. Right and top still come out
    // as 1, half a tile past the origin, while left and bottom are the tiles' true edges.
    EXPECT_EQ(bounds, (std::vector<float>{1, -8, 1, -4}));
}
