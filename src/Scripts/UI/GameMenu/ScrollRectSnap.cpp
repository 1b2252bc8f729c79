/*
 * Turns presses and drags into a target panel index and eases the row toward it. SnapScroll is
 * meant to run once a frame; StartDrag arms it, and the first frame after EndDrag judges the
 * gesture by its time and sideways distance. A quick swipe moves the index by one, while a slow
 * gesture leaves the nearest panel to be chosen on later frames until GoToRect ends that. Easing
 * then reports a changed target through the callback.
 */
#include "Scripts/UI/GameMenu/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/GameMenu/GameMenuViewRefs.h"

ScrollRectSnap::ScrollRectSnap(std::function<void(int)> snapCallback, const ScrollRectModel& model,
                               float reorderDistance, int startRectIndex, float lerpSpeed, float timeSensitivity,
                               float scrollSensitivity)
    : _snapCallback(std::move(snapCallback)),
      _panel(model.Panel),
      _rects(model.Rects),
      _center(model.Center),
      _reorderDistance(reorderDistance),
      _lerpSpeed(lerpSpeed),
      _defaultLerpSpeed(lerpSpeed),
      _startRectIndex(startRectIndex),
      _minRectNum(startRectIndex),
      _scrollSensitivity(scrollSensitivity),
      _timeSensitivity(timeSensitivity) {
    _rectsdistance.assign(_rects.size(), 0);
    _distReposition.assign(_rects.size(), 0);
    // Needs the slots already placed: at 0 and 1125 the gap is 1125, so start index 1 puts the row
    // at -1125. With fewer than two slots the gap is 0.
    if (_rects.size() >= 2) _rectDistance = int(std::abs(SlotX(1) - SlotX(0)));
    if (_panel) _panel->SetAnchoredPosition({-float(_rectDistance) * float(_startRectIndex), 0});
    // Set here so that the first easing step reports no change.
    if (_startRectIndex >= 0 && _startRectIndex < int(_rects.size())) _currentItem = _rects[_startRectIndex];
}

float ScrollRectSnap::SlotX(int index) const { return _rects[index] ? _rects[index]->AnchoredPosition().x : 0.f; }

void ScrollRectSnap::SnapScroll() {
    if (Input::GetMouseButtonDown(0)) {
        _swipeStartPosition = Input::MousePosition();
        _tapTime = Time::Now();
        _pressSeen = true;
    }
    if (_targetNearestButton && _center) {
        const float centre = _center->node().Position().x;
        for (size_t i = 0; i < _rects.size(); ++i) {
            _distReposition[i] = centre - (_rects[i] ? _rects[i]->node().Position().x : 0.f);
            _rectsdistance[i] = std::abs(_distReposition[i]);
        }
    }
    if (_dragging || _isIndexUpdate) {
        // _deltaTime is the length of the last judged gesture, set by JudgeSwipe.
        if (_targetNearestButton && !_dragging && _deltaTime >= _timeSensitivity) {
            if (!_isInitialized) return;
            ChooseNearest();
        }
    } else {
        JudgeSwipe();
    }
    // GoToRect stores its index unchecked, so the range is tested here before LerpToRect uses it.
    if (!_dragging && !Input::GetMouseButton(0) && _minRectNum >= 0 && _minRectNum < int(_rects.size()))
        LerpToRect(-SlotX(_minRectNum));
}

void ScrollRectSnap::ChooseNearest() {
    const float nearest =
        _rectsdistance.empty() ? 0.f : *std::min_element(_rectsdistance.begin(), _rectsdistance.end());
    // The last slot within the tolerance of the nearest one wins.
    for (size_t i = 0; i < _rectsdistance.size(); ++i)
        if (std::abs(nearest - _rectsdistance[i]) < _scrollSensitivity) _minRectNum = int(i);
}

void ScrollRectSnap::JudgeSwipe() {
    _isIndexUpdate = true;
    if (!_pressSeen) return;
    _pressSeen = false;
    const Vec2 now = Input::MousePosition();
    Vec2 direction = now - _swipeStartPosition;
    // Normalizing a zero-length vector would divide by zero.
    direction = glm::length(direction) > kNoDirection ? glm::normalize(direction) : Vec2(0);
    if (std::abs(direction.x) > std::abs(direction.y))
        _swipeDirection = direction.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    else
        _swipeDirection = direction.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    _deltaTime = float(std::abs(Time::Now() - _tapTime));
    // Pressing at x 600 and letting go at 500 after 0.2 seconds passes both tests at a sensitivity
    // of 0.35, and takes panel 0 to panel 1.
    if (_deltaTime >= _timeSensitivity || std::abs(now.x - _swipeStartPosition.x) <= kSwipePixels) return;
    const int last = int(_rects.size()) - 1;
    if (_swipeDirection == SwipeDirection::Left && _minRectNum < last) ++_minRectNum;
    if (_swipeDirection == SwipeDirection::Right && _minRectNum > 0) --_minRectNum;
}

void ScrollRectSnap::LerpToRect(float target) {
    if (_currentItem.Get() != _rects[_minRectNum].Get() && _snapCallback) _snapCallback(_minRectNum);
    _currentItem = _rects[_minRectNum];
    if (!_panel) return;
    const Vec2 position = _panel->AnchoredPosition();
    // A frame of 1/60 s at speed 10 covers a sixth of what is left; the clamp makes a long frame
    // land on the target rather than pass it.
    const float t = std::clamp(Time::Delta() * _lerpSpeed, 0.f, 1.f);
    float x = position.x + (target - position.x) * t;
    if (std::abs(target - x) < kSettleDistance) x = target;
    _panel->SetAnchoredPosition({x, position.y});
}

void ScrollRectSnap::StartDrag() {
    CanSnap = false;
    _lerpSpeed = _defaultLerpSpeed;
    _dragging = true;
    _targetNearestButton = true;
    _isInitialized = true;
    _isIndexUpdate = false;
}

void ScrollRectSnap::EndDrag() {
    _dragging = false;
    CanSnap = true;
}

// Without clearing the flag, a slow drag judged earlier would have ChooseNearest replace the index
// on the next frame.
void ScrollRectSnap::GoToRect(int index) {
    _targetNearestButton = false;
    _minRectNum = index;
}
