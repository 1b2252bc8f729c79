/*
 * Sizes and places interface rectangles under a canvas, one axis at a time. For each axis, a
 * bottom-up walk lets groups measure their children, then a top-down walk fits and arranges them,
 * since a group can only divide its room once its own size is known. Horizontal is finished before
 * vertical, because heights can depend on widths. Positions are applied to the nodes at the end.
 * Groups and fitters share SizesOf as the one answer to how large a node wants to be, and changes
 * made through the setters ask for a new layout.
 */
#include "Platform/UI/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/UI.h"

namespace {
using Axis = UIRect::Axis;
using Sizes = LayoutGroup::Sizes;

// Takes direct children only, in node order. Inactive ones, those without a rectangle and those
// that opt out take up neither room nor spacing.
std::vector<UIRect*> LayoutChildren(const Node& node) {
    std::vector<UIRect*> children;
    for (auto& child : node.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* rect = child->Get<UIRect>();
        if (!rect) continue;
        if (auto* e = child->Get<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        children.push_back(rect);
    }
    return children;
}

// A child whose size the group does not control counts with its current size as both minimum and
// preferred, so it is never squeezed. Forced expansion still gives it a share of the spare room,
// as a wider slot around it.
Sizes ChildSizes(const UIRect& child, Axis axis, bool control, bool force) {
    Sizes s = ui_internal::SizesOf(child.node(), axis);
    if (!control) {
        const float current = child.Size()[int(axis)];
        s = {current, current, 0};
    }
    if (force) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

/// The fraction of spare room that goes before the children, from the alignment: along x from the left, along y
/// from the top.
float AlignFraction(TextAnchor alignment, Axis axis) {
    // Relies on the anchors being numbered row by row in threes from the top left. Value 5 gives 5
    // % 3 = 2, so 1 along x (right), and 5 / 3 = 1, so 0.5 along y (middle).
    const int a = int(alignment);
    return axis == Axis::Horizontal ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

UIRect::Edge StartEdge(Axis axis) { return axis == Axis::Horizontal ? UIRect::Edge::Left : UIRect::Edge::Top; }
}  // namespace

// Writing the fields directly does not ask for a layout; these setters do.
void LayoutElement::SetPreferredWidth(float width) {
    preferredWidth = width;
    UI::MarkLayoutDirty();
}

void LayoutElement::SetPreferredHeight(float height) {
    preferredHeight = height;
    UI::MarkLayoutDirty();
}

void LayoutElement::SetPreferredSize(Vec2 size) {
    preferredWidth = size.x, preferredHeight = size.y;
    UI::MarkLayoutDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    ignoreLayout = ignore;
    UI::MarkLayoutDirty();
}

void LayoutGroup::OnEnable() { UI::MarkLayoutDirty(); }
void LayoutGroup::OnDisable() { UI::MarkLayoutDirty(); }
void ContentSizeFitter::OnEnable() { UI::MarkLayoutDirty(); }
void ContentSizeFitter::OnDisable() { UI::MarkLayoutDirty(); }

Sizes LinearLayoutGroup::Measure(Axis axis) {
    // True when the axis is the one the children are lined up on: horizontal in a row, vertical in
    // a column.
    const bool along = (axis == Axis::Horizontal) != _vertical;
    const bool horizontal = axis == Axis::Horizontal;
    const bool control = horizontal ? controlChildWidth : controlChildHeight;
    const bool force = horizontal ? childForceExpandWidth : childForceExpandHeight;
    const auto children = LayoutChildren(node());
    Sizes total;
    for (UIRect* child : children) {
        const Sizes s = ChildSizes(*child, axis, control, force);
        if (along) {
            total.min += s.min, total.preferred += s.preferred, total.flexible += s.flexible;
        } else {
            // Across the line the children lie side by side, so the largest one decides instead of
            // the sum.
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (along && children.size() > 1) {
        // Three children that prefer 50, with spacing 10 and padding 5 at both ends, make 150 + 20
        // + 10 = 180.
        total.min += spacing * float(children.size() - 1);
        total.preferred += spacing * float(children.size() - 1);
    }
    const float pad = horizontal ? padding.left + padding.right : padding.top + padding.bottom;
    total.min += pad, total.preferred += pad;
    return total;
}

void LinearLayoutGroup::Arrange(Axis axis) {
    const bool along = (axis == Axis::Horizontal) != _vertical;
    const bool horizontal = axis == Axis::Horizontal;
    const bool control = horizontal ? controlChildWidth : controlChildHeight;
    const bool force = horizontal ? childForceExpandWidth : childForceExpandHeight;
    const float start = horizontal ? padding.left : padding.top;
    // Reads the group's current size, so the parent must have set it already; the top-down walk
    // sees to that.
    const float inner = Get<UIRect>()->Size()[int(axis)] - start - (horizontal ? padding.right : padding.bottom);
    const float fraction = AlignFraction(childAlignment, axis);
    const auto children = LayoutChildren(node());
    std::vector<Sizes> sizes;
    for (UIRect* child : children) sizes.push_back(ChildSizes(*child, axis, control, force));

    if (!along) {
        for (size_t k = 0; k < children.size(); ++k) {
            const Sizes& s = sizes[k];
            // A flexible child fills the inner room; another takes its preferred size, capped to
            // that room. The minimum wins over both: with 100 inside, preferred 150 and minimum
            // 120 give 120, which overflows.
            const float size = control ? std::max(s.flexible > 0 ? inner : std::min(inner, s.preferred), s.min)
                                       : children[k]->Size()[int(axis)];
            children[k]->SetInsetAndSizeFromParentEdge(StartEdge(axis), start + (inner - size) * fraction, size);
        }
        return;
    }
    float minSum = 0, preferredSum = 0, flexibleSum = 0;
    for (const Sizes& s : sizes) minSum += s.min, preferredSum += s.preferred, flexibleSum += s.flexible;
    const float gaps = children.empty() ? 0.f : spacing * float(children.size() - 1);
    const float room = inner - gaps;
    // Short of room, every child gives up the same share of what it has above its minimum; with room to spare,
    // the flexible ones share it out.
    const float squeeze = preferredSum > minSum ? Math::Clamp01((room - minSum) / (preferredSum - minSum)) : 1.f;
    const float spare = std::max(room - preferredSum, 0.f);
    std::vector<float> slots;
    float used = gaps;
    for (const Sizes& s : sizes) {
        // Minimums 20 and 40 with preferred 100 and 80 in a room of 120 give a squeeze of (120 -
        // 60) / (180 - 60) = 0.5, so both slots are 60. Below the sum of the minimums the squeeze
        // stays 0: the children keep their minimum and run over the edge.
        float slot = room < preferredSum ? Math::Lerp(s.min, s.preferred, squeeze) : s.preferred;
        // Shared by weight: a spare 90 between flexible 1 and 2 adds 30 and 60. When room is short
        // the spare is 0 and this adds nothing.
        if (flexibleSum > 0) slot += spare * s.flexible / flexibleSum;
        slots.push_back(slot);
        used += slot;
    }
    // Room is left here only if no child is flexible; alignment then decides how much of it goes
    // in front. The clamp keeps overflowing children starting at the padding.
    float position = start + std::max(inner - used, 0.f) * fraction;
    for (size_t k = 0; k < children.size(); ++k) {
        // An uncontrolled child keeps its size and is aligned inside its slot, while the position
        // still advances by the whole slot.
        const float size = control ? slots[k] : children[k]->Size()[int(axis)];
        children[k]->SetInsetAndSizeFromParentEdge(StartEdge(axis), position + (slots[k] - size) * fraction, size);
        position += slots[k] + spacing;
    }
}

// With fixed rows the division rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
// Counts below 1 are treated as 1, which also keeps the divisor above zero.
int GridLayoutGroup::Columns(int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(constraintCount, 1);
    if (constraint == Constraint::FixedRowCount)
        return std::max(1, (count + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1));
    const float width = Get<UIRect>()->Size().x - padding.left - padding.right;
    // One gap is added to the width because the last column has none after it: cells of 100 with
    // gaps of 10 in 320 give 330 / 110 = 3, where 320 / 110 would give 2. The small extra keeps an
    // exact fit from rounding down a column.
    return std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

Sizes GridLayoutGroup::Measure(Axis axis) {
    const int count = int(LayoutChildren(node()).size());
    if (axis == Axis::Horizontal) {
        const float pad = padding.left + padding.right;
        auto width = [&](int columns) { return pad + columns * cellSize.x + std::max(columns - 1, 0) * spacing.x; };
        // A flexible grid can shrink to one column and prefers a nearly square shape: 10 children
        // ask for 4 columns. The current width is not consulted, as it is not settled yet at this
        // point.
        if (constraint == Constraint::Flexible) return {width(1), width(int(std::ceil(std::sqrt(float(count))))), 0};
        const float w = width(std::min(Columns(count), std::max(count, 1)));
        return {w, w, 0};
    }
    // A flexible grid counts its columns from the current width, so its height is right only after
    // the horizontal pass.
    const int columns = Columns(count);
    const int rows = (count + columns - 1) / columns;
    const float h = padding.top + padding.bottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    return {h, h, 0};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const auto children = LayoutChildren(node());
    const int count = int(children.size());
    if (count == 0) return;
    const int columns = Columns(count);
    const int rows = (count + columns - 1) / columns;
    const bool horizontal = axis == Axis::Horizontal;
    // Only columns in use count, so 2 children in a grid of 5 columns are aligned as a block of 2.
    const int cells = horizontal ? std::min(columns, count) : rows;
    const float cell = horizontal ? cellSize.x : cellSize.y, gap = horizontal ? spacing.x : spacing.y;
    const float start = horizontal ? padding.left : padding.top;
    const float inner = Get<UIRect>()->Size()[int(axis)] - start - (horizontal ? padding.right : padding.bottom);
    const float block = cells * cell + (cells - 1) * gap;
    const float origin = start + (inner - block) * AlignFraction(childAlignment, axis);
    for (int k = 0; k < count; ++k) {
        // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1, both counted from
        // 0.
        const int index = horizontal ? k % columns : k / columns;
        children[size_t(k)]->SetInsetAndSizeFromParentEdge(StartEdge(axis), origin + index * (cell + gap), cell);
    }
}

namespace ui_internal {

// An enabled group answers for the node, and graphics are asked only without one; the largest wish
// wins. An enabled LayoutElement then overrides value by value, where a negative number means not
// set. Preferred is raised to the minimum last, so callers can rely on it never being smaller.
LayoutGroup::Sizes SizesOf(const Node& node, Axis axis) {
    Sizes s;
    if (auto* group = node.Get<LayoutGroup>(); group && group->Enabled()) {
        s = group->Calculated(axis);
    } else {
        for (Graphic* g : node.GetAll<Graphic>())
            if (g->Enabled()) s.preferred = std::max(s.preferred, g->PreferredSize(axis));
    }
    if (auto* e = node.Get<LayoutElement>(); e && e->Enabled()) {
        const bool horizontal = axis == Axis::Horizontal;
        const float min = horizontal ? e->minWidth : e->minHeight;
        const float preferred = horizontal ? e->preferredWidth : e->preferredHeight;
        const float flexible = horizontal ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0) s.min = min;
        if (preferred >= 0) s.preferred = preferred;
        if (flexible >= 0) s.flexible = flexible;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

namespace {
// Children come first, because a group's measurement reads what its child groups have calculated.
// An inactive node ends the walk for its whole branch.
void CalculateTree(Node& node, Axis axis) {
    if (!node.ActiveInHierarchy()) return;
    for (auto& child : node.Children()) CalculateTree(*child, axis);
    if (auto* group = node.Get<LayoutGroup>(); group && group->Enabled()) group->Calculate(axis);
}

// Sets a node's own size before its group arranges the children, and the children before their
// own. The safe area is applied once, in the horizontal pass, so that both axes work from the
// adjusted rectangle.
void ArrangeTree(Node& node, Axis axis) {
    if (!node.ActiveInHierarchy()) return;
    auto* rect = node.Get<UIRect>();
    if (rect) {
        if (auto* safe = node.Get<SafeArea>(); safe && axis == Axis::Horizontal) safe->Apply();
        if (auto* fitter = node.Get<ContentSizeFitter>(); fitter && fitter->Enabled()) {
            const auto fit = axis == Axis::Horizontal ? fitter->horizontalFit : fitter->verticalFit;
            if (fit != ContentSizeFitter::Fit::Unconstrained) {
                // Its own group was measured bottom-up already; a text measures itself at the current width.
                if (auto* group = node.Get<LayoutGroup>(); group && group->Enabled()) group->Calculate(axis);
                const Sizes s = SizesOf(node, axis);
                // The new size replaces what the parent group gave this node earlier in the walk,
                // because the parent has already arranged its children by now.
                rect->SetSizeWithCurrentAnchors(axis, fit == ContentSizeFitter::Fit::MinSize ? s.min : s.preferred);
            }
        }
        if (auto* group = node.Get<LayoutGroup>(); group && group->Enabled()) group->Arrange(axis);
    }
    for (auto& child : node.Children()) ArrangeTree(*child, axis);
}

// Runs after both axes are done, parents before children.
void ApplyTree(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* rect = node.Get<UIRect>()) rect->ApplyPosition();
    for (auto& child : node.Children()) ApplyTree(*child);
}
}  // namespace

// The canvas is refreshed first, since the sizes below start from its rectangle. Both walks finish
// for one axis before the next begins: a text wraps at its final width before its height is asked
// for.
void RunLayout(Node& canvasRoot) {
    if (auto* canvas = canvasRoot.Get<Canvas>()) canvas->Refresh();
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        CalculateTree(canvasRoot, axis);
        ArrangeTree(canvasRoot, axis);
    }
    ApplyTree(canvasRoot);
}

}  // namespace ui_internal
