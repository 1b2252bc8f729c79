/*
 * Moves a screen's local x with one tween per call: Show places it a canvas width to the right and
 * slides to 0, Hide slides to minus that width. Both go through Slide, whose flag turns away
 * further calls, callback included, until the tween completes.
 */
#include "Scripts/UI/Widgets/SlideTransition.h"

#include "Platform/Tween/Tween.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/Utility/CommonUtil.h"

void SlideTransition::Show(std::function<void()> onCompleted) {
    if (_isInTransition || !target) return;
    Node& screen = target->node();
    screen.SetActive(true);
    Vec3 start = screen.LocalPosition();
    start.x = CanvasWidth();
    screen.SetLocalPosition(start);
    Slide(0, false, std::move(onCompleted));
}

void SlideTransition::Hide(std::function<void()> onCompleted) {
    if (_isInTransition || !target) return;
    Slide(-CanvasWidth(), true, std::move(onCompleted));
}

void SlideTransition::Slide(float toX, bool deactivate, std::function<void()> onCompleted) {
    _isInTransition = true;
    _tweens.push_back(Tween::LocalPositionX(target->node(), toX, duration)
                          .OnComplete([this, deactivate, onCompleted = std::move(onCompleted)] {
                              if (deactivate && target) target->node().SetActive(false);
                              // Cleared before the callback, so that the callback can itself start
                              // the next Show or Hide.
                              _isInTransition = false;
                              if (onCompleted) onCompleted();
                          }));
}

void SlideTransition::OnDestroy() { CommonUtil::StopAllTweens(_tweens); }

// With no measures the travel is 0, but the tween still completes, so the callback and Hide's
// deactivation still come.
float SlideTransition::CanvasWidth() const { return canvasSize ? canvasSize->value.x : 0.f; }
