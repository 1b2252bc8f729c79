/*
 * Each frame turns the target's world position into a canvas point, clamps it to the container if
 * there is one, and moves the marker there. OnStart fills in the references that were left unset.
 */
#include "DevTools/Tools/UIIndicatorPosition.h"

#include <cmath>

#include "DevTools/Tools/CanvasExtensions.h"
#include "DevTools/Tools/VectorExtensions.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"

namespace Kestrun::Tools {

void UIIndicatorPosition::OnStart() {
    _camera = Camera::Main();
    if (!rectTransform) rectTransform = Get<UIRect>();
    if (!canvas) canvas = Canvas::Of(node());
    if (!container && node().Parent()) container = node().Parent()->Get<UIRect>();
}

void UIIndicatorPosition::OnUpdate() {
    Canvas* drawnOn = canvas.Get();
    const Node* target = referencePosition.Get();
    const Camera* camera = _camera.Get();
    UIRect* own = rectTransform.Get();
    if (!drawnOn || !target || !camera || !own) return;

    const Vec3 way = target->Position() - camera->node().Position();
    const float heading = VectorExtensions::AngleFormOtherDirection(camera->node().Forward(), glm::normalize(way)).y;
    // 0 up to 60 degrees either side, 1 from 80 on: a heading of 70 gives (70 - 60) / 20 = 0.5.
    const float aside = Math::Clamp01((std::abs(heading) - kFollowAngle) / kBlendAngle);
    // Adds the way turned back to straight ahead; at full blend the sum points along half the
    // heading, so 100 degrees is drawn at 50.
    const Vec3 followed = target->Position() + aside * (Math::AngleAxis(-heading, {0, 1, 0}) * way);

    Vec2 point = CanvasExtensions::WorldToCanvas(*drawnOn, followed, camera);
    if (const UIRect* inside = container.Get())
        point = CanvasExtensions::ClampInsideRectagle(point, *inside, own->Size());
    own->SetAnchoredPosition(point);
}

}  // namespace Kestrun::Tools
