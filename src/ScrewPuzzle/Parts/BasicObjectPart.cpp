/*
 * Runs a model part from standing still to being thrown away, along two paths. In the first, each
 * broken joint is reported by id and counted down after a delay; at zero the body is released and
 * thrown. In the second, the hammer swings, the part's screws are sent off one after another, and
 * the throw follows with more force. Both paths end in Throw, which also moves the part under the
 * garbage bin. Selection runs beside this and only switches outlines and raises events.
 */
#include "ScrewPuzzle/Parts/BasicObjectPart.h"

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Sounds/SoundsController.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/Physics/HingeJoint.h"
#include "Platform/Physics/MeshCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Parts/LevelGarbageBin.h"
#include "ScrewPuzzle/Parts/ScrewSelectionInput.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "ScrewPuzzle/Screws/ScrewOutline.h"
#include "ScrewPuzzle/Screws/ScrewServiceLocator.h"
#include "Scripts/CoreGameplay/Blocks/InstanceId.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammer.h"
#include "Scripts/CoreGameplay/Booster/BoosterHammerMaterialPropertyBlock.h"
#include "Scripts/Utility/TransformUtil.h"

namespace {
// The hammer model is made for the board's blocks; over a model it is drawn larger.
constexpr float kHammerScale = 2.2f;

// Zero counts as negative, so an axis without any offset is still pushed.
float Sign(float value) { return value > 0 ? 1.f : -1.f; }
}  // namespace

void BasicObjectPart::OnCreate() {
    ScrewSelectionInput::mouseUpEvent += {this, &BasicObjectPart::Deselect};
    BaseScrew::breakJointEvent += {this, &BasicObjectPart::OnJointBreakCallback};
    if (!partRigidbody) partRigidbody = Get<Rigidbody>();
    if (!meshCollider) meshCollider = Get<MeshCollider>();
    const auto joints = node().GetAll<HingeJoint>();
    // Counts the joints on this node itself, while the screws below are looked up among its direct
    // children. LoseJoint takes one off for each break reported.
    _totalJoint = int(joints.size());
    // These two assignments replace whatever the fields held before, the header's defaults
    // included. With a mass of 100, an impulse of 1200 changes the speed by 12 units per second,
    // and 800 by 8.
    throwForceMultiplier = {1200, 800, 1200};
    minJointToDisableKinematic = 0;
    attachedScrews.clear();
    for (const auto& child : node().Children())
        if (auto* screw = child->Get<BaseScrew>()) attachedScrews.emplace_back(screw);
    if (Rigidbody* body = partRigidbody.Get()) {
        body->isKinematic = true;
        body->mass = kMass;
    }
    if (MeshCollider* collider = meshCollider.Get()) {
        if (collider->convex)
            collider->isTrigger = true;
        else
            _isConcave = true;
    }
    for (HingeJoint* joint : joints) joint->breakForce = 0;
}

void BasicObjectPart::OnDestroy() {
    ScrewSelectionInput::mouseUpEvent -= {this, &BasicObjectPart::Deselect};
    BaseScrew::breakJointEvent -= {this, &BasicObjectPart::OnJointBreakCallback};
}

void BasicObjectPart::SetScrewOutlines(bool shown) {
    for (auto& screw : attachedScrews) {
        // Select and Deselect share this walk, so it passes over screws that are gone or done and
        // those without a locator or an outline.
        if (!screw || screw->IsDone()) continue;
        ScrewServiceLocator* locator = screw->screwServiceLocator.Get();
        ScrewOutline* outline = locator ? locator->screwOutline.Get() : nullptr;
        if (!outline) continue;
        shown ? outline->ShowOutline() : outline->HideOutline();
    }
}

void BasicObjectPart::Select() {
    selectObjectPartEvent.Invoke(InstanceId(node()));
    _isSelecting = true;
    SetScrewOutlines(true);
}

void BasicObjectPart::Deselect() {
    // The mouse-up event reaches every part; without this test, parts that were not held would
    // raise a deselect event too.
    if (!_isSelecting) return;
    deselectObjectPartEvent.Invoke(InstanceId(node()));
    _isSelecting = false;
    SetScrewOutlines(false);
}

// Joints ----------------------------------------------------------------------------------------------------------

void BasicObjectPart::OnJointBreakCallback(int id) {
    // The break event is shared by all parts, and the id picks out the one that lost a joint.
    if (id != InstanceId(node())) return;
    Routines::Start(*this, LoseJoint());
}

// Each broken joint has its own routine, and the count falls only after the wait. With three
// joints and a minimum of 0, the counts 2 and 1 leave the body kinematic; 0 releases it and throws
// the part.
Routine BasicObjectPart::LoseJoint() {
    auto wait = RealSeconds(kJointLossDelaySeconds);
    co_await wait;
    --_totalJoint;
    Rigidbody* body = partRigidbody.Get();
    if (body && body->isKinematic) {
        if (_totalJoint > 1) co_return;
        if (minJointToDisableKinematic >= _totalJoint) {
            // A hollow part falls as its hull, so that it overlaps what it falls into.
            if (MeshCollider* collider = meshCollider.Get(); collider && !collider->convex) {
                // The flag from OnCreate is not updated here, so IsConcave keeps telling how the
                // part began.
                collider->convex = true;
                collider->isTrigger = true;
            }
            // This comes before Throw, since a kinematic body does not answer to forces.
            body->isKinematic = false;
        }
    }
    if (_totalJoint <= 0) {
        _isFree = true;
        Throw(1);
    }
}

void BasicObjectPart::Throw(float forceBoost) {
    const Node* centre = levelCenter ? levelCenter.Get() : node().Parent();
    Vec3 direction = node().Position() - (centre ? centre->Position() : Vec3(0));
    const float length = glm::length(direction);
    // A part right at the centre has no direction, and dividing by its length would give NaN.
    direction = length > 1e-5f ? direction / length : Vec3(0);
    if (Rigidbody* body = partRigidbody.Get()) {
        // Only the signs of the direction count, not its angle. An offset of (2, -1, 3) with
        // multiplier (1200, 800, 1200) and boost 1 gives the impulse (1200, -800, 1200).
        const Vec3 signs{Sign(direction.x), Sign(direction.y), Sign(direction.z)};
        body->AddForce(TransformUtil::ComponentWiseMultiply(throwForceMultiplier * forceBoost, signs),
                       ForceMode::Impulse);
    }
    // Reparenting comes last because the parent can serve as the centre above.
    if (Node* bin = LevelGarbageBin::GarbageBin()) node().SetParent(bin, true);
}

// The hammer ---------------------------------------------------------------------------------------------------------

void BasicObjectPart::Break(Vec3 touchPosition) { Routines::Start(*this, BreakRoutine(touchPosition)); }

Routine BasicObjectPart::BreakRoutine(Vec3 touchPosition) {
    // Without a hammer from the pool only the swing is left out; the part still breaks after the
    // same wait.
    if (auto* hammer = ObjectPoolingEverything::GetFromPool<BoosterHammer>(GameConstants::HAMMER)) {
        if (auto* look = hammer->boosterHammerMaterialPropertyBlock.Get()) look->Restore();
        Node& model = hammer->node();
        model.SetLocalScale(kHammerScale);
        model.SetEuler(kHammerStartEuler);
        // Right() depends on the rotation, so the angles are set before the position.
        model.SetPosition(touchPosition + model.Right() * kHammerStartReach);
        Handle<BoosterHammer> swinging(hammer);
        auto swing = Tween::NewSequence(*hammer);
        swing.Append(Tween::Position(model, touchPosition + model.Right() * kHammerNearReach, kHammerInSeconds))
            .Append(Tween::Rotation(model, kHammerRaisedEuler, kHammerRaiseSeconds))
            .Append(Tween::Rotation(model, kHammerStrikeEuler, kHammerStrikeSeconds))
            .OnComplete([swinging] {
                if (swinging) swinging->Dissolve();
            });
    }
    // The swing takes 0.2 + 0.6 + 0.2 = 1 second, so at 0.95 the sound and the shake come just
    // before the strike ends.
    auto strike = RealSeconds(kStrikeSeconds);
    co_await strike;
    SoundsController::PlaySound(SoundType::BreakObjectSound);
    shakeCameraEvent.Invoke();
    // The screws are gathered first, as handles, because the loop below waits between them and the
    // children can change or be destroyed meanwhile.
    std::vector<Handle<BaseScrew>> screws;
    for (const auto& child : node().Children())
        if (auto* screw = child->Get<BaseScrew>()) screws.emplace_back(screw);
    for (auto& screw : screws) {
        if (screw) loosenScrewOnObjectBrokenEvent.Invoke(screw.Get());
        auto gap = RealSeconds(kScrewGapSeconds);
        co_await gap;
    }
    Throw(kBreakThrowBoost);
}
