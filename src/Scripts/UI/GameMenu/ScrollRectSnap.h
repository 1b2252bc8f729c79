#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Core/Math.h"

class UIRect;
struct ScrollRectModel;

/// The pager's snapping: it eases the row of panels so that the chosen panel sits at the screen's centre, and chooses
/// that panel from the player's swipes. A quick swipe (under the time sensitivity, over 25 pixels sideways) moves one
/// panel; a slow drag leaves the panel nearest the centre. It reads the primary pointer itself, once a frame.
class ScrollRectSnap {
public:
    enum class SwipeDirection { Up, Down, Right, Left };

    /// Sideways pixels a swipe must exceed to change panel.
    static constexpr float kSwipePixels = 25;
    /// The row stops on its target once it is this close.
    static constexpr float kSettleDistance = 0.25f;
    /// A pointer movement this short has no direction.
    static constexpr float kNoDirection = 1e-5f;

    /// Puts the row on the start panel; `snapCallback` hears each change of the panel the row heads for.
    ScrollRectSnap(std::function<void(int)> snapCallback, const ScrollRectModel& model, float reorderDistance,
                   int startRectIndex, float lerpSpeed, float timeSensitivity, float scrollSensitivity);

    /// The panel slot the row last eased toward.
    UIRect* CurrentItem() const { return _currentItem.Get(); }
    /// The index of the panel the row heads for.
    int TargetIndex() const { return _minRectNum; }
    SwipeDirection LastSwipeDirection() const { return _swipeDirection; }
    bool IsDragging() const { return _dragging; }
    /// Cleared while a drag runs; nothing reads it.
    bool CanSnap = true;

    /// One frame: notes a press, chooses the target after a drag, and eases the row unless a finger holds it.
    void SnapScroll();
    /// A drag of the pager began: the next release is judged as a swipe.
    void StartDrag();
    void EndDrag();
    /// Heads for panel `index`.
    void GoToRect(int index);

private:
    void ChooseNearest();
    void JudgeSwipe();
    void LerpToRect(float target);
    float SlotX(int index) const;

    std::function<void(int)> _snapCallback;
    Handle<UIRect> _panel;
    std::vector<Handle<UIRect>> _rects;
    Handle<UIRect> _center;
    Handle<UIRect> _currentItem;
    std::vector<float> _rectsdistance;
    std::vector<float> _distReposition;
    bool _dragging = false;
    bool _targetNearestButton = false;
    bool _isInitialized = false;
    bool _isIndexUpdate = false;
    /// A press was seen since the last swipe was judged: without one there is nothing to judge, however far the
    /// resting pointer lies from the last press.
    bool _pressSeen = false;
    float _reorderDistance;
    float _lerpSpeed;
    float _defaultLerpSpeed;
    int _startRectIndex;
    int _rectDistance = 0;
    int _minRectNum;
    float _scrollSensitivity;
    float _timeSensitivity;
    double _tapTime = 0;
    float _deltaTime = 0;
    Vec2 _swipeStartPosition{0};
    SwipeDirection _swipeDirection = SwipeDirection::Down;
};
