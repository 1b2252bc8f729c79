// The rocket's parts on their own: the shape catalogue held to the shipped levels, the turn of offsets, the flight's
// waypoints and the loadout's choice of targets.

#include <gtest/gtest.h>

#include <set>

#include "Content/Levels/LevelFile.h"
#include "Features/Rocket/BlockProjectile.h"
#include "Features/Rocket/BlockShapes.h"
#include "Features/Rocket/BlockSplit.h"
#include "Features/Rocket/BlockSplitProjectileController.h"
#include "Features/Rocket/BlockTile.h"
#include "Kit/Configurations/DataAssets.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"

namespace {

/// The log lines of one level written while it lives.
class LogLines {
public:
    // The sink captures `this`, so the object must stay where it was made until its destructor
    // runs. Lines of any other level are dropped, so a test sees just the level it asked for.
    explicit LogLines(Log::Level level) : _level(level) {
        Log::SetSink([this](Log::Level at, std::string_view line) {
            if (at == _level) lines.emplace_back(line);
        });
    }
    // Clears the sink before `lines` goes, or a later log line would be written into a dead
    // object. It does not put an earlier sink back, so keep one of these alive at a time.
    ~LogLines() { Log::SetSink(nullptr); }
    std::vector<std::string> lines;

private:
    Log::Level _level;
};

// Level rows count downwards while grid offsets go negative downwards, so the row changes sign:
// column 2, row 3 becomes {2, -3}. Nothing is shifted to an origin here; a block keeps its place
// on the board.
std::vector<GridOffset> GameCells(const std::vector<LevelCell>& cells) {
    std::vector<GridOffset> grid;
    for (const LevelCell& cell : cells) grid.push_back({cell.column, -cell.row});
    return grid;
}

TEST(BlockShapesTest, TheCatalogueHoldsEveryPieceOfEveryShippedBlock) {
    Assets::SetRoots(Assets::DefaultRoot("tests"));
    // Must stand before the catalogue is fetched, so that errors logged while it loads are caught.
    LogLines errors(Log::Level::Error);
    BlockShapes& catalogue = DataAssets::Get<BlockShapes>(BlockShapes::kResource);
    EXPECT_EQ(errors.lines, std::vector<std::string>{});
    std::vector<std::vector<GridOffset>> shipped;
    // Levels are taken from number 1 up to the first one missing, so a gap in the numbering would
    // leave the later levels unchecked.
    for (int number = 1; Assets::Exists(LevelFilePath(number)); ++number) {
        const auto level = LoadLevelFile(LevelFilePath(number));
        ASSERT_TRUE(level) << LevelFilePath(number);
        for (const LevelBlock& block : level->blocks) shipped.push_back(GameCells(block.cells));
    }
    // With no level found, for instance under a wrong asset root, the loop below would have
    // nothing to check and the test would pass empty.
    ASSERT_FALSE(shipped.empty());
    for (const auto& piece : ShapeGeometry::EveryPiece(shipped)) {
        const bool found = std::any_of(catalogue.shapeList.begin(), catalogue.shapeList.end(),
                                       [&](const ShapeData& shape) { return shape.MatchOffsets(piece); });
        std::string cells;
        for (const GridOffset& cell : piece) cells += fmt::format("[{}, {}] ", cell.x, cell.y);
        EXPECT_TRUE(found) << "no shape for the piece " << cells << "(run tools/block_shapes.py)";
    }
}

TEST(BlockShapesTest, PiecesComeApartBySidesInEveryOrientation) {
    // A plus loses its middle: four single cells, none touching another but by a corner.
    const std::vector<GridOffset> plus{{1, 0}, {0, -1}, {1, -1}, {2, -1}, {1, -2}};
    // The second argument is an index into the cells: 2 is {1, -1}, the middle. Index 0 is the tip
    // {1, 0}, and without it the other four still join through the middle as one piece.
    EXPECT_EQ(ShapeGeometry::PiecesWithout(plus, 2).size(), 4u);
    EXPECT_EQ(ShapeGeometry::PiecesWithout(plus, 0).size(), 1u);
    // An L of three has four forms, a bar two, a square one; mirrors add none of their own to these.
    EXPECT_EQ(ShapeGeometry::Orientations({{0, 0}, {0, -1}, {1, -1}}).size(), 4u);
    // A half turn lays the bar on itself, so just the flat and the upright form count.
    EXPECT_EQ(ShapeGeometry::Orientations({{0, 0}, {1, 0}, {2, 0}}).size(), 2u);
    EXPECT_EQ(ShapeGeometry::Orientations({{0, 0}, {1, 0}, {0, -1}, {1, -1}}).size(), 1u);
    // Every piece of a T, and of those pieces: the bars of two and three, the Ls, the single cell.
    const auto pieces = ShapeGeometry::EveryPiece({{{0, 0}, {1, 0}, {2, 0}, {1, -1}}});
    std::multiset<size_t> sizes;
    for (const auto& piece : pieces) sizes.insert(piece.size());
    // Counted with their orientations: one single cell, two bars of two, then two bars of three
    // and four Ls, which makes six threes. The T itself, of four cells, is absent because a piece
    // has always lost at least one cell. A multiset keeps repeats, so a piece listed twice would
    // fail here.
    EXPECT_EQ(sizes, (std::multiset<size_t>{1, 2, 2, 3, 3, 3, 3, 3, 3}));
}

TEST(BlockShapesTest, AFaultyCatalogueIsReportedByFileAndField) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The first fault alone is compared, so the order of the checks matters: the shape with a gap
    // also has a zero offset that is not the middle of its three-wide box, yet "is in pieces" must
    // come first.
    const Case cases[] = {
        {R"([{"shapeId": "a", "localTileOffsets": [[0, 0], [2, 0]], "positionOffset": [0, 0, 0]}])", "is in pieces"},
        {R"([{"shapeId": "a", "localTileOffsets": [[0, 0], [0, 1]], "positionOffset": [0, 0, 0]}])",
         "must start at [0, 0]"},
        {R"([{"shapeId": "a", "localTileOffsets": [[0, 0], [0, -1], [1, -1]], "positionOffset": [0, 0, 0]}])",
         "the middle of the shape's box"},
        {R"([{"shapeId": "a", "localTileOffsets": [[0, 0], [1, 0]]}, {"shapeId": "b", "localTileOffsets": [[0, 0], [1, 0]]}])",
         "given earlier"},
        {R"([{"shapeId": "a", "localTileOffsets": [[0, 0, 1]]}])", "two whole numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DataDocument document = DataDocument::Parse(std::string(R"({"shapes": )") + c.text + "}", "Shapes.json");
        BlockShapes shapes;
        // Reading and CheckLoaded report into the same document. Malformed values show up in the
        // reading, while the rules on a whole shape or between shapes need the filled list.
        ReadData(document.Root(), shapes);
        shapes.CheckLoaded(document.Root());
        ASSERT_FALSE(document.Faults().empty());
        EXPECT_NE(document.Faults().front().find(c.fault), std::string::npos) << document.Faults().front();
        EXPECT_NE(document.Faults().front().find("shapes["), std::string::npos) << "names the entry";
    }
}

TEST(BlockSplitTest, OffsetsTurnBackByQuarterTurnsOnly) {
    struct Case {
        float angle;
        GridOffset expected;
    };
    // A quarter turn back takes {x, y} to {y, -x}, so {2, -1} becomes {-1, -2} at 90. Angles wrap,
    // so -90 equals 270 and 450 equals 90.
    const GridOffset offset{2, -1};
    for (const Case& c : {Case{0, {2, -1}}, Case{90, {-1, -2}}, Case{180, {-2, 1}}, Case{270, {1, 2}},
                          Case{-90, {1, 2}}, Case{450, {-1, -2}}, Case{89.6f, {-1, -2}}, Case{45, {2, -1}}}) {
        SCOPED_TRACE(c.angle);
        LogLines warnings(Log::Level::Warning);
        EXPECT_EQ(BlockSplit::RotateOffsetInverse(offset, c.angle), c.expected);
        // 89.6 counts as 90 without a warning; 45 is no quarter turn, so the offset comes back
        // unchanged with one warning.
        EXPECT_EQ(warnings.lines.size(), c.angle == 45 ? 1u : 0u);
    }
}

TEST(BlockProjectileTest, TheFlightSwervesAwayFromItsTurnAndArcsOverTheMiddle) {
    const Vec3 start(0, 10, -20), forward(0, 0, 1), right(1, 0, 0);
    struct Case {
        const char* name;
        Vec3 target;
        float swerveX;
    };
    // The swerve is against the side of the target and grows with the angle from forward: 45
    // degrees gives half of 2, 90 the whole, and a target further behind gets no more than that.
    for (const Case& c : {Case{"straight ahead", {0, 10, 0}, 0}, Case{"fully to the right", {20, 10, -20}, -2},
                          Case{"behind to the left", {-5, 10, -30}, 2}, Case{"half right", {20, 10, 0}, -1}}) {
        SCOPED_TRACE(c.name);
        const auto points = BlockProjectile::FlightWaypoints(start, forward, right, c.target, 2, 0.5f);
        EXPECT_NEAR(points[0].x, c.swerveX, 1e-4f);
        EXPECT_EQ(points[0].y, start.y);
        const float distance = glm::length(c.target - start);
        const Vec3 middle = (points[0] + c.target) * 0.5f;
        // The middle lies between the swerved first point and the target, raised by half the
        // straight distance. Straight ahead that is 20 long, so the rise is 10, from height 10 to
        // 20.
        EXPECT_NEAR(glm::length(points[1] - (middle + Vec3(0, distance * 0.5f, 0))), 0, 1e-4f);
        EXPECT_EQ(points[2], c.target);
    }
    // A target on the start itself: no direction, no swerve.
    EXPECT_EQ(BlockProjectile::FlightWaypoints(start, forward, right, start, 2, 0.5f)[0], start);
}

class LoadoutTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("Game", [](Scene&) {});
        SceneManager::Load("Game");
        Engine::Step(1 / 60.0);
    }
    void TearDown() override { Engine::Reset(); }

    /// A block of `cells` marks; with an inner block of as many when `inner`.
    std::vector<BlockTile*> Block(int cells, bool inner = false) {
        Node& node = SceneManager::CreateNode("block");
        node.Add<BaseBlock>();
        std::vector<BlockTile*> tiles;
        Node* holder = &node;
        if (inner) {
            Node& in = node.AddChild("inner");
            // The inner block has its own BaseBlock, so a search upwards from its marks meets that
            // one before the outer block.
            in.Add<BaseBlock>();
            for (int i = 0; i < cells; ++i) innerTiles.push_back(&in.AddChild("mark").Add<BlockTile>());
        }
        for (int i = 0; i < cells; ++i) tiles.push_back(&holder->AddChild("mark").Add<BlockTile>());
        return tiles;
    }
    std::vector<BlockTile*> innerTiles;
};

TEST_F(LoadoutTargetsTest, EachRocketTakesADifferentBlockAndNoInnerOne) {
    std::vector<BlockTile*> units = Block(3, true);
    const auto second = Block(2);
    units.insert(units.end(), second.begin(), second.end());
    // The inner marks are offered on purpose: eight marks in all, but just two blocks that may be
    // hit.
    units.insert(units.end(), innerTiles.begin(), innerTiles.end());
    // One call could pass by luck if the choice varies, so it is repeated.
    for (int round = 0; round < 20; ++round) {
        const auto shots = BlockSplitProjectileController::ChooseLoadoutTargets(units, 3, false, false);
        ASSERT_EQ(shots.size(), 2u) << "a third rocket finds no block left";
        std::set<const BaseBlock*> blocks;
        for (const auto& shot : shots) {
            const BaseBlock* block = shot.tile->node().GetInParent<BaseBlock>();
            EXPECT_FALSE(block->node().Parent()) << "not an inner block";
            blocks.insert(block);
            EXPECT_EQ(shot.start, BlockSplitProjectileController::kLoadoutSource);
        }
        // The set drops repeats, so two entries for two shots means two different blocks.
        EXPECT_EQ(blocks.size(), 2u);
    }
}

TEST_F(LoadoutTargetsTest, TheLastRocketOfALoadoutStartsAside) {
    // Three blocks of one cell each, enough for all three rockets, so the last shot is there to be
    // checked.
    std::vector<BlockTile*> units = Block(1);
    for (int i = 0; i < 2; ++i) {
        const auto more = Block(1);
        units.insert(units.end(), more.begin(), more.end());
    }
    struct Case {
        bool rockets, time;
        Vec3 last;
    };
    // The time flag alone moves nothing; it matters only together with the rockets flag, which
    // sets the last start aside.
    for (const Case& c : {Case{false, true, BlockSplitProjectileController::kLoadoutSource},
                          Case{true, false, BlockSplitProjectileController::kLoadoutLastSource},
                          Case{true, true, BlockSplitProjectileController::kLoadoutLastSourceWithTime}}) {
        const auto shots = BlockSplitProjectileController::ChooseLoadoutTargets(units, 3, c.rockets, c.time);
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_EQ(shots[0].start, BlockSplitProjectileController::kLoadoutSource);
        EXPECT_EQ(shots[1].start, BlockSplitProjectileController::kLoadoutSource);
        EXPECT_EQ(shots[2].start, c.last);
    }
}

}  // namespace
