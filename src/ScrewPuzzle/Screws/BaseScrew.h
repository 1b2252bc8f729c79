#pragma once

#include <functional>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/HingeJoint.h"
#include "Platform/Scene/Component.h"
#include "ScrewPuzzle/Data/LevelProgressData.h"
#include "ScrewPuzzle/Screws/IScrew.h"
#include "Scripts/Utility/CommonUtil.h"
class MeshFilter;
class ScrewBoxSlot;
class ScrewServiceLocator;

/// A screw of the model: it holds the part it sits in through a hinge joint on that part, and when tapped it leaves
/// for the slot the box row gives it, unless a part stands in its way. On its way it spins out along its forward,
/// switches to the box camera, flies into the slot and tightens there; a screw forced out of the board waits outside
/// until the screw manager finds it a box.
///
/// Every screw hears every announcement of the box row and acts only on its own `screwId`.
class BaseScrew : public Component, public IScrew {
public:
    /// The settled pose inside a slot, and the points of the flight in the slot's space.
    static constexpr Vec3 kSlotEuler{-30, 180, 0};
    static constexpr Vec3 kFlightReference{0, 0.3f, -0.3f};
    static constexpr Vec3 kAboveSlot{0, 0.4f, -1.6f};
    static constexpr Vec3 kInSlot{0, -0.1f, 0.2f};
    /// The flight's length is counted up to this many units.
    static constexpr float kLongestFlight = 8;
    static constexpr float kTightenSpinShare = 0.9f;
    static constexpr float kAnnounceSeconds = 0.2f;
    /// Thrown out of the board: out along its forward, then off the side of the screen.
    static constexpr float kThrowReach = 3;
    static constexpr float kThrowSide = 10;
    static constexpr float kThrowSeconds = 0.3f;

    int screwId = 0;
    Handle<ScrewServiceLocator> screwServiceLocator;
    /// Its bounds give the screw's length (z) and diameter (x).
    Handle<MeshFilter> meshFilter;
    Handle<HingeJoint> joint;
    float scaleOnScrewBox = 1;
    int screwDifficultyModifier = 0;
    /// Radians a frame while spinning.
    float rotateSpeed = 0.3f;
    float durationMoveOut = 0.3f;
    float durationDelay = 0.1f;
    /// Per unit of flight.
    float durationMoveToScrewPort = 0.3f;
    float durationTightenScrewPort = 0.3f;

    /// A tap: (id, colour) to the box row.
    static inline Event<int, GameEnum::GameFaction> selectScrewEvent;
    /// The screw announces itself to the screw manager a moment after it wakes.
    static inline Event<BaseScrew*> addScrewToListEvent;
    /// The tightening in a slot has ended.
    static inline Event<BaseScrew*> screwMovedCompletedEvent;
    /// The screw let go of its joint: the instance id of the joint's object, the part.
    static inline Event<int> breakJointEvent;
    /// A move into a slot starts: the instance id of the screw's object.
    static inline Event<int> screwStartLoosenedEvent;
    /// The screw has settled in a slot, or landed outside.
    static inline Event<> screwLoosenedEvent;

    ~BaseScrew() override;

    // IScrew
    GameEnum::GameFaction Faction() const override;
    void SetFaction(GameEnum::GameFaction faction);
    void Select() override;
    int CountBlockingObjects() override { return CountBlockingObjects(false); }

    /// Leaves for `screwBoxSlot` when `screwId` is its own: the tap's move, which checks for parts in the way.
    virtual void Loose(int /*screwId*/, GameEnum::GameFaction /*faction*/, ScrewBoxSlot* /*screwBoxSlot*/) {}
    virtual void Loose(int /*screwId*/, GameEnum::GameFaction /*faction*/, ScrewBoxSlot* /*screwBoxSlot*/,
                       bool /*isCheckObstacles*/) {}
    /// The same move with nothing counted in the way: for screws of a broken part.
    virtual void LooseWithoutCheckingObstacles(int screwId, GameEnum::GameFaction faction, ScrewBoxSlot* screwBoxSlot);
    /// Lets go of its joint and flies off the board, to wait there for a box.
    virtual void ForceUnscrew();
    virtual void ThrowOutside();
    /// The parts in its way now, remembered in NumberBlockingObjects; `isIncludeHiddenScrew` counts every part in
    /// front, however far along.
    virtual int CountBlockingObjects(bool /*isIncludeHiddenScrew*/) { return 0; }

    /// The flight into a slot and the tightening there; `onCompleteAction` runs when it has settled. Ignored while
    /// the screw is moving.
    void UnscrewAnimationAsync(ScrewBoxSlot* screwBoxSlot, std::function<void()> onCompleteAction, bool isSwitchCamera);

    /// Lets go of the joint when it still holds: the part hears which one.
    void BreakJoint();
    /// Shows or hides the screw's mesh (its clone takes its place during a wiggle).
    void SetMeshVisible(bool visible);
    /// The screw's length along its forward and its diameter, in world units.
    float Length() const;
    float Diameter() const;

    HingeJoint* Joint() const { return joint.Get(); }
    void SetJoint(HingeJoint* value) { joint = value; }
    int NumberBlockingObjects() const { return _numberBlockingObjects; }
    /// How much harder this screw makes its colour, beyond what blocks it.
    int ScrewDifficultyModifier() const { return screwDifficultyModifier; }
    void SetNumberBlockingObjects(int value) { _numberBlockingObjects = value; }
    bool IsMoving() const { return _isMoving; }
    bool IsRotating() const { return _isRotating; }
    void SetRotating(bool value) { _isRotating = value; }
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool value) { _isInteractable = value; }
    bool IsDone() const { return _isDone; }
    void SetDone(bool value) { _isDone = value; }
    bool IsOutsideWithNoScrewBox() const { return _isOutsideWithNoScrewBox; }
    void SetOutsideWithNoScrewBox(bool value) { _isOutsideWithNoScrewBox = value; }
    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool value) { _isLocked = value; }
    bool IsInScrewPort() const { return _isInScrewPort; }
    ScrewBoxSlot* GetScrewBoxSlot() const { return _screwBoxSlot.Get(); }
    const ScrewData& GetScrewData() const { return _screwData; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual void MoreLogicInAwake() {}
    virtual void RegisterMoreEvent() {}
    virtual void UnregisterMoreEvent() {}

    CommonUtil::TweenList _tweens;
    Vec3 _initialScale{1};
    float _initialRotateSpeed = 0;
    bool _isRotatingToCorrectAngleOnScrewBox = false;

private:
    void HandleLoose(int id, GameEnum::GameFaction faction, ScrewBoxSlot* slot) { Loose(id, faction, slot); }
    void HandleLooseWithoutCheckingObstacles(int id, GameEnum::GameFaction faction, ScrewBoxSlot* slot) {
        LooseWithoutCheckingObstacles(id, faction, slot);
    }
    void FlyToSlot(std::function<void()> onCompleteAction, bool isSwitchCamera);
    void Tighten(std::function<void()> onCompleteAction);

    int _numberBlockingObjects = 0;
    bool _isMoving = false;
    bool _isRotating = false;
    bool _isInteractable = true;
    bool _isDone = false;
    bool _isOutsideWithNoScrewBox = false;
    bool _isLocked = false;
    bool _isInScrewPort = false;
    Handle<ScrewBoxSlot> _screwBoxSlot;
    ScrewData _screwData;
};
