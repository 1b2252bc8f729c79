#pragma once

#include <array>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"

class Node;

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    /// The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// The rectangle of a UI node, placed relative to its parent's rectangle.
///
/// Anchors are fractions of the parent's rectangle (0,0 lower left, 1,1 upper right). When both anchors of an axis
/// are equal the node has a fixed size (`sizeDelta`) at a point of the parent; when they differ it stretches, and
/// `sizeDelta` is what it has more than the anchored span. The pivot is the point of the node's own rectangle (in
/// fractions) that sits at the anchored position, and about which it scales and turns. Units are canvas units, y up.
///
/// The anchored position lives in the node's local position, so moving the node moves the rectangle, and a change of
/// the parent's size keeps the anchored position.
class UIRect : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    /// Makes a child node of `parent` with a rectangle, on the UI layer.
    static UIRect& Create(Node& parent, std::string name);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const;
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchoredPosition(Vec2 position);

    /// The lower-left corner relative to the lower-left anchor, and the upper-right relative to the upper-right one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    void SetOffsets(Vec2 min, Vec2 max) { SetOffsetMin(min), SetOffsetMax(max); }
    /// Fills the parent, inset by `insets` (left, bottom, right, top).
    void Stretch(Vec4 insets = Vec4(0));

    /// The rectangle in the node's own space: its origin is the pivot.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    /// Sets the size along one axis (or both) whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSizeWithCurrentAnchors(Axis::Horizontal, width); }
    void SetHeight(float height) { SetSizeWithCurrentAnchors(Axis::Vertical, height); }
    /// Anchors to one edge of the parent, `inset` from it, with `size` along that axis (what layout groups do).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The corners in screen pixels (y up from the bottom of the window), after any layout that is due: lower left,
    /// upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The smallest screen rectangle around the corners, in pixels with y up.
    Rect WorldRect() const;
    /// The same rectangle as the outside sees it: x and y of its top-left corner from the top left of the window.
    Rect ScreenRect() const;
    /// A window pixel (from the top left) in this node's own space.
    Vec2 ScreenToLocal(Vec2 screenPixel) const;
    /// A point of this node's own space in window pixels from the top left.
    Vec2 LocalToScreen(Vec2 local) const;

    /// The rectangle of the parent node, or nullptr at a canvas root.
    UIRect* ParentRect() const;
    /// Moves the node to where its anchors put it in its parent's current rectangle.
    void ApplyPosition();
    /// Brings this node and its ancestors to where their parents' current sizes put them.
    void ApplyPositionsUpward() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 AnchorReference() const;
    void SyncFromNode() const;

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta{100, 100};
    mutable Vec2 _anchoredPosition{0};
    mutable Vec2 _written{0};  // the local position last written, to notice moves made through the node
};
