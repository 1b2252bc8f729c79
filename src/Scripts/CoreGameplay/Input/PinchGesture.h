#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/UIEvent.h"
#include "Scripts/Utility/CommonUtil.h"

class Camera;
class Slider;

/// Turns a two-finger pinch, or an on-screen zoom slider, into a zoom level for the gameplay camera, which hears
/// pinchGestureEvent. A pinch moves the zoom level, and the slider eases after it a quarter of the way each frame;
/// the slider is given back to the player once it has caught up. Without a slider on screen the gesture keeps the
/// zoom level itself.
///
/// It stops listening while a popup stands over the level (the level is paused then) and while a lesson asks it
/// to, and it holds the swipe gesture off for a moment after every change of zoom, so that one drag is not read as
/// both.
class PinchGesture : public Component {
public:
    /// The zoom range is this share of the camera's size either way.
    static constexpr float kZoomInShare = 0.85f;
    static constexpr float kZoomOutShare = 1.15f;
    /// The part of the remaining way the slider moves each frame after a pinch.
    static constexpr float kEaseShare = 0.25f;

    /// Its orthographic size when the gesture is made sets the zoom range.
    Handle<Camera> cameraToZoom;
    /// 0 is fully zoomed out, 1 fully in.
    Handle<Slider> zoomSlider;
    /// Units of size per pixel of pinch.
    float zoomSpeed = 0.1f;
    float minZoom = 10;
    float maxZoom = 100;
    /// Seconds the swipe gesture stays off after the zoom last changed.
    float delayToEnableSwipeGesture = 0.5f;

    /// The size the camera should take.
    static inline Event<float> pinchGestureEvent;
    /// Swiping off (false) while the zoom changes, and back on (true) once it has rested.
    static inline Event<bool> enableSwipingEvent;

    /// Takes pinches and slider changes (true) or ignores them.
    void EnablePinching(bool flag) { _isDisabled = !flag; }
    /// A change of the slider's value: the camera size for it.
    void OnZoomSliderValueChanged(float value);

    /// The slider's value, or the gesture's own when there is no slider.
    float ZoomValue() const;
    /// The zoom level a pinch moves toward.
    float ZoomPercent() const { return _zoomPercent; }
    bool IsZoomByPinching() const { return _isZoomByPinching; }
    bool IsDisabled() const { return _isDisabled; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnLevelStart();
    void SetZoomValue(float value);
    void SetSliderInteractable(bool interactable);

    CommonUtil::TweenList _tweens;
    bool _isDisabled = false;
    float _zoomPercent = 0;
    bool _isZoomByPinching = false;
    float _ownValue = 0;
    ListenerId _sliderListener = 0;
};
