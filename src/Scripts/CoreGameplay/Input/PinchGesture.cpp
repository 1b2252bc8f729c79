/*
 * Turns pinches into a target zoom share and eases the current value toward it frame by frame.
 * With a slider, SetZoomValue moves it and its listener calls OnZoomSliderValueChanged; without
 * one the call is made directly, so both end in the same camera and swipe events.
 */
#include "Scripts/CoreGameplay/Input/PinchGesture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Kit/Events/LevelEvents.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Slider.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Tutorial/LevelTutorial.h"
#include "Scripts/UI/Route/BasePopup.h"

namespace {
/// Equal within a millionth of the larger, or within a few steps of the smallest float.
bool Approximately(float a, float b) {
    // The fixed floor matters near 0, where a purely relative tolerance would shrink to nothing
    // and an ease toward 0 would hardly ever count as finished.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8);
}
}  // namespace

void PinchGesture::OnCreate() {
    // A camera size of 20 gives a range of 17 to 23; without a camera the range set in the fields
    // stays.
    if (Camera* camera = cameraToZoom.Get()) {
        minZoom = camera->orthographicSize * kZoomInShare;
        maxZoom = camera->orthographicSize * kZoomOutShare;
    }
    LevelLoader::startLevelEvent += {this, &PinchGesture::OnLevelStart};
    LevelTutorial::enablePinchingEvent += {this, &PinchGesture::EnablePinching};
    BasePopup::enableSwipingScreenEvent += {this, &PinchGesture::EnablePinching};
    if (Slider* slider = zoomSlider.Get())
        _sliderListener = slider->onValueChanged.AddListener(*this, [this](float v) { OnZoomSliderValueChanged(v); });
}

void PinchGesture::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &PinchGesture::OnLevelStart};
    LevelTutorial::enablePinchingEvent -= {this, &PinchGesture::EnablePinching};
    BasePopup::enableSwipingScreenEvent -= {this, &PinchGesture::EnablePinching};
    if (Slider* slider = zoomSlider.Get()) slider->onValueChanged.RemoveListener(_sliderListener);
    CommonUtil::StopAllTweens(_tweens);
}

void PinchGesture::OnLevelStart() {
    // Cleared first, because the closing call to OnZoomSliderValueChanged returns early while
    // disabled and the new level would not get its full zoom-out.
    _isDisabled = false;
    _isZoomByPinching = false;
    _zoomPercent = 0;
    SetSliderInteractable(true);
    if (Slider* slider = zoomSlider.Get()) slider->SetValue(0, false);
    _ownValue = 0;
    OnZoomSliderValueChanged(0);
}

float PinchGesture::ZoomValue() const { return zoomSlider ? zoomSlider->Value() : _ownValue; }

void PinchGesture::SetZoomValue(float value) {
    if (Slider* slider = zoomSlider.Get()) return slider->SetValue(value);  // its listener takes the change
    _ownValue = value;
    OnZoomSliderValueChanged(value);
}

void PinchGesture::SetSliderInteractable(bool interactable) {
    if (Slider* slider = zoomSlider.Get()) slider->SetInteractable(interactable);
}

void PinchGesture::OnUpdate() {
    if (_isDisabled) return;
    // The fingers on the screen: one that lifts this frame no longer pinches.
    std::vector<const Touch*> down;
    for (const Touch& touch : Input::Touches())
        if (touch.IsDown()) down.push_back(&touch);
    if (down.size() == 2) {
        const Touch& a = *down[0];
        const Touch& b = *down[1];
        // Taking off each finger's movement gives the distance they had before it.
        const float before = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = glm::distance(a.position, b.position);
        const float size = cameraToZoom ? cameraToZoom->orthographicSize : maxZoom;
        // Spreading the fingers makes the size smaller: the board comes closer.
        const float target = std::clamp(size + (before - now) * zoomSpeed, minZoom, maxZoom);
        // Fingers going from 200 to 220 pixels apart at speed 0.1 take 2 off the size: from 20 to
        // 18, which in a range of 17 to 23 is (23 - 18) / 6, about 0.83.
        _zoomPercent = (maxZoom - target) / (maxZoom - minZoom);
        SetSliderInteractable(false);
        _isZoomByPinching = true;
    } else if (!_isZoomByPinching) {
        // No pinch and none left to finish. After the fingers lift, the flag keeps the easing
        // below running until the value has caught up.
        return;
    }
    const float value = ZoomValue();
    if (Approximately(value, _zoomPercent)) {
        SetSliderInteractable(true);
        _isZoomByPinching = false;
    } else {
        // From 0 toward 0.8 the value goes 0.2, 0.35, 0.4625 and so on, in ever smaller steps.
        SetZoomValue(value + (_zoomPercent - value) * kEaseShare);
    }
}

void PinchGesture::OnZoomSliderValueChanged(float value) {
    if (_isDisabled) return;
    // In a range of 17 to 23, a value of 0 sends 23, 0.5 sends 20 and 1 sends 17.
    pinchGestureEvent.Invoke(maxZoom - (maxZoom - minZoom) * value);
    if (!_isZoomByPinching) enableSwipingEvent.Invoke(false);
    // Each change cancels the pending call and starts the delay anew, so swiping comes back only
    // after a full delay without a change.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    _tweens.push_back(Tween::DelayedCall(*this, delayToEnableSwipeGesture, [] { enableSwipingEvent.Invoke(true); }));
}
