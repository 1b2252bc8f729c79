/*
 * Moves a screw out of the model by one of two paths. UnscrewAnimationAsync leads to FlyToSlot and
 * then Tighten, each started when the tween before it completes; ForceUnscrew releases the joint
 * and throws the screw aside to wait. The `_isMoving`, `_isRotating` and `_isDone` flags tell
 * other code how far it has come. The tweens are kept in `_tweens` and stopped in OnDestroy,
 * because their callbacks use the screw itself.
 */
#include "ScrewPuzzle/Screws/BaseScrew.h"

#include <algorithm>

#include "Kit/Sounds/SoundsController.h"
#include "Platform/Physics/HingeJoint.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshFilter.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Cameras/GameplayCameraManager.h"
#include "ScrewPuzzle/Parts/LevelGarbageBin.h"
#include "ScrewPuzzle/Screws/ScrewFaction.h"
#include "ScrewPuzzle/Screws/ScrewServiceLocator.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"

BaseScrew::~BaseScrew() = default;

void BaseScrew::OnCreate() {
    ScrewBoxManager::looseScrewEvent += {this, &BaseScrew::HandleLoose};
    ScrewBoxManager::looseScrewWithoutCheckingObstaclesEvent += {this, &BaseScrew::HandleLooseWithoutCheckingObstacles};
    RegisterMoreEvent();
    // A moment later, so that the screw manager of a level placed in the same frame is listening; the announcement
    // ends with the screw's object, so a screw that is put away at once (a pool's) never registers.
    Routines::After(
        *this, kAnnounceSeconds, [this] { addScrewToListEvent.Invoke(this); }, true);
    _initialScale = node().LocalScale();
    // Tighten returns the spin to this value, so a `rotateSpeed` changed after this point lasts
    // only until the next tightening.
    _initialRotateSpeed = rotateSpeed;
    // Runs last, so an override can already rely on the initial scale and speed.
    MoreLogicInAwake();
}

void BaseScrew::OnDestroy() {
    ScrewBoxManager::looseScrewEvent -= {this, &BaseScrew::HandleLoose};
    ScrewBoxManager::looseScrewWithoutCheckingObstaclesEvent -= {this, &BaseScrew::HandleLooseWithoutCheckingObstacles};
    UnregisterMoreEvent();
    CommonUtil::StopAllTweens(_tweens);
}

// Gives None when the locator or its faction holder is missing, so callers need no check of their
// own.
GameEnum::GameFaction BaseScrew::Faction() const {
    const ScrewServiceLocator* locator = screwServiceLocator.Get();
    const ScrewFaction* faction = locator ? locator->screwFaction.Get() : nullptr;
    return faction ? faction->faction : GameEnum::GameFaction::None;
}

void BaseScrew::SetFaction(GameEnum::GameFaction faction) {
    ScrewServiceLocator* locator = screwServiceLocator.Get();
    if (ScrewFaction* holder = locator ? locator->screwFaction.Get() : nullptr) {
        // The colour call takes no argument, so the new faction has to be stored before it.
        holder->faction = faction;
        holder->SetColorByFaction();
    }
}

void BaseScrew::Select() { selectScrewEvent.Invoke(screwId, Faction()); }

void BaseScrew::LooseWithoutCheckingObstacles(int id, GameEnum::GameFaction faction, ScrewBoxSlot* screwBoxSlot) {
    // Goes through the virtual four-argument Loose, which does nothing in this class: the move
    // happens only where a subclass overrides it.
    Loose(id, faction, screwBoxSlot, false);
}

void BaseScrew::BreakJoint() {
    HingeJoint* held = joint.Get();
    // Cleared before anything else, so a second call, even one made by a listener of the event
    // below, finds no joint and announces nothing.
    joint = nullptr;
    if (!held || held->IsDestroying()) return;
    // Read while the joint is still intact, since the event goes out after its destruction has
    // been asked for.
    const int partId = InstanceId(held->node());
    Destroy(*held);
    breakJointEvent.Invoke(partId);
}

void BaseScrew::ForceUnscrew() {
    BreakJoint();
    ThrowOutside();
    // Set at once, not when the throw ends: the screw counts as waiting for a box while it is
    // still in the air.
    _isDone = false;
    _isOutsideWithNoScrewBox = true;
}

void BaseScrew::ThrowOutside() {
    // It waits outside on its own: the part it came from falls away, and would carry it off.
    if (Node* bin = LevelGarbageBin::GarbageBin(); bin && node().Parent() != bin) node().SetParent(bin, true);
    _isRotating = true;
    // Two legs of 0.3 seconds: three units along the screw's forward, then off to the nearer side.
    // From x = 1.5 it goes to 10; from x = -2, or exactly 0, to -10. The second leg takes height 0
    // and keeps its depth.
    const Vec3 out = node().Position() + node().Forward() * kThrowReach;
    _tweens.push_back(Tween::Position(*this, out, kThrowSeconds).OnComplete([this] {
        const Vec3 at = node().Position();
        const Vec3 aside{at.x > 0 ? kThrowSide : -kThrowSide, 0, at.z};
        _tweens.push_back(Tween::Position(*this, aside, kThrowSeconds).OnComplete([this] {
            screwLoosenedEvent.Invoke();
            SetMeshVisible(false);
            _isRotating = false;
        }));
    }));
}

void BaseScrew::SetMeshVisible(bool visible) {
    ScrewServiceLocator* locator = screwServiceLocator.Get();
    // Only the renderer is switched; the node stays active, so its tweens and events carry on.
    if (MeshRenderer* renderer = locator ? locator->screwMeshRenderer.Get() : nullptr) renderer->SetEnabled(visible);
}

float BaseScrew::Length() const {
    const MeshFilter* filter = meshFilter.Get();
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    // The mesh's own size times the world scale: 0.5 at a scale of 2 gives 1. Without a mesh the
    // length is 0, and the move out in UnscrewAnimationAsync then stays on the spot.
    return mesh ? mesh->Bounds().Size().z * filter->node().LossyScale().z : 0;
}

float BaseScrew::Diameter() const {
    const MeshFilter* filter = meshFilter.Get();
    const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
    return mesh ? mesh->Bounds().Size().x * filter->node().LossyScale().x : 0;
}

// The flight ---------------------------------------------------------------------------------------------------------

void BaseScrew::UnscrewAnimationAsync(ScrewBoxSlot* screwBoxSlot, std::function<void()> onCompleteAction,
                                      bool isSwitchCamera) {
    if (_isMoving) return;
    screwStartLoosenedEvent.Invoke(InstanceId(node()));
    // Kept as a handle, so FlyToSlot and Tighten can notice that the slot has gone in the
    // meantime.
    _screwBoxSlot = screwBoxSlot;
    _isMoving = true;
    _isRotating = true;
    const Vec3 out = node().Position() + node().Forward() * Length();
    _tweens.push_back(
        Tween::Position(*this, out, durationMoveOut)
            .SetEase(Ease::Linear)
            .OnComplete([this, onCompleteAction, isSwitchCamera] { FlyToSlot(onCompleteAction, isSwitchCamera); }));
}

void BaseScrew::FlyToSlot(std::function<void()> onCompleteAction, bool isSwitchCamera) {
    ScrewBoxSlot* slot = _screwBoxSlot.Get();
    // With no slot left the flight ends here, and both flags are cleared so that a later call can
    // move the screw again.
    if (!slot) {
        _isMoving = _isRotating = false;
        return;
    }
    // Keeps the world position while changing parent, so there is no jump, and from here on local
    // positions are in the slot's space.
    node().SetParent(&slot->node(), true);
    if (isSwitchCamera) {
        node().SetLayer(Layers::kUI);
        for (const auto& child : node().Children()) child->SetLayer(Layers::kUI);
        GameplayCameraManager::ConvertCameraSpaceSmoothly(node());
        // In the box camera's space it would cast its shadow onto the model, which lies in the same world.
        ScrewServiceLocator* locator = screwServiceLocator.Get();
        if (MeshRenderer* renderer = locator ? locator->screwMeshRenderer.Get() : nullptr)
            renderer->castShadows = false;
    }
    _isRotating = false;
    // At 0.3 seconds per unit, a distance of 5 takes 1.5 seconds, while 12 counts as 8 and takes
    // 2.4, so a far screw flies faster rather than longer. Turn, scale and move share this time
    // and end together; only the move carries the next step.
    const float distance = std::min(glm::length(node().LocalPosition() - kFlightReference), kLongestFlight);
    const float seconds = distance * durationMoveToScrewPort;
    _tweens.push_back(Tween::LocalRotation(*this, kSlotEuler, seconds).SetEase(Ease::Linear));
    _tweens.push_back(Tween::Scale(*this, scaleOnScrewBox, seconds).SetEase(Ease::Linear));
    _tweens.push_back(
        Tween::LocalPosition(*this, kAboveSlot, seconds).SetEase(Ease::Linear).OnComplete([this, onCompleteAction] {
            _tweens.push_back(
                Tween::DelayedCall(*this, durationDelay, [this, onCompleteAction] { Tighten(onCompleteAction); }));
        }));
}

void BaseScrew::Tighten(std::function<void()> onCompleteAction) {
    // The screw counts as settled as the tightening begins: the box looks whether it is full, and the level
    // whether it is won, before the screw has come to rest.
    ScrewBoxSlot* slot = _screwBoxSlot.Get();
    if (slot) slot->CompleteFill();
    _isDone = true;
    _isInScrewPort = slot && slot->isScrewPort;
    screwLoosenedEvent.Invoke();
    if (onCompleteAction) onCompleteAction();

    _isRotating = true;
    // Doubled for the tightening only. With the default durations the spin stops after 0.9 * 0.3 =
    // 0.27 seconds, which leaves the last 0.03 for settling to the correct angle before the move
    // ends.
    rotateSpeed *= 2;
    SoundsController::PlaySound(SoundType::TightenScrewSound);
    _tweens.push_back(Tween::DelayedCall(*this, kTightenSpinShare * durationTightenScrewPort, [this] {
        _isRotating = false;
        _isRotatingToCorrectAngleOnScrewBox = true;
        rotateSpeed = _initialRotateSpeed;
    }));
    _tweens.push_back(
        Tween::LocalPosition(*this, kInSlot, durationTightenScrewPort).SetEase(Ease::Linear).OnComplete([this] {
            // Cleared only at rest, so UnscrewAnimationAsync still refuses a new flight during the
            // tightening, although `_isDone` is already true.
            _isMoving = false;
            screwMovedCompletedEvent.Invoke(this);
        }));
}
