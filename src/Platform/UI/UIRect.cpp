/*
 * Computes a node's rectangle from its parent's and keeps the node's local position in step with
 * its anchors. Sizes are not stored but worked out on demand up the chain of parents, while the
 * anchored position is stored and reconciled with the node by SyncFromNode. Setters that change
 * anchors, pivot or size also mark the layout dirty. The screen queries first run any layout that
 * is due and place the ancestors, then read the node's matrix.
 */
#include "Platform/UI/UIRect.h"

#include <algorithm>
#include <vector>

#include "Platform/Scene/Node.h"
#include "Platform/UI/UI.h"

Rect Rect::Intersect(const Rect& other) const {
    const Vec2 lo = glm::max(Min(), other.Min());
    // Raising the upper corner to `lo` keeps the size from going negative: spans 0 to 2 and 5 to 8
    // give 5 to 5, width 0.
    const Vec2 hi = glm::max(glm::min(Max(), other.Max()), lo);
    return MinMax(lo, hi);
}

UIRect& UIRect::Create(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLayer(Layers::kUI);
    return node.Add<UIRect>();
}

UIRect* UIRect::ParentRect() const {
    Node* parent = node().Parent();
    return parent ? parent->Get<UIRect>() : nullptr;
}

// With a parent 200 wide, anchors 0 and 1 and a size delta of -20, the width is 180; a pivot of
// 0.5 then puts x at -90. Without a parent rectangle the size is just the size delta.
Rect UIRect::GetRect() const {
    const UIRect* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0);
    const Vec2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    const Vec2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

// The point between the two anchors, at the pivot's fraction, in the parent's own space. It does
// not depend on this node's size delta.
Vec2 UIRect::AnchorReference() const {
    const UIRect* parent = ParentRect();
    const Rect parentRect = parent ? parent->GetRect() : Rect{};
    return parentRect.Min() + parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

// Takes a move made through the node into the anchored position: if 10 was written and the node
// now stands at 15, the anchored position grows by 5. It has to run before the position is
// overwritten, or that move is lost.
void UIRect::SyncFromNode() const {
    const Vec2 local = Vec2(node().LocalPosition());
    if (local == _written) return;
    _anchoredPosition += local - _written;
    _written = local;
}

Vec2 UIRect::AnchoredPosition() const {
    SyncFromNode();
    return _anchoredPosition;
}

void UIRect::ApplyPosition() {
    SyncFromNode();
    const Vec2 target = AnchorReference() + _anchoredPosition;
    const Vec3 local = node().LocalPosition();
    if (Vec2(local) != target) node().SetLocalPosition({target, local.z});
    _written = target;
}

void UIRect::ApplyPositionsUpward() const {
    std::vector<UIRect*> chain;
    for (const UIRect* r = this; r; r = r->ParentRect()) chain.push_back(const_cast<UIRect*>(r));
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyPosition();
}

void UIRect::SetAnchoredPosition(Vec2 position) {
    // A pending node move is absorbed first; otherwise the sync inside ApplyPosition would add it
    // to the new position.
    SyncFromNode();
    _anchoredPosition = position;
    ApplyPosition();
}

void UIRect::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, _anchorMax); }
void UIRect::SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    SyncFromNode();
    _anchorMin = min;
    _anchorMax = max;
    ApplyPosition();
    UI::MarkLayoutDirty();
}

void UIRect::SetPivot(Vec2 pivot) {
    if (pivot == _pivot) return;
    SyncFromNode();
    _pivot = pivot;
    ApplyPosition();
    UI::MarkLayoutDirty();
}

// The node itself stays where it is, since its pivot does not move; children anchored to it may
// have to, hence the dirty layout.
void UIRect::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    SyncFromNode();
    _sizeDelta = sizeDelta;
    UI::MarkLayoutDirty();
}

Vec2 UIRect::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
Vec2 UIRect::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (Vec2(1) - _pivot); }

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size delta
// 100 and position 0, the offsets are -50 and 50; setting -30 gives size delta 80 and position 10,
// so the offsets become -30 and 50.
void UIRect::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    const Vec2 position = AnchoredPosition() + change * (Vec2(1) - _pivot);
    SetSizeDelta(_sizeDelta - change);
    SetAnchoredPosition(position);
}

void UIRect::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    const Vec2 position = AnchoredPosition() + change * _pivot;
    SetSizeDelta(_sizeDelta + change);
    SetAnchoredPosition(position);
}

void UIRect::Stretch(Vec4 insets) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({insets.x, insets.y}, {-insets.z, -insets.w});
}

void UIRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const UIRect* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0.f;
    Vec2 delta = _sizeDelta;
    // With a parent 200 wide and anchors at 0.25 and 0.75 the span is 100, so a size of 150 needs
    // a delta of 50.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void UIRect::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

void UIRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.f : 0.f;
    Vec2 min = _anchorMin, max = _anchorMax, delta = _sizeDelta;
    min[i] = max[i] = anchor;
    delta[i] = size;
    // Only one axis is replaced below, so the other must already hold any move made through the
    // node.
    SyncFromNode();
    Vec2 position = _anchoredPosition;
    // For the right edge, inset 10, size 50 and pivot 0.5 give -35, which leaves the right side 10
    // inside the parent.
    position[i] = fromEnd ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
    _anchorMin = min;
    _anchorMax = max;
    // Compared before the assignment, so repeating a call with the same size does not ask for
    // another layout.
    if (delta != _sizeDelta) UI::MarkLayoutDirty();
    _sizeDelta = delta;
    _anchoredPosition = position;
    ApplyPosition();
}

std::array<Vec2, 4> UIRect::WorldCorners() const {
    UI::RebuildLayout();
    ApplyPositionsUpward();
    const Rect r = GetRect();
    const Mat4& m = node().LocalToWorld();
    auto world = [&m](float x, float y) { return Vec2(m * Vec4(x, y, 0, 1)); };
    return {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
            world(r.x + r.width, r.y)};
}

Rect UIRect::WorldRect() const {
    const auto corners = WorldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    return Rect::MinMax(lo, hi);
}

Rect UIRect::ScreenRect() const {
    const Rect r = WorldRect();
    return {r.x, UI::ScreenSize().y - (r.y + r.height), r.width, r.height};
}

Vec2 UIRect::ScreenToLocal(Vec2 screenPixel) const {
    UI::RebuildLayout();
    ApplyPositionsUpward();
    const Vec4 world(screenPixel.x, UI::ScreenSize().y - screenPixel.y, 0, 1);
    return Vec2(glm::inverse(node().LocalToWorld()) * world);
}

Vec2 UIRect::LocalToScreen(Vec2 local) const {
    UI::RebuildLayout();
    ApplyPositionsUpward();
    const Vec2 world = Vec2(node().LocalToWorld() * Vec4(local, 0, 1));
    return {world.x, UI::ScreenSize().y - world.y};
}

void UIRect::OnEnable() { UI::MarkLayoutDirty(); }
void UIRect::OnDisable() { UI::MarkLayoutDirty(); }
