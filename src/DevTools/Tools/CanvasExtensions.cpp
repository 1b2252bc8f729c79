/*
 * Converts world points to centred canvas coordinates and keeps canvas points inside a container.
 */
#include "DevTools/Tools/CanvasExtensions.h"

#include <algorithm>

#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/UIRect.h"

namespace Kestrun::Tools::CanvasExtensions {

namespace {
/// Into [min, max]; an empty range gives its lower end.
float ClampLowerFirst(float value, float min, float max) { return std::max(min, std::min(value, max)); }
}  // namespace

Vec2 WorldToCanvas(const Canvas& canvas, Vec3 worldPosition, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    // Without a camera the result is the canvas's centre.
    if (!camera) return Vec2(0);
    const Vec3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Vec2 size = canvas.Size();
    // Moves the origin from the corner to the centre: viewport x 0.75 on an 800-wide canvas gives
    // 600 - 400 = 200.
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

Vec2 ClampInsideRectagle(Vec2 position, Vec2 containerSize, Vec2 size) {
    // With width 800 and half-size 100, x = 500 becomes 300; with half-size 500 the range is empty
    // and x becomes 100.
    const Vec2 half = containerSize * 0.5f;
    return {ClampLowerFirst(position.x, size.x - half.x, half.x - size.x),
            ClampLowerFirst(position.y, size.y - half.y, half.y - size.y)};
}

Vec2 ClampInsideRectagle(Vec2 position, const UIRect& container, Vec2 size) {
    return ClampInsideRectagle(position, container.Size(), size);
}

}  // namespace Kestrun::Tools::CanvasExtensions
