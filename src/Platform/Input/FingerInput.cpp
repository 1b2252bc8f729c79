/*
 * Turns the frame's touches into finger events, selections and drags. Enabled instances line up in
 * one shared list, and the hook runs Process on the first active one. Process goes over a copy of
 * the touches three times, for fingers that came down, that are down and that lifted, and steps
 * the drags last, once the selections are settled.
 */
#include "Platform/Input/FingerInput.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Input/FingerDragBody.h"
#include "Platform/Input/FingerSelectable.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Engine.h"

namespace {
std::vector<FingerInput*>& Instances() {
    static std::vector<FingerInput*> instances;
    return instances;
}

bool Lifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }
}  // namespace

void FingerInput::Install() {
    Engine::AddHook(Engine::Phase::Input, "fingers", [] {
        if (FingerInput* input = Current()) input->Process();
    });
}

FingerInput* FingerInput::Current() {
    for (FingerInput* input : Instances())
        if (input->IsActiveAndEnabled()) return input;
    return nullptr;
}

void FingerInput::OnEnable() { Instances().push_back(this); }

void FingerInput::OnDisable() {
    std::erase(Instances(), this);
    _starts.clear();
    // Deselecting comes before the drag step, because a drag lasts only while its selectable is
    // held.
    FingerSelectable::DeselectAll();
    FingerDragBody::StepAll(*this);  // every drag lets go
}

Camera* FingerInput::ViewCamera() const { return camera ? camera.Get() : Camera::Main(); }

std::optional<Vec3> FingerInput::ScreenToPlane(Vec2 screenPosition, float height) const {
    const Camera* view = ViewCamera();
    if (!view) return std::nullopt;
    const Ray ray = view->ScreenPointToRay(Vec3(screenPosition, 0));
    // A ray this flat would divide by almost zero. Otherwise an origin 10 above the plane with
    // direction.y -0.5 gives distance 20, while direction.y 0.5 gives -20, a plane behind the ray.
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    const float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance < 0) return std::nullopt;
    return ray.GetPoint(distance);
}

FingerSelectable* FingerInput::SelectableUnder(Vec2 screenPosition) const {
    const Camera* view = ViewCamera();
    if (!view) return nullptr;
    const Ray ray = view->ScreenPointToRay(Vec3(screenPosition, 0));
    const auto hit = Physics::Raycast(ray.origin, ray.direction, selectDistance, selectLayerMask);
    if (!hit) return nullptr;
    for (const Node* node = &hit->collider->node(); node; node = node->Parent()) {
        const auto selectables = node->GetAll<FingerSelectable>();
        if (selectables.empty()) continue;
        for (FingerSelectable* selectable : selectables)
            if (selectable->IsActiveAndEnabled()) return selectable;
        // The nearest node that carries selectables settles the search: if all of them are
        // disabled, nothing is picked up and its ancestors are not tried.
        return nullptr;
    }
    return nullptr;
}

Finger FingerInput::Describe(const Touch& touch) const {
    // A finger without a recorded start, for example one already down when this was enabled,
    // reports its current point as the start.
    const auto start = _starts.find(touch.fingerId);
    return Finger{.id = touch.fingerId,
                  .screenPosition = touch.position,
                  .lastScreenPosition = touch.position - touch.deltaPosition,
                  .startScreenPosition = start != _starts.end() ? start->second : touch.position,
                  .down = touch.phase == TouchPhase::Began,
                  .up = Lifted(touch),
                  .overUI = touch.overUI};
}

void FingerInput::Process() {
    const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Began) continue;
        _starts[touch.fingerId] = touch.position;
        const Finger finger = Describe(touch);
        // Selecting comes before the event, so listeners already see what the finger holds. With
        // singleSelection, when two fingers land in one frame and the first picks something up,
        // the second gets nothing.
        if (!finger.overUI && !(singleSelection && !FingerSelectable::AllSelected().empty()))
            if (FingerSelectable* selectable = SelectableUnder(finger.screenPosition)) selectable->Select(finger.id);
        onFingerDown.Raise(finger);
        if (!IsActiveAndEnabled()) return;  // a listener switched the fingers off
    }
    for (const Touch& touch : touches) {
        if (!touch.IsDown()) continue;
        onFingerUpdate.Raise(Describe(touch));
        if (!IsActiveAndEnabled()) return;
    }
    for (const Touch& touch : touches) {
        if (!Lifted(touch)) continue;
        // Listeners run before the deselection and can still ask what the finger held; the start
        // is erased last because Describe needs it.
        onFingerUp.Raise(Describe(touch));
        for (FingerSelectable* selectable : FingerSelectable::AllSelected())
            if (selectable->SelectingFinger() == touch.fingerId) selectable->Deselect();
        _starts.erase(touch.fingerId);
        if (!IsActiveAndEnabled()) return;
    }
    FingerDragBody::StepAll(*this);
}
