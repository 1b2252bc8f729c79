#pragma once

#include "Platform/UI/Selectable.h"
#include "Platform/UI/UIEvent.h"

class UIRect;

/// A value between a minimum and a maximum, set by pressing or dragging along the slider; the fill grows to the
/// value and the handle sits on it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Its anchors are set to cover the part up to the value.
    Handle<UIRect> fillRect;
    /// Its anchors are set to the value; its parent is the area a pointer moves it in.
    Handle<UIRect> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float Value() const { return _value; }
    /// Sets the value (clamped, rounded when whole numbers); `notify` false leaves the listeners out.
    void SetValue(float value, bool notify = true);
    /// The value as a fraction from the minimum to the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction, bool notify = true);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}

protected:
    void OnEnable() override;

private:
    void SetFromPointer(Vec2 screenPixel);
    void UpdateVisuals();

    float _value = 0;
};
