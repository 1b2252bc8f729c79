/*
 * Moves a strip of pages by adding swipe steps to its x, then glides it to a page slot when the
 * finger lifts or a tab asks. Both kinds of glide go through GlideTo, which reports the resting x
 * so that the pages can react. Two flags gate the swipes: one is set by popups, the other holds
 * while a tab's glide runs.
 */
#include "Scripts/UI/Route/SwipingScreen.h"

#include <cmath>

#include "Platform/Tween/Tween.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Input/SwipeGesture.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/UI/Route/BasePopup.h"
#include "Scripts/UI/Route/RoutePaging.h"
#include "Scripts/UI/Route/UIScreen.h"

void SwipingScreen::OnCreate() {
    SwipeGesture::swipeGestureEvent += {this, &SwipingScreen::OnGestureSwipe};
    SwipeGesture::stopSwipeGestureEvent += {this, &SwipingScreen::OnStopSwiping};
    UIScreen::moveSwipingScreenEvent += {this, &SwipingScreen::MoveSwipingScreen};
    BasePopup::enableSwipingScreenEvent += {this, &SwipingScreen::EnableSwiping};
    _isEnabledSwiping = true;
}

void SwipingScreen::OnStart() {
    // Reported once at the start, because otherwise the first report would come only at the end of
    // a glide.
    hideOutsideScreenEvent.Invoke(StripX());
    const float width = PageWidth();
    if (iapShopScreen) iapShopScreen->SetInitialPosition({-width, 0, 0});
    if (leaderboardScreen) leaderboardScreen->SetInitialPosition({width, 0, 0});
}

void SwipingScreen::OnDestroy() {
    SwipeGesture::swipeGestureEvent -= {this, &SwipingScreen::OnGestureSwipe};
    SwipeGesture::stopSwipeGestureEvent -= {this, &SwipingScreen::OnStopSwiping};
    UIScreen::moveSwipingScreenEvent -= {this, &SwipingScreen::MoveSwipingScreen};
    BasePopup::enableSwipingScreenEvent -= {this, &SwipingScreen::EnableSwiping};
}

void SwipingScreen::OnGestureSwipe(Vec2 pixels) {
    OnSwipe({RoutePaging::ToCanvasUnits(node(), pixels.x), RoutePaging::ToCanvasUnits(node(), pixels.y)});
}

void SwipingScreen::OnSwipe(Vec2 direction) {
    if (_isSwitchingByTap || !_isEnabledSwiping || !container) return;
    const float x = StripX();
    // A step that would pass the limit is dropped whole, not shortened. With a page width of 1000
    // and 3 pages the limit is 1500, so at x = 1490 a step of 20 does nothing while one of 10
    // still moves the strip.
    if (std::abs(direction.x + x) > PageWidth() * float(screenNumber) * 0.5f) return;
    Vec3 position = container->node().LocalPosition();
    position.x += direction.x;
    container->node().SetLocalPosition(position);
}

void SwipingScreen::OnStopSwiping() {
    if (_isSwitchingByTap || !_isEnabledSwiping) return;
    GlideTo(RoutePaging::SnapToSlot(StripX(), PageWidth()), false);
}

// The strip moves opposite to the page: showing the page at -1000 takes the strip to x = 1000.
void SwipingScreen::MoveSwipingScreen(float positionX) { GlideTo(-positionX, true); }

void SwipingScreen::GlideTo(float x, bool byTap) {
    if (!container) return;
    // A tab may interrupt the glide that follows a swipe, and two tweens must not drive the same
    // x.
    _stripTween.Kill();
    Handle<SwipingScreen> self(this);
    _stripTween = Tween::LocalPositionX(container->node(), x, kMoveSeconds).OnComplete([self, byTap] {
        // The pager may be gone by the time the tween ends, hence the handle instead of a bare
        // this.
        if (!self) return;
        hideOutsideScreenEvent.Invoke(self->StripX());
        if (byTap) self->_isSwitchingByTap = false;
    });
    // Only a tab's glide locks swipes out; its completion above unlocks them.
    if (byTap) _isSwitchingByTap = true;
}

float SwipingScreen::StripX() const { return container ? container->node().LocalPosition().x : 0.f; }

float SwipingScreen::PageWidth() const {
    const Vector2Variable& size =
        canvasSizeOfReferenceDevice ? *canvasSizeOfReferenceDevice : SharedAssets::ReferenceCanvasSize();
    return size.value.x;
}
