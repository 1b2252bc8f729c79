/*
 * Turns pointer events and interactability into one look: a tint plus a pressed scale and sink.
 * The handlers only record flags and then call ApplyState, which works out the state afresh and
 * also runs in each late update. Scale and sink change only when the pressed look flips, so
 * repeated calls do not compound.
 */
#include "Platform/UI/Selectable.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = Get<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(node());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // IsPressed needs both flags, so the press shows even if no enter event came first.
    _pressed = _hovered = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The press flag stays set, so sliding back on before release shows the press again.
    _hovered = false;
    ApplyState();
}

void Selectable::OnLateUpdate() { ApplyState(); }

void Selectable::OnDisable() {
    // Cleared first, so that ApplyState undoes a shown scale and sink; the white tint then
    // replaces whatever colour it set.
    _pressed = _hovered = false;
    ApplyState();
    if (Graphic* g = targetGraphic.Get()) g->SetStateTint(Vec4(1));
}

void Selectable::ApplyState() {
    // A builder may add the graphic after the selectable; the first one on the node is the default target.
    if (!targetGraphic) targetGraphic = Get<Graphic>();
    const bool interactable = IsInteractable();
    const bool pressed = interactable && IsPressed();
    if (Graphic* g = targetGraphic.Get(); g && tint)
        g->SetStateTint(!interactable ? colors.disabled : pressed ? colors.pressed : colors.normal);
    if (pressed == _shownPressed) return;
    _shownPressed = pressed;
    Node* sink = sinkTarget.Get();
    if (pressed) {
        // Captured only as the press begins: a resting scale of 2 with pressedScale 0.9 shows 1.8,
        // and release restores 2.
        _restScale = node().LocalScale();
        if (pressedScale != 1) node().SetLocalScale(_restScale * Vec3(pressedScale, pressedScale, 1));
        if (sink && pressedOffset != Vec2(0)) {
            _restSink = sink->LocalPosition();
            sink->SetLocalPosition(_restSink + Vec3(pressedOffset, 0));
        }
    } else {
        if (pressedScale != 1) node().SetLocalScale(_restScale);
        if (sink && pressedOffset != Vec2(0)) sink->SetLocalPosition(_restSink);
    }
}
