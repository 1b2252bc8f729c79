#pragma once

#include "Platform/Core/Math.h"

class Image;
class Text;

/// The looks that the older screens swap by level tier or difficulty: what their editor kept as sprites and text
/// materials.
///
/// A face is shaded from `top` to `bottom` and stands on a lip of its own colour: the face's image lies on the
/// lip's, its parent's.
struct RouteFace {
    Vec4 top{1};
    Vec4 bottom{1};
    Vec4 lip{1};
};

/// A text's fill and ink outline.
struct RouteTextLook {
    Vec4 color{1};
    Vec4 outline{0, 0, 0, 1};
};

/// Gives a face image (and its lip, the image of its parent, when there is one) the colours of `face`.
void ApplyFace(Image& image, const RouteFace& face);
void ApplyTextLook(Text& text, const RouteTextLook& look);
