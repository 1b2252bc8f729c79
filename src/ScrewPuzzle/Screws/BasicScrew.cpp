/*
 * Takes a tap on a screw through to its result. Loose switches interaction off, counts the parts
 * ahead with CountBlockingObjects, and either frees the screw for its slot or calls
 * PlayFailedWiggle. The count leaves the last contact it accepted in _obstacleHitPointWorld, and
 * the wiggle measures its travel from that point, so the count has to come first. OnUpdate does
 * the turning, both the spin and the settling into the slot's angle.
 */
#include "ScrewPuzzle/Screws/BasicScrew.h"

#include <algorithm>
#include <cmath>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Haptics/HapticImpact.h"
#include "Kit/Sounds/SoundsController.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Tween/Tween.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Parts/IObjectPart.h"
#include "ScrewPuzzle/Screws/FakeScrew.h"

namespace {

// A component already being destroyed is passed over, so a part on its way out no longer blocks a
// screw.
IObjectPart* PartOf(const Node& node) {
    for (const auto& component : node.Components())
        if (auto* part = dynamic_cast<IObjectPart*>(component.get()); part && !component->IsDestroying()) return part;
    return nullptr;
}

// The editor's quick test: a thin capsule just ahead of the screw, and how near the part it meets must be.
constexpr float kPrefabRadius = 0.2f;
constexpr float kPrefabCastLength = 0.1f;
constexpr float kPrefabReach = 0.9f;

}  // namespace

void BasicScrew::Loose(int id, GameEnum::GameFaction faction, ScrewBoxSlot* screwBoxSlot) {
    Loose(id, faction, screwBoxSlot, true);
}

// Interaction goes off before any check, so a second tap during the wiggle or the exit is ignored.
// On the blocked path PlayFailedWiggle turns it on again; a screw that is done stays off.
void BasicScrew::Loose(int id, GameEnum::GameFaction, ScrewBoxSlot* screwBoxSlot, bool isCheckObstacles) {
    if (id != screwId || !IsInteractable()) return;
    SetInteractable(false);
    if (IsDone()) return;
    if (isCheckObstacles) {
        if (CountBlockingObjects(false) > 0) {
            PlayFailedWiggle();
            return;
        }
    } else {
        SetNumberBlockingObjects(0);
    }
    BreakJoint();
    if (screwBoxSlot) screwBoxSlot->Fill(this);
    UnscrewAnimationAsync(screwBoxSlot, {}, true);
    HapticImpact::MediumHapticImpact();
}

// With isIncludeHiddenScrew every part the capsule overlaps counts, near or far, and the stored
// contact stays as it was. Without it, a part counts only when its contact lies close to the
// screw's path.
int BasicScrew::CountBlockingObjects(bool isIncludeHiddenScrew) {
    const Vec3 forward = node().Forward();
    const float length = Length();
    const float radius = kRadiusShare * Diameter();
    const Vec3 head = node().Position() + forward * length;
    int count = 0;
    for (Collider* collider : Physics::OverlapCapsule(head, head + forward * kLookAhead, radius, checkObstacleLayer)) {
        // The node the screw hangs from is no obstacle to it.
        if (&collider->node() == node().Parent()) continue;
        IObjectPart* part = PartOf(collider->node());
        if (!part) continue;
        if (isIncludeHiddenScrew) {
            ++count;
            continue;
        }
        Vec3 contact;
        if (part->IsConcave()) {
            // A concave part's nearest point says nothing about its hollow: feel along the way out instead.
            const Vec3 start = head - forward * radius;
            const auto hit = Physics::CapsuleCast(start, start + forward * kConcaveCastLength, radius, forward,
                                                  kLookAhead, checkObstacleLayer);
            if (!hit) continue;
            contact = hit->point;
        } else {
            contact = collider->ClosestPoint(head);
        }
        const Vec3 local = node().InverseTransformPoint(contact);
        // In the screw's own space the contact must lie less than half a length past the head and
        // within the radius sideways. With length 2, a contact at z 2.9 gives 0.9 < 1 and counts,
        // while z 3 gives 1 and does not. A contact behind the head is clamped to 0 and passes the
        // depth test.
        if (std::max(local.z - length, 0.f) < length / 2 && std::abs(local.x) <= radius &&
            std::abs(local.y) <= radius) {
            ++count;
            _obstacleHitPointWorld = contact;
        }
    }
    SetNumberBlockingObjects(count);
    return count;
}

int BasicScrew::CountBlockingObjectsPrefabMode() {
    const Vec3 forward = node().Forward();
    const Vec3 start = node().Position() + forward;
    const unsigned mask = Physics::kAllLayers & ~(1u << Layers::kIgnoreRaycast);
    const auto hit = Physics::CapsuleCast(start, start + forward * kPrefabCastLength, kPrefabRadius, forward,
                                          Physics::kInfinity, mask);
    // Only the one hit the cast returns is judged, so the answer is 0 or 1, not a true count.
    if (!hit || &hit->collider->node() == node().Parent() || !PartOf(hit->collider->node())) return 0;
    return glm::distance(hit->point, node().Position()) <= kPrefabReach ? 1 : 0;
}

// Expects interaction to be off and a fresh contact from CountBlockingObjects(false). A pooled
// clone moves in place of the hidden screw, whose own transform stays untouched.
void BasicScrew::PlayFailedWiggle() {
    FakeScrew* clone = ObjectPoolingEverything::GetFromPool<FakeScrew>(GameConstants::FAKE_SCREW);
    if (!clone) {
        // With no clone there is no tween to turn interaction back on, so it is done here;
        // otherwise the screw would stop answering taps.
        SetInteractable(true);
        return;
    }
    clone->CloneFromScrew(*this);
    clone->node().SetParent(&node(), true);
    SetMeshVisible(false);
    clone->SetRotating(true);
    SoundsController::PlaySound(SoundType::LoosenScrewFailSound);
    HapticImpact::MediumHapticImpact();
    // Taking the length off the contact leaves the gap as seen from the clone's origin. At unit
    // scale, a contact 2.5 ahead of a screw of length 2 gives 0.5, and the clone travels 0.5 * 1.3
    // = 0.65.
    const Vec3 gap = _obstacleHitPointWorld - node().Forward() * Length();
    const float reach = kWiggleReach * clone->node().InverseTransformPoint(gap).z;
    const Vec3 out = clone->node().LocalRotation() * Vec3(0, 0, 1) * reach;
    // The tween may end after either object has gone, so the callback checks each handle
    // separately: the clone still returns to its pool without the screw, and the screw still
    // reappears without the clone.
    Handle<FakeScrew> cloneHandle(clone);
    Handle<BasicScrew> self(this);
    _tweens.push_back(
        Tween::LocalPosition(*clone, out, kWiggleSeconds).SetLoops(2, LoopType::Yoyo).OnComplete([self, cloneHandle] {
            if (FakeScrew* fake = cloneHandle.Get()) {
                fake->SetRotating(false);
                ObjectPoolingEverything::ReturnToPool(GameConstants::FAKE_SCREW, fake->node());
            }
            if (BasicScrew* screw = self.Get()) {
                screw->SetMeshVisible(true);
                screw->SetInteractable(true);
            }
        }));
}

void BasicScrew::OnUpdate() {
    if (IsRotating()) node().RotateAround(node().Forward(), glm::degrees(rotateSpeed));
    if (_isRotatingToCorrectAngleOnScrewBox) {
        // Each update covers a third of the angle left, so 90 degrees becomes 60, then 40. That
        // alone would never quite arrive, hence the snap to the exact target at the end. The dot
        // is taken absolute because a quaternion and its negative are the same rotation.
        const Quat target = Math::FromEuler(kSlotEuler);
        const Quat turned = glm::slerp(node().LocalRotation(), target, kSlerpShare);
        if (std::abs(glm::dot(turned, target)) > kSettledDot) {
            node().SetLocalRotation(target);
            _isRotatingToCorrectAngleOnScrewBox = false;
        } else {
            node().SetLocalRotation(turned);
        }
    }
}
