/*
 * Fits outermost canvases to the screen and answers questions about a node by walking up its
 * parents: its canvas, its alpha, and whether it takes input. Refresh lays a canvas out from
 * PixelRect and ScaleFactor, and SafeArea places its anchors within that same PixelRect. Disabled
 * canvases and groups are passed over in these walks.
 */
#include "Platform/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Node.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIInternal.h"

namespace ui_internal {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace ui_internal

namespace {
// The walk starts at the parent, so a canvas never finds itself.
Canvas* AncestorCanvas(const Node& node) {
    for (const Node* n = node.Parent(); n; n = n->Parent())
        if (auto* c = n->Get<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}
}  // namespace

void Canvas::OnCreate() {
    if (!Get<UIRect>()) node().Add<UIRect>();
    node().SetLayer(Layers::kUI);
}

void Canvas::OnEnable() {
    ui_internal::EnabledCanvases().push_back(this);
    UI::MarkLayoutDirty();
}

void Canvas::OnDisable() {
    std::erase(ui_internal::EnabledCanvases(), this);
    UI::MarkLayoutDirty();
}

// With overrideSorting a nested canvas is a root for Of(), yet its scale and pixel rect still
// depend on the canvas above.
bool Canvas::IsRoot() const { return overrideSorting || !AncestorCanvas(node()); }

float Canvas::ScaleFactor() const {
    if (Canvas* above = AncestorCanvas(node())) return above->ScaleFactor();
    const auto* scaler = Get<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1.f;
    const Rect px = PixelRect();
    return scaler->ScaleFor(px.Size());
}

Rect Canvas::PixelRect() const {
    if (AncestorCanvas(node())) {
        const auto* rect = Get<UIRect>();
        return rect ? rect->WorldRect() : Rect{};
    }
    const Vec2 screen = UI::ScreenSize();
    // Only a screen wider than the portrait aspect is cut to a column. If that aspect were 0.5, a
    // 2000 x 1000 screen would get a column 500 wide starting at x = 750.
    if (!portraitColumn || screen.y <= 0 || screen.x / screen.y <= kPortraitAspect) return {0, 0, screen.x, screen.y};
    const float width = std::round(screen.y * kPortraitAspect);
    return {std::floor((screen.x - width) * 0.5f), 0, width, screen.y};
}

Vec2 Canvas::Size() const {
    const auto* rect = Get<UIRect>();
    return rect ? rect->Size() : Vec2(0);
}

void Canvas::Refresh() {
    if (AncestorCanvas(node())) return;
    auto* rect = Get<UIRect>();
    if (!rect) return;
    const Rect px = PixelRect();
    const float scale = ScaleFactor();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // The size is in canvas units: 1080 pixels at scale 2 give 540, which the node's scale brings
    // back to 1080.
    rect->SetSizeDelta(px.Size() / scale);
    rect->SetAnchoredPosition(px.Center());
    if (node().LocalScale() != Vec3(scale, scale, 1)) node().SetLocalScale({scale, scale, 1});
}

Canvas* Canvas::Of(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* c = n->Get<Canvas>(); c && c->Enabled() && c->IsRoot()) return c;
    return nullptr;
}

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
    if (mode == Mode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0) return scaleFactor;
    // Blending logarithms lets opposite ratios cancel out: twice the reference width and half its
    // height give 1 and -1, so a match of 0.5 gives scale 1, where a plain average would give
    // 1.25.
    const float byWidth = std::log2(pixelSize.x / referenceResolution.x);
    const float byHeight = std::log2(pixelSize.y / referenceResolution.y);
    return std::exp2(Math::Lerp(byWidth, byHeight, Math::Clamp01(matchWidthOrHeight)));
}

float CanvasGroup::AlphaAt(const Node& node) {
    float alpha = 1;
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->Get<CanvasGroup>(); group && group->Enabled()) {
            alpha *= group->alpha;
            // The group's own alpha is already counted; only those above it are left out.
            if (group->ignoreParentGroups) break;
        }
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->Get<CanvasGroup>(); group && group->Enabled()) {
            // One refusing group is enough, whatever the groups below it allow, unless one of
            // those ignores its parents.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (auto* group = n->Get<CanvasGroup>(); group && group->Enabled()) {
            if (!group->blocksRaycasts) return false;
            if (group->ignoreParentGroups) break;
        }
    return true;
}

void SafeArea::Apply() {
    Canvas* canvas = Canvas::Of(node());
    auto* rect = Get<UIRect>();
    if (!canvas || !rect || !IsActiveAndEnabled()) return;
    const Rect area = canvas->PixelRect();
    if (area.width <= 0 || area.height <= 0) return;
    const Rect safeTopLeft = UI::SafeAreaRect();
    // The safe area's y counts from the top and is flipped here: on a screen 1000 high, y = 100
    // with height 850 becomes 50 from the bottom.
    const Rect safe = Rect{safeTopLeft.x, UI::ScreenSize().y - safeTopLeft.y - safeTopLeft.height, safeTopLeft.width,
                           safeTopLeft.height}
                          .Intersect(area);
    // Anchors are fractions of the canvas area: a safe span from 50 to 950 of 1000 gives 0.05 and
    // 0.95.
    rect->SetAnchors((safe.Min() - area.Min()) / area.Size(), (safe.Max() - area.Min()) / area.Size());
    rect->SetOffsets({0, 0}, {0, 0});
}
