/*
 * Puts a rectangle on the node if it has none, asks for a new layout when a graphic comes or goes,
 * and hit-tests window points in node space.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/UI.h"

void Graphic::OnCreate() {
    if (!Get<UIRect>()) node().Add<UIRect>();
}

UIRect& Graphic::Area() const { return *Get<UIRect>(); }

void Graphic::OnEnable() { UI::MarkLayoutDirty(); }
void Graphic::OnDisable() { UI::MarkLayoutDirty(); }

bool Graphic::HitTest(Vec2 worldPixel) const {
    const UIRect& rect = Area();
    const Vec4 local = glm::inverse(node().LocalToWorld()) * Vec4(worldPixel, 0, 1);
    return rect.GetRect().Contains(Vec2(local));
}
