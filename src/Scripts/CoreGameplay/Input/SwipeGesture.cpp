/*
 * Polls the pointer every frame and turns a held drag into step events, each measured from the
 * point where the last reported step ended. The tutorial, the pinch and the popups all switch it
 * through one shared flag, so the latest call decides. The stop event goes out only after at least
 * one step has been reported.
 */
#include "Scripts/CoreGameplay/Input/SwipeGesture.h"

#include "Kit/Events/LevelEvents.h"
#include "PartnerKit/Tween/WendrelTween.h"
#include "Platform/Core/Handle.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/EventSystem.h"
#include "Scripts/CoreGameplay/Input/PinchGesture.h"
#include "Scripts/CoreGameplay/Tutorial/LevelTutorial.h"
#include "Scripts/UI/Route/BasePopup.h"

void SwipeGesture::OnCreate() {
    LevelTutorial::enableSwipingEvent += {this, &SwipeGesture::EnableSwiping};
    PinchGesture::enableSwipingEvent += {this, &SwipeGesture::EnableSwiping};
    BasePopup::enableSwipingScreenEvent += {this, &SwipeGesture::EnableSwiping};
}

void SwipeGesture::OnDestroy() {
    LevelTutorial::enableSwipingEvent -= {this, &SwipeGesture::EnableSwiping};
    PinchGesture::enableSwipingEvent -= {this, &SwipeGesture::EnableSwiping};
    BasePopup::enableSwipingScreenEvent -= {this, &SwipeGesture::EnableSwiping};
}

void SwipeGesture::OnUpdate() {
    // Being disabled in mid-swipe ends the swipe just as lifting the finger does. Forgetting the
    // last position keeps the next touch from reporting a jump across the screen.
    if (!Input::GetMouseButton(0) || Input::TouchCount() != 1 || _isDisabled) {
        if (_isSwipingLastFrame) {
            _isSwipingLastFrame = false;
            stopSwipeGestureEvent.Invoke();
        }
        _isLastPositionExist = false;
        return;
    }
    const Vec2 position = Input::MousePosition();
    if (!_isLastPositionExist) {
        _lastPosition = position;
        _isLastPositionExist = true;
        return;
    }
    const Vec2 step = position - _lastPosition;
    // A short step leaves the last position where it was, so that slow movements add up to a step.
    if (glm::length(step) < threshold) return;
    // With a threshold of 10, three moves of 4 pixels along one line report nothing at 4 and 8,
    // then a single step of 12.
    _moveDirection = step;
    _lastPosition = position;
    _isSwipingLastFrame = true;
    swipeGestureEvent.Invoke(step);
}

void SwipeGesture::TemporaryDisableSwipe(bool) {
    _isDisabled = true;
    // The handle guards the case where the component is destroyed before the delay runs out.
    Wendrel::Util::WendrelTween::Delay(kTemporaryDisableSeconds, [self = Handle<SwipeGesture>(this)] {
        if (self) self->_isDisabled = false;
    });
}

bool SwipeGesture::IsClickOnUI() { return EventSystem::IsPointerOverUI(); }
