#pragma once

#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "ScrewPuzzle/Parts/IObjectPart.h"

class BaseScrew;
class MeshCollider;
class Rigidbody;

/// A part of the model, held by the hinge joints of its screws. It stands still while any joint holds it, falls
/// free and is thrown away from the model's centre once the last is gone, and can be broken by the hammer, which
/// sends its screws to the boxes first. Held, it is highlighted, with the outlines of its screws.
class BasicObjectPart : public Component, public IObjectPart {
public:
    static constexpr float kJointLossDelaySeconds = 0.5f;
    static constexpr float kMass = 100;
    // The hammer's swing: where it starts beside the touch, its three moves and the strike's moment.
    static constexpr Vec3 kHammerStartEuler{12, 90, 0};
    static constexpr float kHammerStartReach = 4;
    static constexpr float kHammerNearReach = 1;
    static constexpr Vec3 kHammerRaisedEuler{0, 78, -60};
    static constexpr Vec3 kHammerStrikeEuler{0, 78, 45};
    static constexpr float kHammerInSeconds = 0.2f;
    static constexpr float kHammerRaiseSeconds = 0.6f;
    static constexpr float kHammerStrikeSeconds = 0.2f;
    static constexpr float kStrikeSeconds = 0.95f;
    static constexpr float kScrewGapSeconds = 0.033f;
    static constexpr float kBreakThrowBoost = 2;

    /// The centre it is thrown away from; its parent when unset.
    Handle<Node> levelCenter;
    Handle<Rigidbody> partRigidbody;
    Handle<MeshCollider> meshCollider;
    std::vector<Handle<BaseScrew>> attachedScrews;
    Vec3 throwForceMultiplier{0.003f, 0.003f, 0.003f};
    int minJointToDisableKinematic = 1;

    static inline Event<int> selectObjectPartEvent;
    static inline Event<int> deselectObjectPartEvent;
    /// A broken part's screw is to leave for a box.
    static inline Event<BaseScrew*> loosenScrewOnObjectBrokenEvent;
    static inline Event<> shakeCameraEvent;
    /// Never raised.
    static inline Event<int> dissolveObjectPartEvent;

    // IObjectPart
    void Select() override;
    void Break(Vec3 touchPosition) override;
    bool IsConcave() const override { return _isConcave; }

    void Deselect();
    /// Pushes the part away from the centre and hands it to the garbage bin.
    void Throw(float forceBoost);

    bool IsSelecting() const { return _isSelecting; }
    bool IsFree() const { return _isFree; }
    int TotalJoint() const { return _totalJoint; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnJointBreakCallback(int id);
    Routine LoseJoint();
    Routine BreakRoutine(Vec3 touchPosition);
    void SetScrewOutlines(bool shown);

    bool _isSelecting = false;
    bool _isFree = false;
    bool _isImmuneSwipeForce = false;  // not used
    int _totalJoint = 0;
    bool _isConcave = false;
};
