#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Data/Direction.h"
#include "Scripts/Utility/CommonUtil.h"

class BaseBarricade;
class BoxCollider;
class JumpingBarricadeMaterialPropertyBlock;

/// A blocker that hops clockwise from gate to gate round the border, each time a block is completed; no block leaves
/// through the gate it stands at.
///
/// Its slots are the gates of the level that lie on the border lines, every colour but Disabled; the border lines
/// are the furthest any gate (Disabled ones too) stands from the middle, mirrored to both sides. A gate on no line
/// is no slot, and a gate in a corner, on two lines, is a slot twice. Its model lies in its local x-y plane, its
/// local y pointing out of the board.
class JumpingBarricade : public Component {
public:
    /// One hop: half of it up and over, half of it down onto the next gate.
    static constexpr float kHopSeconds = 1;
    static constexpr float kHopHeight = 3;

    ::Direction jumpDirection = ::Direction::Up;
    /// The gate where the blocker starts; set by the level's builder.
    Handle<BaseBarricade> _currentBarricade;
    /// The border lines, at least this far from the middle.
    float rightBound = 0, leftBound = 0, topBound = 0, bottomBound = 0;

    /// Finds the gates, the border lines and the clockwise order of the slots, and the slot it stands at.
    void Init();
    /// Hops to the next slot clockwise, turning to face out of the board there and taking that gate's width.
    void JumpNext();
    /// The side a border position lies on: 0 left, 1 right, 2 top, 3 bottom.
    int GetDirection(Vec3 position) const;
    /// The blocker's world rotation on a side (as GetDirection numbers them).
    static Vec3 GetAngleAtDirection(int direction);

    /// The slots in clockwise order, from the top left.
    const std::vector<Handle<BaseBarricade>>& Slots() const { return _barricades; }
    int CurrentIndex() const { return _currentBarricadeIndex; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    float FacingAngle(Vec3 position) const;
    float CurrentWidthOffset() const;

    CommonUtil::TweenList _tweens;
    std::vector<Handle<BaseBarricade>> _barricades;
    int _currentBarricadeIndex = 0;
    Handle<JumpingBarricadeMaterialPropertyBlock> _jumpingBarricadeMaterialPropertyBlock;
    Handle<BoxCollider> _boxCollider;
};
