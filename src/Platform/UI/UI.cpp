/*
 * Keeps the layout up to date and tells what is on screen. WalkCanvases goes through the root
 * canvases in drawing order, and Walk hands clip, alpha and raycast blocking down from parent to
 * child; the draw list and the lists of visible buttons and texts are visitors on that one walk,
 * so they agree on what is hidden. Changes only set a flag in the shared State, and RebuildLayout
 * does the work when it is next called. The visible lists call it themselves, while
 * CollectDrawItems leaves that to its caller.
 */
#include "Platform/UI/UI.h"

#include <algorithm>
#include <functional>

#include "Platform/Render/Display.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIInternal.h"

namespace {
// Below this the button and text lists treat something as invisible; drawing skips a graphic only
// at an alpha of 0 or less.
constexpr float kVisibleAlpha = 0.01f;

// The laid-out sizes start at -1, which matches no real screen, so the first pass runs. A
// `screenOverride` whose x is 0 means that none is set.
struct State {
    bool dirty = true;
    bool layingOut = false;
    Vec2 screenOverride{0};
    Vec2 laidOutScreen{-1};
    bool safeAreaSet = false;
    Rect safeArea;
    Rect laidOutSafeArea{-1, -1, -1, -1};
};

// Built on first use, so it is ready even for a call made while other static objects are still
// being constructed.
State& Get() {
    static State state;
    return state;
}

using ui_internal::Clip;

/// What a walk down a canvas knows at each node.
struct Context {
    Clip clip;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool drawGraphics = true;
};

using Visitor = std::function<void(Node&, const Context&)>;

/// What the walk tells at each node: its graphics (with the context they draw in), and, for a shape mask, the
/// moment its shape starts clipping what follows and the moment it stops.
struct Visitors {
    Visitor visit;
    std::function<void(Graphic&, const Context&)> maskBegins, maskEnds;
};

// A lookup of a component tries each of the node's components by dynamic_cast, and a walk runs over every node of
// every canvas for each drawing and each raycast of a pointer: each kind is looked up once a node.
Graphic* MaskShape(Node& node, const Mask* mask) {
    // The first enabled graphic gives the shape. With none the result is null, and the mask clips
    // by its rectangle alone.
    if (!mask || !mask->Enabled()) return nullptr;
    for (Graphic* g : node.GetAll<Graphic>())
        if (g->Enabled()) return g;
    return nullptr;
}

// Visits the node, opens its mask, walks the children and closes the mask, so pushes and pops nest
// like brackets. The context is passed by value: what a node changes reaches its descendants but
// not its siblings.
void Walk(Node& node, Context context, bool isRoot, const Visitors& visitors) {
    if (!node.ActiveInHierarchy()) return;
    // The starting canvas is exempt, or a root that overrides its sorting would skip itself.
    if (!isRoot)
        if (auto* canvas = node.Get<Canvas>(); canvas && canvas->Enabled() && canvas->overrideSorting) return;
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, while a group that ignores its
    // parents starts again at its own 0.5.
    if (auto* group = node.Get<CanvasGroup>(); group && group->Enabled()) {
        context.alpha = group->ignoreParentGroups ? group->alpha : context.alpha * group->alpha;
        context.blocksRaycasts =
            group->ignoreParentGroups ? group->blocksRaycasts : context.blocksRaycasts && group->blocksRaycasts;
    }
    auto* mask = node.Get<Mask>();
    const bool maskOn = mask && mask->Enabled();
    const bool masking = maskOn || [&node] {
        auto* rectMask = node.Get<RectMask>();
        return rectMask && rectMask->Enabled();
    }();
    // Copied before the mask is applied, so a node's own graphics are not clipped by its own mask,
    // and hiding the mask's picture does not hide the children.
    Context own = context;
    if (maskOn && !mask->showMaskGraphic) own.drawGraphics = false;
    visitors.visit(node, own);
    Graphic* shape = MaskShape(node, mask);
    const Context outer = context;
    if (masking)
        if (auto* rect = node.Get<UIRect>()) {
            // Nested masks can only narrow the area. The outermost one sets the rectangle
            // outright, as there is nothing yet to intersect with.
            const Rect r = rect->WorldRect();
            context.clip.rect = context.clip.enabled ? context.clip.rect.Intersect(r) : r;
            context.clip.enabled = true;
        }
    // The count rises only when a visitor hears of the mask, so it equals the number of shapes
    // really pushed around the children.
    if (shape && visitors.maskBegins) {
        visitors.maskBegins(*shape, outer);
        ++context.clip.stencil;
    }
    context.drawGraphics = true;
    for (size_t i = 0; i < node.Children().size(); ++i) Walk(*node.Children()[i], context, false, visitors);
    if (shape && visitors.maskEnds) visitors.maskEnds(*shape, outer);
}

void WalkCanvases(const Visitors& visitors) {
    for (Canvas* canvas : UI::Canvases()) {
        Context start;
        // Groups above the canvas lie outside this walk, so their effect is brought in at the
        // start.
        if (Node* parent = canvas->node().Parent()) {
            start.alpha = CanvasGroup::AlphaAt(*parent);
            start.blocksRaycasts = CanvasGroup::BlocksRaycastsAt(*parent);
        }
        Walk(canvas->node(), start, true, visitors);
    }
}

// Touching edges do not count: some area must remain within the screen and the clip rectangle. The
// stencil count is not consulted.
bool Visible(const Rect& worldRect, const Clip& clip) {
    const Vec2 screen = UI::ScreenSize();
    Rect r = worldRect.Intersect({0, 0, screen.x, screen.y});
    if (clip.enabled) r = r.Intersect(clip.rect);
    return r.width > 0 && r.height > 0;
}
}  // namespace

namespace ui_internal {
// The order of the items is the drawing order. Graphics that will not be drawn are listed too,
// with their alpha and flags, and the reader decides.
std::vector<DrawItem> CollectDrawItems() {
    using Kind = DrawItem::Kind;
    std::vector<DrawItem> items;
    Visitors visitors;
    visitors.visit = [&items](Node& node, const Context& context) {
        for (auto& component : node.Components())
            if (auto* g = dynamic_cast<Graphic*>(component.get()); g && !component->IsDestroying() && g->Enabled())
                items.push_back(
                    {Kind::Graphic, g, context.clip, context.alpha, context.blocksRaycasts, context.drawGraphics});
    };
    // Carries the count from outside the mask. For an outermost mask the push expects 0 and raises
    // it to 1, the children expect 1, and the pop expects 1 and lowers it to 0.
    visitors.maskBegins = [&items](Graphic& shape, const Context& outer) {
        items.push_back({Kind::MaskPush, &shape, outer.clip, 1, false, false});
    };
    visitors.maskEnds = [&items](Graphic& shape, const Context& outer) {
        // The shape comes out of the stencil where it went in: where the count is one more than outside it.
        Clip inside = outer.clip;
        ++inside.stencil;
        items.push_back({Kind::MaskPop, &shape, inside, 1, false, false});
    };
    WalkCanvases(visitors);
    return items;
}
}  // namespace ui_internal

namespace UI {

void Install() {
    Engine::AddHook(Engine::Phase::Late, "UI layout", [] { RebuildLayout(); });
}

void MarkLayoutDirty() { Get().dirty = true; }

// Screen size and safe area are compared on each call, so a resized window needs no
// MarkLayoutDirty. A call made from within the pass returns at once, even with `force`. The flag
// is cleared at the end, so marks made by the pass itself do not ask for another.
void RebuildLayout(bool force) {
    State& s = Get();
    const Rect safe = SafeAreaRect();
    if (ScreenSize() != s.laidOutScreen || !(safe == s.laidOutSafeArea)) s.dirty = true;
    if ((!s.dirty && !force) || s.layingOut) return;
    s.layingOut = true;
    s.laidOutScreen = ScreenSize();
    s.laidOutSafeArea = safe;
    const auto canvases = ui_internal::EnabledCanvases();
    // Starts only at canvases for whose parent Canvas::Of finds no canvas, so a nested one is not
    // started a second time on its own.
    for (Canvas* canvas : canvases)
        if (!canvas->node().Parent() || !Canvas::Of(*canvas->node().Parent())) ui_internal::RunLayout(canvas->node());
    s.dirty = false;
    s.layingOut = false;
}

Vec2 ScreenSize() {
    const State& s = Get();
    // Only the width is tested, so setting a width of 0 goes back to the display, or to the fixed
    // size when no window is open.
    if (s.screenOverride.x > 0) return s.screenOverride;
    if (Display::IsOpen()) return {float(Display::PixelWidth()), float(Display::PixelHeight())};
    return {540, 960};
}

void SetScreenSize(int width, int height) {
    Get().screenOverride = {float(width), float(height)};
    MarkLayoutDirty();
}

Rect SafeAreaRect() {
    const State& s = Get();
    if (s.safeAreaSet) return s.safeArea;
    const Vec2 screen = ScreenSize();
    return {0, 0, screen.x, screen.y};
}

void SetSafeArea(Rect pixelsFromTopLeft) {
    Get().safeArea = pixelsFromTopLeft;
    Get().safeAreaSet = true;
    MarkLayoutDirty();
}

std::vector<Canvas*> Canvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : ui_internal::EnabledCanvases())
        if (c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c);
    // Stable, so canvases of equal `sortOrder` keep the order EnabledCanvases gave them from one
    // call to the next.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

std::vector<ButtonInfo> VisibleButtons() {
    RebuildLayout();
    std::vector<ButtonInfo> found;
    // No mask visitors are given, so shape masks count here by their rectangles only.
    WalkCanvases({[&found](Node& node, const Context& context) {
        for (Button* button : node.GetAll<Button>()) {
            auto* rect = node.Get<UIRect>();
            if (!button->IsActiveAndEnabled() || !rect || context.alpha < kVisibleAlpha) continue;
            if (!Visible(rect->WorldRect(), context.clip)) continue;
            const Rect screen = rect->ScreenRect();
            // A visible button covered at its centre by something that takes the click is still
            // listed, but not as tappable.
            const bool tappable = button->IsInteractable() && EventSystem::ClickTargetAt(screen.Center()) == &node;
            found.push_back({button, screen, tappable});
        }
    }});
    return found;
}

std::vector<TextInfo> VisibleTexts() {
    RebuildLayout();
    std::vector<TextInfo> found;
    WalkCanvases({[&found](Node& node, const Context& context) {
        for (Text* text : node.GetAll<Text>()) {
            if (!text->IsActiveAndEnabled() || text->GetText().empty() || !context.drawGraphics) continue;
            // Group and text alpha count together: 0.1 * 0.05 = 0.005 is left out although neither
            // is below the limit alone.
            if (context.alpha * text->color.a < kVisibleAlpha) continue;
            if (!Visible(text->Area().WorldRect(), context.clip)) continue;
            found.push_back({text, text->GetText(), text->Area().ScreenRect()});
        }
    }});
    return found;
}

}  // namespace UI
