/*
 * Moves the bar's marker and tells the tabs where it stands. Swipes shift it directly, while a
 * lifted finger or a chosen tab starts a tween, and both ways end in SetHighlightX, which raises
 * the position event. Two flags gate the swipe handlers: one is set while a tap's glide runs, the
 * other follows the popups' swiping event.
 */
#include "Scripts/UI/Route/BottomBar.h"

#include <cmath>

#include "Platform/Tween/Tween.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Input/SwipeGesture.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/UI/Route/BasePopup.h"
#include "Scripts/UI/Route/BottomBarItem.h"
#include "Scripts/UI/Route/RoutePaging.h"

void BottomBar::OnCreate() {
    SwipeGesture::swipeGestureEvent += {this, &BottomBar::OnGestureSwipe};
    SwipeGesture::stopSwipeGestureEvent += {this, &BottomBar::OnStopSwiping};
    BottomBarItem::moveBottomBarHighlightEvent += {this, &BottomBar::MoveBottomBarHighlight};
    BasePopup::enableSwipingScreenEvent += {this, &BottomBar::EnableSwiping};
    _isEnabledSwiping = true;
    // Zero tabs give a slot of zero instead of a division by zero; the swipe handlers also return
    // early in that case.
    _slotSize = screenNumber > 0 ? BarWidth() / float(screenNumber) : 0.f;
}

// The tabs subscribe to this event in their own OnCreate, so raising it from the bar's OnCreate
// could miss tabs not yet created.
void BottomBar::OnStart() { setHighlightPositionEvent.Invoke(HighlightX()); }

void BottomBar::OnDestroy() {
    SwipeGesture::swipeGestureEvent -= {this, &BottomBar::OnGestureSwipe};
    SwipeGesture::stopSwipeGestureEvent -= {this, &BottomBar::OnStopSwiping};
    BottomBarItem::moveBottomBarHighlightEvent -= {this, &BottomBar::MoveBottomBarHighlight};
    BasePopup::enableSwipingScreenEvent -= {this, &BottomBar::EnableSwiping};
}

void BottomBar::OnGestureSwipe(Vec2 pixels) {
    OnSwipe({RoutePaging::ToCanvasUnits(node(), pixels.x), RoutePaging::ToCanvasUnits(node(), pixels.y)});
}

void BottomBar::OnSwipe(Vec2 direction) {
    if (_isSwitchingByTap || !_isEnabledSwiping || !highlight || screenNumber <= 0) return;
    // A page-wide swipe is worth one tab: on a 900-unit bar with three tabs, a swipe of 300 moves
    // the marker 100 the other way.
    const float step = direction.x / float(screenNumber);
    const float x = HighlightX();
    // The marker's centre may go no further than half the width left over beside it. With a 900
    // bar and a 300 marker that is 300 either side; from 300, a step to 310 is dropped whole, not
    // shortened.
    if (std::abs(x - step) > (BarWidth() - highlight->SizeDelta().x) * 0.5f) return;
    SetHighlightX(x - step);
}

void BottomBar::OnStopSwiping() {
    if (_isSwitchingByTap || !_isEnabledSwiping || !highlight || screenNumber <= 0) return;
    // The previous glide has to stop first, or two tweens would write the marker's position at
    // once.
    _highlightTween.Kill();
    _highlightTween = GlideTo(RoutePaging::SnapToSlot(HighlightX(), _slotSize));
}

void BottomBar::MoveBottomBarHighlight(float positionX) {
    if (!highlight) return;
    Handle<BottomBar> self(this);
    _highlightTween = GlideTo(positionX).OnComplete([self] {
        if (self) self->_isSwitchingByTap = false;
    });
    // While this is set, swipes and finger lifts are ignored, so the lift that ends the tap cannot
    // send the marker elsewhere. The completion callback clears it.
    _isSwitchingByTap = true;
}

TweenHandle BottomBar::GlideTo(float x) {
    Handle<BottomBar> self(this);
    return Tween::Virtual(*this, HighlightX(), x, kMoveSeconds, [self](float value) {
        // The tween can outlive the bar, so the handle is tested before each write.
        if (self) self->SetHighlightX(value);
    });
}

void BottomBar::SetHighlightX(float x) {
    if (!highlight) return;
    highlight->node().SetLocalPosition({x, highlight->node().LocalPosition().y, 0});
    setHighlightPositionEvent.Invoke(x);
}

float BottomBar::HighlightX() const { return highlight ? highlight->node().LocalPosition().x : 0.f; }

float BottomBar::BarWidth() const {
    const Vector2Variable& size =
        canvasSizeOfReferenceDevice ? *canvasSizeOfReferenceDevice : SharedAssets::ReferenceCanvasSize();
    return size.value.x;
}
