#pragma once

// What the files of the interface share; nothing outside Platform/UI includes it.

#include <memory>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/UI/UIRect.h"

class Canvas;
class Graphic;
class Node;
class Texture;

namespace ui_internal {

/// The canvases that are enabled on active nodes, in no order.
std::vector<Canvas*>& EnabledCanvases();

/// A scissor rectangle in window pixels (y up), and how many shape masks a pixel must lie inside; `enabled` false
/// draws everywhere.
struct Clip {
    bool enabled = false;
    Rect rect;
    int stencil = 0;
    bool Contains(Vec2 p) const { return !enabled || rect.Contains(p); }
    bool operator==(const Clip&) const = default;
};

/// One graphic to draw or hit, as the walk of its canvas found it; or a mask's shape entering (push) or leaving
/// (pop) the stencil around the graphics below it.
struct DrawItem {
    enum class Kind { Graphic, MaskPush, MaskPop };
    Kind kind = Kind::Graphic;
    Graphic* graphic = nullptr;
    Clip clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool draw = true;  // false for the hidden graphic of a mask, which still takes pointers
};

/// Every active graphic of the root canvases, bottom first.
std::vector<DrawItem> CollectDrawItems();

}  // namespace ui_internal
