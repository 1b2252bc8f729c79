#pragma once

#include <cmath>

class Node;

/// The arithmetic that the older pager and its bottom bar share.
namespace RoutePaging {

/// Where a strip (or marker) at `x` comes to rest on a row of slots `slot` wide: the slot it has gone more than half
/// way into, counted from 0 toward the side it moved. With slots 1125 wide, -700 rests at -1125 and -400 at 0.
inline float SnapToSlot(float x, float slot) {
    if (slot == 0) return x;
    const float share = std::fmod(x, slot) / slot;  // keeps the sign of x
    float index = std::trunc(x / slot);
    if (std::abs(share) >= 0.5f) index += share > 0 ? 1 : -1;
    return index * slot;
}

/// A finger's step in screen pixels as canvas units of the canvas that `node` is drawn on, so that what is swiped
/// stays under the finger at every window size; unchanged outside a canvas.
float ToCanvasUnits(const Node& node, float pixels);

}  // namespace RoutePaging
