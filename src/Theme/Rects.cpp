/*
 * Makes plain rectangles of a set size: one placed by an anchor and an offset, the other given a
 * layout element so that a layout group keeps that size.
 */
#include "Theme/Rects.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/UIRect.h"

namespace Theme {

UIRect& Place(Node& parent, std::string name, Vec2 anchor, Vec2 centre, Vec2 size) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
}

UIRect& Fixed(Node& parent, std::string name, Vec2 size) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetSizeDelta(size);
    rect.node().Add<LayoutElement>().SetPreferredSize(size);
    return rect;
}

}  // namespace Theme
