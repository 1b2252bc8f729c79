/*
 * Maps a pointer position to a value and the value to the anchors of the fill and handle. Presses
 * and drags both go through SetFromPointer and SetNormalizedValue to SetValue, which stores the
 * value and redraws and notifies only on a change.
 */
#include "Platform/UI/Slider.h"

#include <cmath>

#include "Platform/Scene/Node.h"
#include "Platform/UI/UIRect.h"

namespace {
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int AxisOf(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::SetValue(float value, bool notify) {
    // The bounds are put in order because std::clamp needs low before high, and minValue may be
    // the larger.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) value = std::round(value);
    // Also ends the recursion when a listener sets the value it was just given.
    if (value == _value) return;
    _value = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, _value); }

void Slider::SetNormalizedValue(float fraction, bool notify) {
    SetValue(Math::Lerp(minValue, maxValue, Math::Clamp01(fraction)), notify);
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const float n = NormalizedValue();
    if (UIRect* fill = fillRect.Get()) {
        Vec2 min(0), max(1);
        // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1.
        if (Reversed(direction))
            min[axis] = 1 - n;
        else
            max[axis] = n;
        fill->SetAnchors(min, max);
    }
    if (UIRect* handle = handleRect.Get()) {
        Vec2 min(0), max(1);
        min[axis] = max[axis] = Reversed(direction) ? 1 - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 screenPixel) {
    // The handle moves in its parent's rectangle; a slider without a handle uses its fill's, then its own.
    UIRect* area = handleRect ? handleRect->ParentRect() : fillRect ? fillRect->ParentRect() : Get<UIRect>();
    if (!area) return;
    const Rect r = area->GetRect();
    const int axis = AxisOf(direction);
    const Vec2 local = area->ScreenToLocal(screenPixel);
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With an area starting at -100 and 200 wide, a local 50 gives 0.75, or 0.25 when reversed.
    float fraction = Math::Clamp01((local[axis] - r.Min()[axis]) / size);
    if (Reversed(direction)) fraction = 1 - fraction;
    SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base records the press but reports nothing back, so interactability is checked again
    // before the value moves.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}
