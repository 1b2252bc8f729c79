/*
 * Divides pixels by the canvas scale: at scale 2, a 30-pixel step becomes 15 units.
 */
#include "Scripts/UI/Route/RoutePaging.h"

#include "Platform/Scene/Node.h"
#include "Platform/UI/Canvas.h"

float RoutePaging::ToCanvasUnits(const Node& node, float pixels) {
    const Canvas* canvas = Canvas::Of(node);
    const float scale = canvas ? canvas->ScaleFactor() : 0.f;
    return scale > 0 ? pixels / scale : pixels;
}
