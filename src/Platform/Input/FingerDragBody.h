#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class FingerInput;
class FingerSelectable;

/// Drags the rigid body on its node after the finger that holds `requiredSelectable`.
///
/// The body is pulled toward the finger's point on the horizontal plane through the body, keeping the spot that the
/// finger first touched under the finger: each physics phase covers the share 1 - e^(-damping * seconds) of the way
/// (see Physics::Drag), and the body stops when it is let go. A kinematic body is not moved, so the game decides when
/// a held body may move by switching it dynamic.
class FingerDragBody : public Component {
public:
    /// Drags only while this selectable is held; the selectable on this node when empty.
    Handle<FingerSelectable> requiredSelectable;
    /// How quickly the body closes on the finger, per second.
    float damping = 10;

    /// Whether a finger drags the body now.
    bool IsDragging() const { return _finger >= 0; }

    /// Engine side: every enabled drag follows its finger, or lets go; FingerInput calls it once a frame.
    static void StepAll(const FingerInput& input);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Step(const FingerInput& input);
    void Release();
    FingerSelectable* Selectable() const;

    int _finger = -1;
    Vec3 _offset{0};  // from the finger's point on the plane to the body
    float _planeHeight = 0;
};
