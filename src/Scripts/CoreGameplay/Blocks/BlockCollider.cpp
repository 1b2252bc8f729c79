#include "Scripts/CoreGameplay/Blocks/BlockCollider.h"

#include <optional>

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Blocks/BlockServiceLocator.h"
#include "Scripts/CoreGameplay/Gates/BarricadeTile.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#include "Scripts/CoreGameplay/Gates/GateBarrier.h"
#include "Scripts/CoreGameplay/Gates/JumpingBarricade.h"
#include "Scripts/Data/GamePersistentVariable.h"

namespace {

// The cast is a box of this share of the block's size, reaching this share of a tile ahead.
constexpr float kCastHalfExtentShare = 0.4f;
constexpr float kCastReachShare = 0.65f;
// A gate takes a block whose span lies within this share of the gate's size either side of its centre.
constexpr float kGateSpanShare = 0.63f;

// The axis a direction runs along, and which way.
struct Heading {
    int axis;    // 0 for x, 2 for z
    float sign;  // +1 toward larger values
    bool IsAhead(Vec3 from, Vec3 other) const { return sign > 0 ? other[axis] > from[axis] : other[axis] < from[axis]; }
};

Heading HeadingOf(Vec3 direction) {
    if (std::abs(direction.x) > std::abs(direction.z)) return {0, direction.x > 0 ? 1.f : -1.f};
    return {2, direction.z > 0 ? 1.f : -1.f};
}

// Whether the block's span across its heading lies strictly inside the gate's widened span.
bool Fits(const Heading& heading, Vec3 blockPosition, Vec3 blockSize, const BaseBarricade& gate) {
    const int across = heading.axis == 0 ? 2 : 0;
    const float gateCentre = gate.node().Position()[across];
    const float gateHalf = kGateSpanShare * gate.Size()[across];
    const float blockLow = blockPosition[across] - blockSize[across] / 2;
    const float blockHigh = blockPosition[across] + blockSize[across] / 2;
    return blockLow > gateCentre - gateHalf && blockHigh < gateCentre + gateHalf;
}

}  // namespace

void BlockCollider::OnCreate() {
    if (!blockServiceLocator) blockServiceLocator = Get<BlockServiceLocator>();
    _blockRigidbody = Get<Rigidbody>();
}

bool BlockCollider::CheckDisintegration(Vec3 direction, float /*maxDistance*/) {
    BaseBlock* block = blockServiceLocator ? blockServiceLocator->block.Get() : Get<BaseBlock>();
    if (!block) return false;
    const Heading heading = HeadingOf(direction);
    const Vec3 position = node().Position();
    const Vec3 size = blockServiceLocator ? blockServiceLocator->Size() : Vec3(0);
    const auto hits = Physics::BoxCastAll(position, size * kCastHalfExtentShare, direction, Quat(1, 0, 0, 0),
                                          kCastReachShare * GamePersistentVariable::tileSize);
    const BaseBarricade* candidate = nullptr;
    for (const RaycastHit& hit : hits) {
        const Collider* collider = hit.collider;
        if (!collider || BaseBlock::Of(*collider) == block) continue;
        const Node& hitNode = collider->node();
        if (hitNode.Get<GateBarrier>() || hitNode.Get<JumpingBarricade>()) return false;
        if (const BaseBlock* other = BaseBlock::Of(*collider);
            other && heading.IsAhead(position, other->node().Position()))
            return false;
        if (const BaseBarricade* gate = hitNode.Parent() ? hitNode.Parent()->Get<BaseBarricade>() : nullptr) {
            if ((block->isStarBlock && !gate->isStarGate) || gate->isFrozen) return false;
            // Star gates are for star blocks alone: a plain block of the gate's colour is not let out through one.
            const bool takesBlock = block->isStarBlock || !gate->isStarGate;
            if (takesBlock && gate->Faction() == block->Faction() && Fits(heading, position, size, *gate))
                candidate = gate;
        }
        if (const BarricadeTile* tile = hitNode.Get<BarricadeTile>();
            tile && tile->Faction() != block->Faction() && heading.IsAhead(position, hitNode.Position()))
            return false;
    }
    if (!candidate) return false;
    block->Disintegrate(candidate->Direction());
    return true;
}
