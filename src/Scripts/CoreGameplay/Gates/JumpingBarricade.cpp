/*
 * Moves a blocker round a ring of gates, one slot for each completed block. OnCreate subscribes
 * JumpNext and runs Init, which scans the scenes, derives the border lines and builds the ring;
 * JumpNext then advances the index and tweens the blocker towards the gate it reaches. Init,
 * FacingAngle and GetDirection tell the sides apart by comparing coordinates with the border lines
 * for exact equality, so a gate slightly off a line belongs to no side.
 */
#include "Scripts/CoreGameplay/Gates/JumpingBarricade.h"

#include <algorithm>
#include <cmath>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Blocks/BaseBlock.h"
#include "Scripts/CoreGameplay/Gates/BaseBarricade.h"
#include "Scripts/CoreGameplay/Visuals/JumpingBarricadeMaterialPropertyBlock.h"

namespace {

// The blocker lies flat (its model's x-y plane on the board) and turns about the vertical to face out.
constexpr float kFlatPitch = 90;
// Facing out of the board on the left, right, top and bottom lines.
constexpr float kLeftAngle = 90, kRightAngle = -90, kTopAngle = 0, kBottomAngle = 180;
// A gate's tile is this wide, and the blocker's picture grows by one step per tile past the first.
constexpr float kTileWidth = 2;

// Gates are gathered from the scenes' roots down, not from this node. A gate whose component is
// disabled is left out, so it neither becomes a slot nor pushes a border line outwards.
std::vector<BaseBarricade*> ActiveGates() {
    std::vector<BaseBarricade*> gates;
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            for (BaseBarricade* gate : root->GetAllInChildren<BaseBarricade>())
                if (gate->Enabled()) gates.push_back(gate);
    return gates;
}

Vec3 At(const Handle<BaseBarricade>& gate) { return gate->node().Position(); }

}  // namespace

void JumpingBarricade::OnCreate() {
    BaseBlock::blockCompletedEvent += {this, &JumpingBarricade::JumpNext};
    Init();
}

void JumpingBarricade::OnDestroy() {
    BaseBlock::blockCompletedEvent -= {this, &JumpingBarricade::JumpNext};
    CommonUtil::StopAllTweens(_tweens);
}

void JumpingBarricade::Init() {
    const std::vector<BaseBarricade*> gates = ActiveGates();
    _jumpingBarricadeMaterialPropertyBlock = node().GetInChildren<JumpingBarricadeMaterialPropertyBlock>(true);
    _boxCollider = Get<BoxCollider>();

    std::vector<Handle<BaseBarricade>> slots;
    for (BaseBarricade* gate : gates) {
        // A gate of the Disabled faction is no slot, yet its position still counts for the bounds
        // below.
        if (gate->Faction() != GameEnum::GameFaction::Disabled) slots.emplace_back(gate);
        const Vec3 position = gate->node().Position();
        // The larger distance wins for both sides: gates at x = -6 and x = 4 give lines at 6 and
        // -6, and the one at 4 lies on neither. A bound set beforehand acts as a minimum, and
        // running Init again can only widen it.
        rightBound = std::max(rightBound, std::abs(position.x));
        topBound = std::max(topBound, std::abs(position.z));
    }
    leftBound = -rightBound;
    bottomBound = -topBound;

    // Clockwise from the top left: along the top, down the right, back along the bottom and up the left.
    _barricades.clear();
    // Appends one side's slots to the ring, so the order of the four calls below is the order of
    // travel. The comparisons turn round with the direction: x grows along the top, z falls down
    // the right, x falls along the bottom and z grows up the left.
    auto side = [&](auto onLine, auto before) {
        std::vector<Handle<BaseBarricade>> line;
        for (const auto& slot : slots)
            if (onLine(At(slot))) line.push_back(slot);
        std::stable_sort(line.begin(), line.end(), [&](const auto& a, const auto& b) { return before(At(a), At(b)); });
        _barricades.insert(_barricades.end(), line.begin(), line.end());
    };
    side([&](Vec3 p) { return p.z == topBound; }, [](Vec3 a, Vec3 b) { return a.x < b.x; });
    side([&](Vec3 p) { return p.x == rightBound; }, [](Vec3 a, Vec3 b) { return a.z > b.z; });
    side([&](Vec3 p) { return p.z == bottomBound; }, [](Vec3 a, Vec3 b) { return a.x > b.x; });
    side([&](Vec3 p) { return p.x == leftBound; }, [](Vec3 a, Vec3 b) { return a.z < b.z; });

    _currentBarricadeIndex = 0;
    // A start gate in a corner is found at its first entry. One that is not in the ring leaves the
    // index at 0, so the first hop goes to slot 1.
    const auto found = std::find(_barricades.begin(), _barricades.end(), _currentBarricade);
    if (found != _barricades.end()) _currentBarricadeIndex = int(found - _barricades.begin());
}

void JumpingBarricade::JumpNext() {
    if (_barricades.empty()) return;  // no gate to hop to
    // The index wraps: with 8 slots, 7 becomes (7 + 1) % 8 = 0. It advances before the gate is
    // checked, so a gate that has gone uses up a turn.
    _currentBarricadeIndex = (_currentBarricadeIndex + 1) % int(_barricades.size());
    BaseBarricade* slot = _barricades[size_t(_currentBarricadeIndex)].Get();
    if (!slot) return;
    const Vec3 position = slot->node().Position();
    const Vec3 target{position.x, node().Position().y, position.z};
    const float hop = kHopSeconds / 2;

    // The turn lasts as long as the rise, so the blocker faces its new side at the top of the hop.
    // The drop starts from the rise's completion, which keeps the two position tweens from pulling
    // against each other.
    _tweens.push_back(Tween::Rotation(*this, Vec3(kFlatPitch, 0, FacingAngle(position)), hop));
    _tweens.push_back(Tween::Position(*this, target + Vec3(0, kHopHeight, 0), hop).OnComplete([this, target, hop] {
        _tweens.push_back(Tween::Position(*this, target, hop));
    }));

    // The longer side of the gate is its width. Three tiles give a picture offset of 2 and a box 6
    // wide.
    const int tiles = std::max(slot->barricadeProperty.NumTileX(), slot->barricadeProperty.NumTileZ());
    if (JumpingBarricadeMaterialPropertyBlock* look = _jumpingBarricadeMaterialPropertyBlock.Get())
        _tweens.push_back(Tween::Virtual(*this, CurrentWidthOffset(), float(tiles - 1), kHopSeconds,
                                         [look = Handle(look)](float value) {
                                             if (look) look->SetPositionXAddition(value);
                                         }));
    if (BoxCollider* box = _boxCollider.Get()) box->size.x = kTileWidth * float(tiles);
}

float JumpingBarricade::FacingAngle(Vec3 position) const {
    // The side lines are tested first, so a corner gate faces left or right on both of its visits.
    if (position.x == rightBound) return kRightAngle;
    if (position.x == leftBound) return kLeftAngle;
    if (position.z == topBound) return kTopAngle;
    if (position.z == bottomBound) return kBottomAngle;
    return kTopAngle;
}

// The width its picture shows now: the one last given to it, or its material's before any was.
float JumpingBarricade::CurrentWidthOffset() const {
    JumpingBarricadeMaterialPropertyBlock* look = _jumpingBarricadeMaterialPropertyBlock.Get();
    if (!look) return 0;
    const MaterialPropertyBlock& shown = look->PropertyBlock();
    if (shown.HasProperty(GameConstants::ADDITION_POSITION_X))
        return shown.GetFloat(GameConstants::ADDITION_POSITION_X);
    return look->GetPositionXAddition();
}

int JumpingBarricade::GetDirection(Vec3 position) const {
    if (position.x == rightBound) return 1;
    if (position.x == leftBound) return 0;
    // If the top and bottom lines coincide, with all gates at z = 0, the top wins, as it does in
    // FacingAngle.
    if (position.z == bottomBound && position.z != topBound) return 3;
    return 2;
}

Vec3 JumpingBarricade::GetAngleAtDirection(int direction) {
    constexpr float kAngles[] = {kLeftAngle, kRightAngle, kTopAngle, kBottomAngle};
    // A number outside 0 to 3 gets the right side's angle instead of reading past the table.
    return {kFlatPitch, 0, direction >= 0 && direction < 4 ? kAngles[direction] : kRightAngle};
}
