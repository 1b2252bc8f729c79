#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Utility/CommonUtil.h"

class Collider;

/// A barrier in front of a gate that rises out of the way and drops back in turn, each time a block is completed.
/// It starts down: while it stands there, its collider is on and no block leaves through that gate.
class GateBarrier : public Component {
public:
    /// How far it rises, and how long it takes to rise or drop.
    static constexpr float kLift = 4;
    static constexpr float kMoveSeconds = 0.3f;

    bool IsOpen() const { return _isOpen; }
    /// Rises when down, drops when up.
    void ChangeState();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool _isOpen = false;
    CommonUtil::TweenList _tweens;
    Handle<Collider> _barrierCollider;
    float _initialPositionY = 0;
};
