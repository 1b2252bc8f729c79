/*
 * Lets a selected body follow the finger that selected it, by setting a drag target on a
 * horizontal plane. Enabled drags register in a shared list that StepAll walks; each step starts,
 * continues or releases a drag.
 */
#include "Platform/Input/FingerDragBody.h"

#include <algorithm>
#include <vector>

#include "Platform/Input/FingerInput.h"
#include "Platform/Input/FingerSelectable.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Rigidbody.h"

namespace {
std::vector<FingerDragBody*>& Drags() {
    static std::vector<FingerDragBody*> drags;
    return drags;
}
}  // namespace

void FingerDragBody::StepAll(const FingerInput& input) {
    // Walks a copy, so enabling or disabling a drag during a step does not disturb the iteration.
    for (FingerDragBody* drag : std::vector(Drags())) drag->Step(input);
}

void FingerDragBody::OnEnable() { Drags().push_back(this); }

void FingerDragBody::OnDisable() {
    std::erase(Drags(), this);
    Release();
}

FingerSelectable* FingerDragBody::Selectable() const {
    return requiredSelectable ? requiredSelectable.Get() : Get<FingerSelectable>();
}

void FingerDragBody::Step(const FingerInput& input) {
    const FingerSelectable* selectable = Selectable();
    Rigidbody* body = Get<Rigidbody>();
    const Touch* touch =
        selectable && selectable->IsSelected() ? Input::FindTouch(selectable->SelectingFinger()) : nullptr;
    if (!body || !touch) return Release();
    // A new finger fixes the plane at the body's height and keeps the gap to the grabbed point, so
    // the body does not jump: grabbed at x 1.5 with the body at 2, it aims for 4.5 when the finger
    // reaches 4.
    if (_finger != touch->fingerId) {
        const auto grabbed = input.ScreenToPlane(touch->position, body->Position().y);
        if (!grabbed) return Release();
        _finger = touch->fingerId;
        _planeHeight = body->Position().y;
        _offset = body->Position() - *grabbed;
        _offset.y = 0;
    }
    if (const auto point = input.ScreenToPlane(touch->position, _planeHeight))
        body->SetDragTarget(Vec3(point->x + _offset.x, _planeHeight, point->z + _offset.z), damping);
}

void FingerDragBody::Release() {
    // A negative finger means no drag, so repeated releases do nothing.
    if (_finger < 0) return;
    _finger = -1;
    if (Rigidbody* body = Get<Rigidbody>()) body->ClearDragTarget();
}
