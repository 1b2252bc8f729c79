#include "Content/Levels/GateGameplay.h"

#include <fmt/core.h>

#include "Content/Board/BoardLook.h"
#include "Content/Levels/LevelBuilder.h"
#include "Features/MetalGate/MetalGate.h"
#include "Kit/Configurations/GameConstants.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/BlendShapeRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/CoreGameplay/Gates/BarricadeServiceLocator.h"
#include "Scripts/CoreGameplay/Gates/BarricadeTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#include "Scripts/CoreGameplay/Gates/GateBarrier.h"
#include "Scripts/CoreGameplay/Gates/JumpingBarricade.h"
#include "Scripts/CoreGameplay/Level/GameGeneralConfiguration.h"
#include "Scripts/CoreGameplay/Visuals/BarricadeFaction.h"
#include "Scripts/CoreGameplay/Visuals/JumpingBarricadeMaterialPropertyBlock.h"

namespace {

using namespace BoardLook;

// The particle shader's chip: a small square with rounded corners.
constexpr int kChipShape = 2;
// Where a leaving block is ground up: about its top, over the bar.
constexpr float kCrushSprayHeight = 2.4f;

std::shared_ptr<Material> Chips() {
    static std::shared_ptr<Material> material = [] {
        auto chips = std::make_shared<Material>("Particle");
        chips->name = "Chips";
        chips->SetInt("_Shape", kChipShape);
        chips->blend = Material::Blend::Alpha;
        chips->depthWrite = false;
        chips->cull = Material::Cull::Off;
        return chips;
    }();
    return material;
}

/// Chips sprayed up and out of the bar where a leaving block meets it, for as long as the tile plays it; the gate's
/// look colours them.
ParticleSystem& AddCrushEffect(Node& tile) {
    Node& node = tile.AddChild("CrushFx");
    // High enough over the bar that the chips still clear the frame while the gate is down.
    node.SetLocalPosition({0, kCrushSprayHeight, -kGateOffset * 0.5f});
    auto& chips = node.Add<ParticleSystem>();
    chips.material = Chips();
    chips.main.playOnAwake = false;
    chips.main.loop = true;
    chips.main.duration = 0.5f;
    chips.main.startLifetime = {0.45f, 0.85f};
    chips.main.startSpeed = {3.5f, 7.5f};
    chips.main.startSize = {0.18f, 0.4f};
    chips.main.startRotation = {0, 360};
    chips.main.gravityModifier = 1.3f;
    chips.main.simulationSpace = ParticleSystem::Space::World;  // the chips fly on while the gate dips
    chips.emission.rateOverTime = 120;
    chips.shape.shape = ParticleSystem::Shape::Box;
    chips.shape.boxSize = {kTileSize * 0.85f, 0.1f, kGateWidth};
    chips.overLifetime.endSize = 0.45f;
    chips.overLifetime.fadeOut = 0.35f;
    chips.overLifetime.rotationSpeed = {-420, 420};
    return chips;
}

/// Shards of ice that fly off the cover at each step of its count, a bigger burst than a chip spray.
void AddIceBurst(Node& ice, int span) {
    Node& node = ice.AddChild("IceBurst");
    node.SetLocalPosition({0, kFrameTop + 0.3f, 0});
    auto& shards = node.Add<ParticleSystem>();
    shards.material = Chips();
    shards.main.playOnAwake = false;
    shards.main.loop = false;
    shards.main.duration = 0.2f;
    shards.main.startLifetime = {0.5f, 0.9f};
    shards.main.startSpeed = {2.5f, 5.5f};
    shards.main.startSize = {0.16f, 0.4f};
    shards.main.startRotation = {0, 360};
    shards.main.startColor = ColorRange::RandomBetweenTwoColors({0.92f, 0.99f, 1, 0.95f}, {0.55f, 0.84f, 1, 0.9f});
    shards.main.gravityModifier = 1.3f;
    shards.main.simulationSpace = ParticleSystem::Space::World;
    shards.emission.rateOverTime = 0;
    shards.emission.bursts = {{0, 18 + 12 * span}};
    shards.shape.shape = ParticleSystem::Shape::Box;
    shards.shape.boxSize = {kTileSize * float(span) - 0.3f, 0.2f, kGateWidth};
    shards.overLifetime.endSize = 0.6f;
    shards.overLifetime.fadeOut = 0.4f;
    shards.overLifetime.rotationSpeed = {-360, 360};
}

/// Stretches the blocker's bar to the width its look's sideways addition gives: one more tile per whole step.
class JumperWidth : public Component {
public:
    Handle<JumpingBarricadeMaterialPropertyBlock> look;
    /// The bar's length as built, and the number of tiles it was built for.
    float builtLength = 0;
    int builtTiles = 1;

protected:
    void OnLateUpdate() override {
        if (!look || builtLength <= 0) return;
        const float addition = look->PropertyBlock().GetFloat(GameConstants::ADDITION_POSITION_X);
        const float inset = kTileSize * float(builtTiles) - builtLength;
        Vec3 scale = node().LocalScale();
        scale.x = (kTileSize * (1 + addition) - inset) / builtLength;
        node().SetLocalScale(scale);
    }
};

void AttachJumper(Node& jumper, Node& levelRoot, const LevelFile& level) {
    const int startGate = *level.jumper;
    auto& blocker = jumper.Add<JumpingBarricade>();
    if (Node* gate = levelRoot.Find(fmt::format("Gates/Gate {}", startGate)))
        blocker._currentBarricade = gate->Get<BaseBarricade>();
    Node* body = jumper.Find("Body");
    if (!body) return;
    auto& look = body->Add<JumpingBarricadeMaterialPropertyBlock>();
    const int tiles = level.gates[size_t(startGate)].span;
    look.SetPositionXAddition(float(tiles - 1));
    auto& width = body->Add<JumperWidth>();
    width.look = &look;
    width.builtTiles = tiles;
    if (const MeshFilter* filter = body->Get<MeshFilter>(); filter && filter->mesh)
        width.builtLength = filter->mesh->Bounds().Size().x;
}

/// A metal gate's shutter: what the exit test sees of the gate (its wall and its tiles) leaves its sight while the
/// shutter is shut.
void AttachShutter(Node& shutter, const BuiltGate& gate, BaseBarricade& barricade) {
    auto& metal = shutter.Add<MetalGate>();
    metal.isOpen = gate.data->shutter == LevelShutter::Open;
    metal.baseBarricade = &barricade;
    metal.skinnedMeshRenderer = shutter.Get<BlendShapeRenderer>();
    if (gate.wall) metal.gateColliders.emplace_back(gate.wall);
    for (Node* tile : gate.tiles)
        if (auto* box = tile->Get<BoxCollider>()) metal.gateColliders.emplace_back(box);
}

}  // namespace

void AttachGateGameplay(BuiltGate& gate) {
    Node& node = *gate.node;
    const LevelGate& data = *gate.data;
    auto& barricade = node.Add<BaseBarricade>();
    auto& locator = node.Add<BarricadeServiceLocator>();
    auto& look = node.Add<BarricadeFaction>();
    locator.barricade = &barricade;
    locator.barricadeFaction = &look;
    barricade.barricadeServiceLocator = &locator;

    BarricadeProperty& record = barricade.barricadeProperty;
    record.faction = data.colour;
    record.direction = data.side;
    const bool alongX = data.side == Direction::Up || data.side == Direction::Down;
    record.numTileX = alongX ? data.span : 1;
    record.numTileZ = alongX ? 1 : data.span;
    barricade.disintegrationDuration = GameGeneralConfiguration::DISINTEGRATION_TIME;
    barricade.gateCollider = gate.opening;
    barricade.isStarGate = data.star;
    barricade.isMetalGate = data.shutter != LevelShutter::None;
    barricade.isIceGate = data.ice > 0;
    barricade.blocksToBreakIce = data.ice;
    if (Node* ice = node.Find("Ice")) {
        barricade.iceMesh = ice;
        AddIceBurst(*ice, data.span);
    }

    // The bar is drawn in its colour and mark as built; the look's rim values, laid over the bar's whole surface,
    // would wash it out, so the look dresses the arrow, the chips and the record only.
    look.arrow = gate.arrow;
    look.barricadeServiceLocator = &locator;
    for (Node* tile : gate.tiles) {
        auto& part = tile->Add<BarricadeTile>();
        part.barricadeServiceLocator = &locator;
        part.disintegrationFx = &AddCrushEffect(*tile);
    }
    if (Node* shutter = node.Find(BaseBarricade::kShutterName); shutter && barricade.isMetalGate)
        AttachShutter(*shutter, gate, barricade);
}

void AttachBoardElementGameplay(Node& levelRoot, const LevelFile& level) {
    if (Node* barriers = levelRoot.Find("Barriers"))
        for (const auto& barrier : barriers->Children()) barrier->Add<GateBarrier>();
    if (Node* jumper = levelRoot.Find("Jumper"); jumper && level.jumper) AttachJumper(*jumper, levelRoot, level);
}
