#pragma once

#include <string>

#include "Platform/Core/Math.h"

class Image;
class Node;

/// The plain shapes that every part of the look is stacked from: rounded layers, stretched over their parent.
class UIRect;

namespace Theme {

/// Pixels per canvas unit where `node` is drawn (the screen's width over the reference's, outside any canvas).
float PixelsPerUnit(const Node& node);

/// A rounded layer of one colour stretched over `parent`, inset by `insets` (left, bottom, right, top; negative
/// insets grow it); it lets pointers through.
Image& RoundedLayer(Node& parent, std::string name, float radius, Vec4 color, Vec4 insets = Vec4(0));
/// The same shaded from `top` to `bottom`.
Image& GradientLayer(Node& parent, std::string name, float radius, Vec4 top, Vec4 bottom, Vec4 insets = Vec4(0));
/// Shades an image from its own colour at the top to `bottom`.
void SetGradient(Image& image, Vec4 top, Vec4 bottom);
/// Makes `rect` a dark pill with a thin ink rim, shaded from `top` to `bottom`, for a label over a button.
void Plate(UIRect& rect, Vec4 top, Vec4 bottom);

}  // namespace Theme
