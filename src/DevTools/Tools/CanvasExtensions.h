#pragma once

#include "Platform/Core/Math.h"

class Camera;
class Canvas;
class UIRect;

namespace Kestrun::Tools::CanvasExtensions {

/// Where a world point shows on a canvas, in canvas units from the canvas's centre; through the main camera when
/// `camera` is none.
Vec2 WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, const Camera* camera = nullptr);

/// Keeps a point, in a container's own space with its origin at the centre, far enough inside the container for an
/// element of half-size `size` to stay whole: x within [size.x − w/2, w/2 − size.x] and y likewise, w and h being the
/// container's width and height. Where the range is empty, its lower end wins.
Vec2 ClampInsideRectagle(Vec2 position, Vec2 containerSize, Vec2 size);
Vec2 ClampInsideRectagle(Vec2 position, const UIRect& container, Vec2 size);

}  // namespace Kestrun::Tools::CanvasExtensions
