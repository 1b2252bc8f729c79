/*
 * Builds small scene nodes by hand, puts a visual component on each, and reads back the material
 * property values that the renderer ends up holding. Time moves only when a test steps it: tweens
 * through Tween::StepAll, the scene through Engine::Step, so each wait and fade can be checked
 * just before and just after its end. The fixture makes blocks and a free function makes gates,
 * both with fresh materials. A visual's own property block shows what it has prepared, while the
 * renderer's copy shows what has been applied to drawing, and some tests depend on that
 * difference.
 */
#include <gtest/gtest.h>

#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshBuilder.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshOutline.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Visuals/ArrowMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/BarricadeFaction.h"
#include "Scripts/CoreGameplay/Visuals/BarricadeMaterialsContainer.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/BlockMaterialsContainer.h"
#include "Scripts/CoreGameplay/Visuals/BoardMarkers.h"
#include "Scripts/CoreGameplay/Visuals/BoardTileMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/RopeMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/ScissorsMaterialPropertyBlock.h"
#include "Scripts/Utility/FactionUtility.h"

namespace {

using GameEnum::GameFaction;

class ColourVisualsTest : public ::testing::Test {
protected:
    // The tile test expects exactly one tween from a static count, so nothing may be left running
    // by the test before it.
    void TearDown() override { Engine::Reset(); }

    /// A block model two cells by one (2 x 1 x 0.7 in its own units), lying flat, with its visual.
    BlockMaterialPropertyBlock& Block(Vec3 euler = {90, 0, 0}) {
        // The model is pitched by 90 degrees by default, so its own y lies along the board's z;
        // the clip tests below rely on this.
        Node& node = SceneManager::CreateNode("Block");
        node.SetEuler(euler);
        node.Add<MeshFilter>(MeshBuilder::RoundedBox({2, 1, 0.7f}, 0.1f));
        node.Add<MeshRenderer>(Material::Create());
        // The outline starts switched off, so a test that finds it on knows that the visual did
        // it.
        node.Add<MeshOutline>().SetEnabled(false);
        return node.Add<BlockMaterialPropertyBlock>();
    }

    // Reads what the renderer holds, not what the visual has written in its own block; the two can
    // differ until the visual applies its values.
    static MaterialPropertyBlock Applied(const MeshRenderer& renderer) {
        MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        return block;
    }
};

// A block turned a quarter about the vertical keeps its marks upright by turning its picture back.
TEST_F(ColourVisualsTest, BlockTurnedAQuarterTurnsItsPictureBack) {
    // With no turn about the vertical there is nothing to undo, so the picture's rotation is 0; a
    // turn of 90 below must give -90.
    EXPECT_FLOAT_EQ(Applied(*Block().node().Get<MeshRenderer>()).GetFloat("_Rotation"), 0);
    auto& turned = Block({90, 90, 0});
    EXPECT_NEAR(Applied(*turned.node().Get<MeshRenderer>()).GetFloat("_Rotation"), -90, 1e-3f);
}

// Leaving to the right: the clip runs along the model's x with weight -1 across its width, waits 0.1 s, takes
// 0.5 s, and the block is gone exactly when it ends.
TEST_F(ColourVisualsTest, BlockLeavingRightClipsAlongXAfterAWaitThenGoes) {
    auto& visual = Block();
    const MeshRenderer& renderer = *visual.node().Get<MeshRenderer>();
    visual.Disintegrate(Direction::Right);
    // This is the visual's own block, filled as soon as the block starts to leave; the renderer's
    // copy is checked separately as time passes.
    const MaterialPropertyBlock& written = visual.PropertyBlock();
    EXPECT_EQ(written.GetFloat("_WeightClipX"), -1);
    EXPECT_FALSE(written.HasProperty("_WeightClipZ"));
    // The model is 2 wide and centred on its origin, so its own x runs from -1 to 1.
    EXPECT_NEAR(written.GetFloat("_MinPositionX"), -1, 1e-4f);
    EXPECT_NEAR(written.GetFloat("_MaxPositionX"), 1, 1e-4f);

    // At 0.09 s the 0.1 s wait is not over, so nothing is clipped yet.
    Tween::StepAll(0.09f);
    EXPECT_EQ(Applied(renderer).GetFloat("_ClipValue"), 0);
    // 0.09 + 0.26 = 0.35 s, which is the 0.1 s wait plus half of the 0.5 s clip; an out-quad ease
    // gives 1 - 0.5 * 0.5 = 0.75 there.
    Tween::StepAll(0.26f);  // halfway through the clip
    const float half = Applied(renderer).GetFloat("_ClipValue");
    EXPECT_GT(half, 0.5f);  // out-quad: more than half gone at half time
    EXPECT_LT(half, 1);
    EXPECT_TRUE(visual.node().ActiveSelf());
    Tween::StepAll(0.24f);  // 0.59 s
    EXPECT_TRUE(visual.node().ActiveSelf());
    // The total is now 0.61 s, just past the end at 0.6 s, so the clip value is full and the node
    // is switched off.
    Tween::StepAll(0.02f);
    EXPECT_EQ(Applied(renderer).GetFloat("_ClipValue"), 1);
    EXPECT_FALSE(visual.node().ActiveSelf());
}

// On a block lying flat, leaving along the board's z means clipping along the model's own y. The
// weight for that axis carries Z in its name while the limits carry Y, so the two names must not
// be evened up on one side only.
TEST_F(ColourVisualsTest, BlockLeavingUpOrDownClipsAlongItsOwnY) {
    struct Case {
        Direction direction;
        float weight;
    };
    // Up shares the weight -1 with Right, and Down and Left take 1; Left is here to cover the
    // other sign along x.
    for (const Case c : {Case{Direction::Up, -1}, Case{Direction::Down, 1}, Case{Direction::Left, 1}}) {
        auto& visual = Block();
        visual.Disintegrate(c.direction);
        const bool alongZ = c.direction == Direction::Up || c.direction == Direction::Down;
        EXPECT_EQ(visual.PropertyBlock().GetFloat(alongZ ? "_WeightClipZ" : "_WeightClipX"), c.weight);
        // Half of the 2 x 1 model: 0.5 along y and 1 along x.
        EXPECT_NEAR(visual.PropertyBlock().GetFloat(alongZ ? "_MaxPositionY" : "_MaxPositionX"), alongZ ? 0.5f : 1,
                    1e-4f);
    }
}

// The board's bounds reach a block's shader only with the clip-away; an arrow's at once.
TEST_F(ColourVisualsTest, BoundsReachABlockWithItsClipAndAnArrowAtOnce) {
    auto& visual = Block();
    Node& arrowNode = SceneManager::CreateNode("Arrow");
    arrowNode.Add<MeshFilter>(MeshBuilder::Quad());
    auto& arrowRenderer = arrowNode.Add<MeshRenderer>(Material::Create());
    arrowNode.Add<ArrowMaterialPropertyBlock>();
    // Both visuals must exist before the event goes out, as it is sent once. Of its numbers, the
    // first is read back as the right bound, the third as the top and the fourth as the bottom.
    LevelLoader::updateBoundEvent.Invoke(5, -5, 6, -6);
    const MeshRenderer& renderer = *visual.node().Get<MeshRenderer>();
    EXPECT_FALSE(Applied(renderer).HasProperty("_BoundRight"));
    EXPECT_EQ(Applied(arrowRenderer).GetFloat("_BoundTop"), 6);
    visual.Disintegrate(Direction::Left);
    // 0.2 s is past the 0.1 s wait, so the clip is running and has brought the stored bounds to
    // the renderer.
    Tween::StepAll(0.2f);
    EXPECT_EQ(Applied(renderer).GetFloat("_BoundRight"), 5);
    EXPECT_EQ(Applied(renderer).GetFloat("_BoundBottom"), -6);
}

// The faction's number is the index into the container's materials, so their order must follow the
// enum.
TEST_F(ColourVisualsTest, BlockTakesItsColoursMaterialAndShowsItsOutlineWhileHeld) {
    auto materials = std::make_shared<BlockMaterialsContainer>();
    // One separate material for each value up to Turquoise, so that a wrong index would give a
    // different pointer and fail the comparison.
    for (int f = 0; f <= int(GameFaction::Turquoise); ++f) materials->blockMaterials.push_back(Material::Create());
    auto& visual = Block();
    // The container has to be in place before the faction is set, since that call picks the
    // material.
    visual.blockMaterialsContainer = materials;
    visual.SetFaction(GameFaction::Cyan);
    EXPECT_EQ(visual.CachedFaction(), GameFaction::Cyan);
    EXPECT_EQ(visual.node().Get<MeshRenderer>()->SharedMaterial(),
              materials->blockMaterials[size_t(GameFaction::Cyan)]);
    visual.ShowOutline(true);
    EXPECT_TRUE(visual.node().Get<MeshOutline>()->Enabled());
    visual.DisableOutline();
    EXPECT_FALSE(visual.node().Get<MeshOutline>()->Enabled());
}

// Plain pointers into the scene: they own nothing and are good only until TearDown resets the
// engine.
struct GateParts {
    BarricadeFaction* faction;
    MeshRenderer* bar;
    Node* arrow;
    MeshRenderer* arrowRenderer;
};

// Makes a gate with an arrow child and a material for each faction value. The arrow and the
// container are handed over before the gate is returned, because SetFaction, which the tests call
// next, uses both.
GateParts Gate() {
    Node& node = SceneManager::CreateNode("Gate");
    node.Add<MeshFilter>(MeshBuilder::Cube());
    auto& bar = node.Add<MeshRenderer>(Material::Create());
    Node& arrow = node.AddChild("Arrow");
    arrow.Add<MeshFilter>(MeshBuilder::Quad());
    auto& arrowRenderer = arrow.Add<MeshRenderer>(Material::Create());
    auto& faction = node.Add<BarricadeFaction>();
    faction.arrow = &arrow;
    auto materials = std::make_shared<BarricadeMaterialsContainer>();
    for (int f = 0; f <= int(GameFaction::Turquoise); ++f) materials->barricadeMaterials.push_back(Material::Create());
    faction.barricadeMaterialsContainer = materials;
    return {&faction, &bar, &arrow, &arrowRenderer};
}

// Covers both sides of SetFaction: a real colour shows the arrow, widens the outline and makes the
// bar half transparent; Disabled hides the arrow, takes the outline away and leaves the bar
// opaque.
TEST_F(ColourVisualsTest, DisabledGateIsPlainAndAColouredOneGlowsWithAnArrow) {
    const GateParts red = Gate();
    red.faction->SetFaction(GameFaction::Red);
    MaterialPropertyBlock applied;
    red.bar->GetPropertyBlock(applied);
    EXPECT_TRUE(red.arrow->ActiveSelf());
    EXPECT_FLOAT_EQ(applied.GetFloat("_OutlineWidth"), 1.05f);
    EXPECT_FLOAT_EQ(applied.GetFloat("_Alpha"), 0.5f);
    const Vec4 glow = applied.GetColor("_OutlineColor");
    // The whole colour is multiplied by 2.7, alpha included, so an opaque faction colour gives an
    // alpha of 2.7. The values must not be clamped to 1 on the way to the renderer.
    EXPECT_FLOAT_EQ(glow.a, 2.7f);
    EXPECT_FLOAT_EQ(glow.r, FactionUtility::GetColorForFaction(GameFaction::Red).r * 2.7f);
    red.arrowRenderer->GetPropertyBlock(applied);
    // The arrow is drawn in plain white, whatever the gate's colour.
    EXPECT_EQ(applied.GetColor("_Color"), Vec4(1));
    EXPECT_EQ(red.bar->SharedMaterial(),
              red.faction->barricadeMaterialsContainer->barricadeMaterials[size_t(GameFaction::Red)]);

    const GateParts grey = Gate();
    grey.faction->SetFaction(GameFaction::Disabled);
    grey.bar->GetPropertyBlock(applied);
    EXPECT_FALSE(grey.arrow->ActiveSelf());
    EXPECT_EQ(applied.GetFloat("_OutlineWidth"), 0);
    EXPECT_EQ(applied.GetFloat("_Alpha"), 1);
}

// Asking again for a state the tile is already in must not start another fade, or a tile
// highlighted repeatedly would keep restarting.
TEST_F(ColourVisualsTest, TileHighlightFadesOnceAndNotAgainWhenAlreadyOn) {
    Node& node = SceneManager::CreateNode("Tile");
    node.Add<MeshFilter>(MeshBuilder::Quad());
    auto& renderer = node.Add<MeshRenderer>(Material::Create());
    auto& tile = node.Add<BoardTileMaterialPropertyBlock>();
    tile.Highlight(true);
    EXPECT_EQ(Tween::Count(), 1);
    tile.Highlight(true);
    EXPECT_EQ(Tween::Count(), 1);
    // Partway through the fade, so the colour has to lie strictly between the rest colour and
    // white.
    Tween::StepAll(0.15f);
    MaterialPropertyBlock applied;
    renderer.GetPropertyBlock(applied);
    const Vec4 midway = applied.GetColor("_OutlineColor");
    EXPECT_GT(midway.r, BoardTileMaterialPropertyBlock::kRestColour.r);
    EXPECT_LT(midway.r, 1);
    // 0.15 + 0.2 = 0.35 s in all, by which time the fade has ended on exact white.
    Tween::StepAll(0.2f);
    renderer.GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetColor("_OutlineColor"), Vec4(1));
    tile.DisableHighlight();
    Tween::StepAll(0.31f);
    renderer.GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetColor("_OutlineColor"), BoardTileMaterialPropertyBlock::kRestColour);
}

// The morph ends at a weight of 110, not 100, so neither the tween nor the renderer may cap it at
// 100.
TEST_F(ColourVisualsTest, RopeCutMorphEndsAt110) {
    Node& node = SceneManager::CreateNode("Rope");
    auto mesh = MeshBuilder::Quad();
    // A blend shape needs one offset for each vertex of the mesh, so the list is sized from the
    // mesh itself.
    mesh->AddBlendShape("Cut", std::vector<Vec3>(size_t(mesh->VertexCount()), Vec3(0, 1, 0)));
    node.Add<MeshFilter>(mesh);
    auto& renderer = node.Add<BlendShapeRenderer>();
    renderer.materials.push_back(Material::Create());
    auto& rope = node.Add<RopeMaterialPropertyBlock>();
    rope.Cut();
    // The weight is past 50 after 0.15 s and has settled by 0.35 s.
    Tween::StepAll(0.15f);
    EXPECT_GT(renderer.GetBlendShapeWeight(0), 50);
    Tween::StepAll(0.2f);
    EXPECT_FLOAT_EQ(renderer.GetBlendShapeWeight(0), 110);
}

// The renderer has two material slots, and property blocks are kept per slot: the faction colour
// goes to slot 0, the blades. Slot 1 must stay empty so that the handles keep the look of their
// own material.
TEST_F(ColourVisualsTest, ScissorsColourOnlyTheirBlades) {
    Node& node = SceneManager::CreateNode("Scissors");
    node.Add<MeshFilter>(MeshBuilder::Quad());
    auto& renderer = node.Add<MeshRenderer>(Material::Create());
    renderer.materials.push_back(Material::Create());
    node.Add<ScissorsMaterialPropertyBlock>().SetFaction(GameFaction::Blue);
    MaterialPropertyBlock blades, handles;
    renderer.GetPropertyBlock(blades, 0);
    renderer.GetPropertyBlock(handles, 1);
    EXPECT_EQ(blades.GetColor("_Color"), FactionUtility::GetColorForFaction(GameFaction::Blue));
    EXPECT_TRUE(handles.IsEmpty());
}

// The shadow is added first on purpose: after one engine step it must have moved behind its
// sibling, from child 0 to child 1.
TEST_F(ColourVisualsTest, ShadowsDrawLastAndTheShadowWallStandsAtItsHeight) {
    Node& block = SceneManager::CreateNode("Block");
    block.AddChild("Shadow").Add<FakeShadow>();
    block.AddChild("Face");
    Node& wall = SceneManager::CreateNode("Wall");
    wall.SetPosition({3, 0, 2});
    wall.Add<ShadowWall>();
    Engine::Step(1 / 60.0);
    EXPECT_EQ(block.Child(1).Name(), "Shadow");
    EXPECT_EQ(wall.Name(), "ShadowWall");
    // Only the height changes, from 0 to 1.1; x and z stay where the wall was put.
    EXPECT_EQ(wall.Position(), Vec3(3, 1.1f, 2));
}

}  // namespace
