/*
 * Gives a built block its working parts, from the level's data for it. AddBlockKind puts on one
 * block component; AttachElementGameplay then looks that component up again, so it has to run
 * second, and fills in its counts, nodes, labels and burst. The looks are found by node name, so
 * the names used here must match those the builder gave. What the block carries is wired last,
 * whatever its kind. The blocks' bursts go through Upright and AddBurst and wait to be played,
 * while the bomb's explosion is a template of blasts that start by themselves. All of them draw
 * with three shared materials.
 */
#include "Content/Levels/ElementGameplay.h"

#include <fmt/core.h>

#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/WorldText.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/BlockRope.h"
#include "Scripts/CoreGameplay/SpecialElements/FreezeBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/Key.h"
#include "Scripts/CoreGameplay/SpecialElements/LockedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/Scissors.h"
#include "Scripts/CoreGameplay/SpecialElements/TiedBlock.h"
#include "Scripts/CoreGameplay/SpecialElements/TimingBomb.h"
#include "Scripts/CoreGameplay/SpecialElements/WoodenBlock.h"
#include "Scripts/CoreGameplay/Visuals/RopeMaterialPropertyBlock.h"
#include "Scripts/CoreGameplay/Visuals/ScissorsMaterialPropertyBlock.h"
#include "Scripts/Utility/FactionUtility.h"

namespace {

// The particle shader's shapes: a soft round dot, and a chip (a square with rounded corners).
constexpr int kDotShape = 1;
constexpr int kChipShape = 2;
// Effects go off a little over the block's top, where the elements lie.
constexpr float kOverBlock = 0.9f;

// The name follows the shape alone, so the alpha and the additive dot materials are both called
// "Sparks".
std::shared_ptr<Material> ParticleMaterial(int shape, Material::Blend blend) {
    auto material = std::make_shared<Material>("Particle");
    material->name = shape == kChipShape ? "Chips" : "Sparks";
    material->SetInt("_Shape", shape);
    material->blend = blend;
    // Translucent particles overlap; if they wrote depth, a near one would cut holes in those
    // drawn behind it later.
    material->depthWrite = false;
    material->cull = Material::Cull::Off;
    return material;
}

// Made on the first call and then shared by every burst that asks for it, so changing a property
// on the returned material changes all of them.
std::shared_ptr<Material> Chips() {
    static std::shared_ptr<Material> material = ParticleMaterial(kChipShape, Material::Blend::Alpha);
    return material;
}

// Alpha blending lets the grey smoke darken what is behind it, which the additive Glow cannot do.
std::shared_ptr<Material> Dots() {
    static std::shared_ptr<Material> material = ParticleMaterial(kDotShape, Material::Blend::Alpha);
    return material;
}

std::shared_ptr<Material> Glow() {
    static std::shared_ptr<Material> material = ParticleMaterial(kDotShape, Material::Blend::Additive);
    return material;
}

/// A child of the block that stands upright in the world with a scale of 1, at `height` over the block's middle:
/// the block lies turned flat and squashed, which would squash its effects too.
Node& Upright(Node& block, const std::string& name, float height = kOverBlock) {
    Node& node = block.AddChild(name);
    // Undoing the block's world rotation in the child leaves the child's axes along the world's.
    const Quat turn = glm::inverse(block.Rotation());
    node.SetLocalRotation(turn);
    const Vec3 blockScale = block.LossyScale();
    Vec3 scale(1);
    // Finds, for each world axis, which of the block's own axes it runs along, and cancels that
    // axis's scale. For a block turned 90 degrees about X with scale (1, 0.5, 2), world Z runs
    // along the block's Y, so the child's Z scale is 1 / 0.5 = 2. This is exact only for quarter
    // turns; at other angles the nearest axis is taken. The block's scale must not be zero on any
    // axis.
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 along(0);
        along[axis] = 1;
        const Vec3 inBlock = glm::abs(turn * along);
        const int major = inBlock.x >= inBlock.y && inBlock.x >= inBlock.z ? 0 : inBlock.y >= inBlock.z ? 1 : 2;
        scale[axis] = 1 / blockScale[major];
    }
    node.SetLocalScale(scale);
    // Set in world space, so the height is in world units and isn't squashed with the block.
    node.SetPosition(block.Position() + Vec3(0, height, 0));
    return node;
}

/// A burst thrown up and out over the block, which falls back and fades: the common shape of the elements' effects.
struct BurstLook {
    // The material and the two colours must stay first and in this order: callers give them by
    // position in braces, then set the other fields by name.
    std::shared_ptr<Material> material;
    Vec4 colourA, colourB;
    int count = 20;
    FloatRange speed{2.5f, 5.5f};
    FloatRange size{0.16f, 0.4f};
    FloatRange lifetime{0.5f, 0.9f};
    float gravity = 1.3f;
    float endSize = 0.6f;
    Vec3 area{1.6f, 0.2f, 1.6f};
    FloatRange spin{-360, 360};
};

// The system is set not to play on its own: whoever holds the returned reference starts it, or
// AddBlast turns that setting round.
ParticleSystem& AddBurst(Node& node, const BurstLook& look) {
    auto& burst = node.Add<ParticleSystem>();
    burst.material = look.material;
    burst.main.playOnAwake = false;
    burst.main.loop = false;
    burst.main.duration = 0.1f;
    burst.main.startLifetime = look.lifetime;
    burst.main.startSpeed = look.speed;
    burst.main.startSize = look.size;
    burst.main.startRotation = {0, 360};
    burst.main.startColor = ColorRange::RandomBetweenTwoColors(look.colourA, look.colourB);
    burst.main.gravityModifier = look.gravity;
    // Particles already thrown keep to their own paths when the block moves on or is dragged.
    burst.main.simulationSpace = ParticleSystem::Space::World;
    // With no steady rate, the single burst at time 0 throws the whole count at once.
    burst.emission.rateOverTime = 0;
    burst.emission.bursts = {{0, look.count}};
    burst.shape.shape = ParticleSystem::Shape::Box;
    burst.shape.boxSize = look.area;
    burst.overLifetime.endSize = look.endSize;
    burst.overLifetime.fadeOut = 0.4f;
    burst.overLifetime.rotationSpeed = look.spin;
    return burst;
}

/// The block's footprint in world units, for an effect that covers it.
Vec3 Footprint(const BuiltBlock& block) {
    const float tile = 2;
    // Four fifths of the full extent, which keeps the particles' starting points inside the
    // block's edges: 2 by 1 tiles gives 3.2 by 1.6.
    return {tile * float(block.shape.NumTileX()) * 0.8f, 0.2f, tile * float(block.shape.NumTileZ()) * 0.8f};
}

/// Shards of ice off the shell at each step of its melt.
ParticleSystem& IceBurst(BuiltBlock& block) {
    BurstLook look{Chips(), {0.92f, 0.99f, 1, 0.95f}, {0.55f, 0.84f, 1, 0.9f}};
    // Grows with the area so that large blocks don't look sparse: 2 by 1 tiles gives 16 + 8 * 2 =
    // 32 shards.
    look.count = 16 + 8 * (block.shape.NumTileX() * block.shape.NumTileZ());
    look.area = Footprint(block);
    return AddBurst(Upright(*block.node, "IceBurst"), look);
}

/// Splinters and chips of plank when the boards come off.
ParticleSystem& WoodSplinters(BuiltBlock& block) {
    BurstLook look{Chips(), {0.78f, 0.52f, 0.28f, 1}, {0.52f, 0.31f, 0.13f, 1}};
    look.count = 18 + 10 * (block.shape.NumTileX() * block.shape.NumTileZ());
    look.area = Footprint(block);
    look.size = {0.12f, 0.34f};
    look.spin = {-720, 720};
    return AddBurst(Upright(*block.node, "WoodSplinters"), look);
}

/// A glitter of gold where a key goes into the lock, and again as it opens.
ParticleSystem& KeySparkle(BuiltBlock& block) {
    BurstLook look{Glow(), {1, 0.9f, 0.45f, 1}, {1, 0.98f, 0.8f, 1}};
    look.count = 22;
    look.area = {0.8f, 0.3f, 0.8f};
    look.speed = {1.5f, 4};
    look.size = {0.14f, 0.3f};
    look.gravity = 0.4f;
    look.endSize = 0.2f;
    return AddBurst(Upright(*block.node, "KeySparkle", kOverBlock + 0.3f), look);
}

/// Frayed ends flying off in the ropes' colours as the last rope snaps.
ParticleSystem& RopeSnap(BuiltBlock& block) {
    // Without ropes both colours stay cream. One rope colours `a` only, so its chips range from
    // its colour to cream; with more, the first and last ropes give the two ends and those between
    // add nothing.
    Vec4 a(0.95f, 0.92f, 0.85f, 1), b = a;
    const auto& ropes = block.data->ropes;
    if (!ropes.empty()) a = FactionUtility::GetColorForFaction(ropes.front());
    if (ropes.size() > 1) b = FactionUtility::GetColorForFaction(ropes.back());
    BurstLook look{Chips(), a, b};
    look.count = 24;
    look.area = Footprint(block);
    look.size = {0.1f, 0.26f};
    look.speed = {3, 6};
    return AddBurst(Upright(*block.node, "RopeSnap"), look);
}

// Gives null when the block has no such node, so a look built without a label still gets the rest
// of its wiring.
WorldText* Label(Node& block, const char* name) {
    Node* node = block.Find(name);
    return node ? node->Get<WorldText>() : nullptr;
}

void AttachFrozen(BuiltBlock& built, FreezeBlock& block) {
    block.remainingBlockToMelt = built.data->frozen;
    block.ice = built.node->Find("Ice");
    block.remainingBlockToMeltText = Label(*built.node, "IceCount");
    block.breakIceFx = &IceBurst(built);
}

void AttachWooden(BuiltBlock& built, WoodenBlock& block) {
    block.remainingBlockToMelt = built.data->wooden;
    // The wooden block keeps its boards in the field called `ice`, and its splinters in
    // `breakIceFx`, under the same names as the frozen block.
    block.ice = built.node->Find("Planks");
    block.remainingBlockToMeltText = Label(*built.node, "WoodCount");
    block.breakIceFx = &WoodSplinters(built);
}

void AttachLocked(BuiltBlock& built, LockedBlock& block) {
    block.remainingKeyToUnlock = built.data->locked;
    block.blockLock = built.node->Find("Lock");
    if (Node* chains = built.node->Find("Chains"))
        for (const auto& chain : chains->Children()) block.chains.emplace_back(chain.get());
    block.remainingKeyToUnlockText = Label(*built.node, "LockCount");
    block.breakIceFx = &KeySparkle(built);
}

void AttachTied(BuiltBlock& built, TiedBlock& block) {
    block.remainingRope = int(built.data->ropes.size());
    block.remainingRopeTag = built.node->Find("RopeTag");
    block.remainingRopeText = Label(*built.node, "RopeCount");
    block.breakIceFx = &RopeSnap(built);
    Node* ropes = built.node->Find("Ropes");
    // The count, tag, label and burst are set by now; only the wiring of the single ropes needs
    // this node.
    if (!ropes) return;
    for (int i = 0; i < ropes->ChildCount(); ++i) {
        Node& node = ropes->Child(i);
        auto& rope = node.Add<BlockRope>();
        // Rope nodes and level data are matched by position, so the children of "Ropes" must stand
        // in the data's order and must not outnumber its entries.
        rope.faction = built.data->ropes[size_t(i)];
        rope.ropeMaterialPropertyBlock = node.Get<RopeMaterialPropertyBlock>();
    }
}

void AttachCarried(BuiltBlock& built, BaseBlock& block) {
    const LevelBlock& data = *built.data;
    for (int k = 0; k < data.keys; ++k)
        if (Node* key = built.node->Find(fmt::format("Key {}", k))) key->Add<Key>();
    if (data.scissors) {
        // The flag comes from the level data and is set even if no "Scissors" node is found; the
        // bomb's flag below works the same way.
        block.isScissorsBlock = true;
        if (Node* node = built.node->Find("Scissors")) {
            auto& scissors = node->Add<Scissors>();
            scissors.faction = data.scissors->colour;
            scissors.isSingleUse = data.scissors->singleUse;
            scissors.halfOne = node->Find("Model/Blade 0");
            scissors.halfTwo = node->Find("Model/Blade 1");
            for (auto* look : node->GetAllInChildren<ScissorsMaterialPropertyBlock>(true))
                scissors.scissorsMaterialPropertyBlock.emplace_back(look);
        }
    }
    if (data.bomb > 0) {
        block.isBombBlock = true;
        if (Node* node = built.node->Find("Bomb")) {
            auto& bomb = node->Add<TimingBomb>();
            bomb.secondsToExplode = data.bomb;
            bomb.bombParent = node->Find("Body");
            bomb.explosionPos = node->Find("Body");
            // Searched under the bomb's node, unlike the blocks' count labels, which are looked up
            // from the block.
            bomb.timerText = Label(*node, "BombTimer");
            // This hands over the recipe only: no explosion node is built until the template is
            // run on a root.
            bomb.explosionVfx = BombExplosionTemplate();
        }
    }
}

// Reuses AddBurst, then makes it play on awake and throw from a small sphere in all directions.
// The box size taken from `look.area` therefore doesn't shape a blast.
ParticleSystem& AddBlast(Node& node, const BurstLook& look, float drag) {
    ParticleSystem& blast = AddBurst(node, look);
    blast.main.playOnAwake = true;
    blast.shape.shape = ParticleSystem::Shape::Sphere;
    blast.shape.radius = 0.4f;
    blast.overLifetime.drag = drag;
    return blast;
}

}  // namespace

// The first match wins, so a block gets a single kind even when the data sets several: with frozen
// at 3 and two ropes it becomes a FreezeBlock, and AttachTied won't run for it. Reordering these
// tests changes the kind of such blocks.
BaseBlock& AddBlockKind(Node& node, const LevelBlock& data) {
    if (data.frozen > 0) return node.Add<FreezeBlock>();
    if (data.wooden > 0) return node.Add<WoodenBlock>();
    if (data.locked > 0) return node.Add<LockedBlock>();
    if (!data.ropes.empty()) return node.Add<TiedBlock>();
    return node.Add<BaseBlock>();
}

void AttachElementGameplay(BuiltBlock& built) {
    Node& node = *built.node;
    BaseBlock* block = node.Get<BaseBlock>();
    // A node without a block component is left as it is, so its keys, scissors and bomb aren't
    // wired either.
    if (!block) return;
    // The kind is read from the component itself, not worked out again from the data, so the
    // wiring can't disagree with what AddBlockKind chose.
    if (auto* frozen = dynamic_cast<FreezeBlock*>(block)) AttachFrozen(built, *frozen);
    if (auto* wooden = dynamic_cast<WoodenBlock*>(block)) AttachWooden(built, *wooden);
    if (auto* locked = dynamic_cast<LockedBlock*>(block)) AttachLocked(built, *locked);
    if (auto* tied = dynamic_cast<TiedBlock*>(block)) AttachTied(built, *tied);
    AttachCarried(built, *block);
}

Template BombExplosionTemplate() {
    // Captures nothing, so it can be run for any number of roots; each gets its own three systems,
    // while the materials are shared.
    return [](Node& root) {
        root.SetName("BombExplosion");
        // A hot flash that swells and is gone, with sparks thrown wide and a puff of smoke that rises after.
        BurstLook fire{Glow(), {1, 0.78f, 0.25f, 1}, {1, 0.38f, 0.08f, 1}};
        fire.count = 40;
        fire.speed = {3, 8};
        fire.size = {0.5f, 1.1f};
        fire.lifetime = {0.25f, 0.55f};
        fire.gravity = 0;
        fire.endSize = 1.8f;
        AddBlast(root, fire, 3);
        BurstLook sparks{Glow(), {1, 0.95f, 0.6f, 1}, {1, 0.6f, 0.15f, 1}};
        sparks.count = 36;
        sparks.speed = {7, 13};
        sparks.size = {0.1f, 0.22f};
        sparks.lifetime = {0.4f, 0.8f};
        sparks.gravity = 1.5f;
        sparks.endSize = 0.3f;
        AddBlast(root.AddChild("Sparks"), sparks, 1);
        BurstLook smoke{Dots(), {0.32f, 0.3f, 0.36f, 0.85f}, {0.5f, 0.48f, 0.52f, 0.7f}};
        smoke.count = 18;
        smoke.speed = {1, 3};
        smoke.size = {0.7f, 1.3f};
        smoke.lifetime = {0.8f, 1.4f};
        // Negative gravity pulls the smoke upward.
        smoke.gravity = -0.15f;
        smoke.endSize = 2.2f;
        // The delay lets the flash show first, before the smoke covers it.
        AddBlast(root.AddChild("Smoke"), smoke, 2).main.startDelay = 0.08f;
    };
}
