#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/TextLayout.h"
#include "Platform/UI/UIRect.h"

/// Overrides what a node asks of the layout group it is in. Negative values leave a size to the node's graphics.
class LayoutElement : public Component {
public:
    /// Left out of its parent's layout, placed by hand.
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    /// Shares of the space left over once every child has its preferred size.
    float flexibleWidth = -1, flexibleHeight = -1;

    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);
    void SetPreferredSize(Vec2 size);
    void SetIgnoreLayout(bool ignore);
};

/// Space kept clear inside a layout group's edges.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Sizes and places the node's children (those active, with a rectangle, not ignoring layout).
class LayoutGroup : public Component {
public:
    Padding padding;
    /// Where the children sit when they take less room than the group has.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The smallest, preferred and flexible size along an axis, in canvas units.
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    /// Works out what the group needs along `axis` from its children's sizes (worked out before) and keeps it.
    Sizes Calculate(UIRect::Axis axis) { return _calculated[int(axis)] = Measure(axis); }
    /// What the last Calculate found.
    Sizes Calculated(UIRect::Axis axis) const { return _calculated[int(axis)]; }
    /// Sizes and places the children along `axis` in the group's current rectangle.
    virtual void Arrange(UIRect::Axis axis) = 0;

protected:
    virtual Sizes Measure(UIRect::Axis axis) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    Sizes _calculated[2];
};

/// Lines its children up from left to right, or from top to bottom.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// The group sets its children's sizes along the axis (off: they keep their own).
    bool controlChildWidth = false, controlChildHeight = false;
    /// Children share out the space left over even when they ask for none.
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void Arrange(UIRect::Axis axis) override;

protected:
    Sizes Measure(UIRect::Axis axis) override;
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

/// Places its children in cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(UIRect::Axis axis) override;

protected:
    Sizes Measure(UIRect::Axis axis) override;

private:
    int Columns(int count) const;
};

/// Sizes its own node to what its content asks for (its layout group, or its text).
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

namespace ui_internal {
/// The sizes a node asks its parent's layout for along an axis.
LayoutGroup::Sizes SizesOf(const Node& node, UIRect::Axis axis);
/// Lays out everything below a root canvas: its size, safe areas, fitters and groups, then every position.
void RunLayout(Node& canvasRoot);
}  // namespace ui_internal
