/*
 * Moves an element in or out of sight by tweening one coordinate of its local position. Both calls
 * return at once while the tween runs on.
 */
#include "Scripts/Utility/UISlide.h"

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Utility/UIUtil.h"

namespace {
constexpr float kVerticalSlideSeconds = 0.5f;
constexpr float kHorizontalSlideSeconds = 0.3f;
}  // namespace

void UISlideVertical::SlideIn(UIRect& target, float visiblePosition, float invisiblePosition) {
    const Vec3 position = target.node().LocalPosition();
    target.node().SetLocalPosition({position.x, invisiblePosition, position.z});
    Tween::LocalPositionY(target, visiblePosition, kVerticalSlideSeconds);
}

// The element stays active at the invisible coordinate afterwards, unlike the horizontal slide.
void UISlideVertical::SlideOut(UIRect& target, float /*visiblePosition*/, float invisiblePosition) {
    Tween::LocalPositionY(target, invisiblePosition, kVerticalSlideSeconds);
}

void UISlideHorizontal::SlideIn(UIRect& target, float visiblePosition, float invisiblePosition) {
    target.node().SetActive(true);
    target.node().SetLocalPosition(UIUtil::WithLocalPositionX(target, invisiblePosition));
    Tween::LocalPositionX(target, visiblePosition, kHorizontalSlideSeconds);
}

void UISlideHorizontal::SlideOut(UIRect& target, float visiblePosition, float invisiblePosition) {
    // The completion runs after this call has returned, so it captures a handle by value rather
    // than the reference parameter.
    Handle<UIRect> rect(target);
    Tween::LocalPositionX(target, invisiblePosition, kHorizontalSlideSeconds).OnComplete([rect, visiblePosition] {
        // Only x is reset; y and z are read at completion, so changes made to them during the
        // slide survive.
        rect->node().SetLocalPosition(UIUtil::WithLocalPositionX(*rect, visiblePosition));
        rect->node().SetActive(false);
    });
}
