/*
 * Turns raw pointer events into the enter, exit, down, up, click and drag calls that components
 * receive. Process lays the interface out, then feeds each event to Down, Move or Release, which
 * hit-test the position, look upwards from the hit node for a handler and send to it. Each finger
 * has its own Pointer record, which carries the press from one event to the next; the focused
 * input field and the drag threshold are shared by all fingers. Hit tests walk the draw items from
 * last drawn to first, so what is seen on top is hit first.
 */
#include "Platform/UI/EventSystem.h"

#include <map>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/UIInternal.h"

namespace {
constexpr double kDoubleClickSeconds = 0.3;
constexpr float kDefaultDragThreshold = 10;

// A record stays in the map after release, so the last click can be compared with the next press
// and the last position can still be queried.
struct Pointer {
    bool down = false;
    bool dragging = false;
    Vec2 position{0}, pressPosition{0};
    Handle<Node> pressedNode;
    Handle<Component> press, click, drag, hover;
    int clickCount = 0;
    double lastClickTime = -1;
    Handle<Component> lastClick;
};

struct State {
    std::map<int, Pointer> pointers;
    float dragThreshold = kDefaultDragThreshold;
    Handle<InputField> focus;
};

State& Get() {
    static State state;
    return state;
}

// Window pixels count down from the top, world coordinates up from the bottom: in a window 2000
// high, pixel y 100 is world y 1900.
Vec2 ToWorld(Vec2 pixel) { return {pixel.x, UI::ScreenSize().y - pixel.y}; }

/// The first component at or above `node` that handles `Handler`.
template <class Handler>
Component* Find(Node* node) {
    // A press on a button's label thus reaches the button; a disabled handler is passed over in
    // favour of one higher up.
    for (Node* n = node; n; n = n->Parent())
        for (auto& c : n->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return c.get();
    return nullptr;
}

// A null target or one without this interface is skipped, because dynamic_cast then gives null.
// The active check is made at the time of the call, since an earlier handler may have disabled the
// target.
template <class Handler, class Call>
void Send(Component* target, const char* what, Call call) {
    if (auto* handler = dynamic_cast<Handler*>(target); handler && target->IsActiveAndEnabled())
        Log::Guard(what, [&] { call(*handler); });
}

PointerEventData DataFor(int id, const Pointer& p, Vec2 delta, Node* hovered) {
    PointerEventData data;
    data.pointerId = id;
    data.position = p.position;
    data.delta = delta;
    data.pressPosition = p.pressPosition;
    data.clickCount = p.clickCount;
    data.dragging = p.dragging;
    data.pressedNode = p.pressedNode.Get();
    data.hoveredNode = hovered;
    return data;
}

void UpdateHover(Pointer& p, PointerEventData& data, Node* hit) {
    Component* enter = Find<IPointerEnterHandler>(hit);
    // Compared by handler, not by node, so moving between children of one handler sends nothing.
    if (enter == p.hover.Get()) return;
    Send<IPointerExitHandler>(p.hover.Get(), "pointer exit", [&](auto& h) { h.OnPointerExit(data); });
    p.hover = enter;
    Send<IPointerEnterHandler>(enter, "pointer enter", [&](auto& h) { h.OnPointerEnter(data); });
}

void Down(int id, Pointer& p, Vec2 position) {
    p.down = true;
    p.dragging = false;
    p.position = p.pressPosition = position;
    Node* hit = EventSystem::HitTest(position);
    p.pressedNode = hit;
    // Focus ends before the press is sent, so a field that takes focus in its own handler is not
    // cleared afterwards.
    if (InputField* focused = Get().focus.Get(); focused && (!hit || !hit->IsChildOf(focused->node())))
        EventSystem::SetFocus(nullptr);

    Component* click = Find<IPointerClickHandler>(hit);
    const double now = Time::RealNow();
    // The gap runs from the last completed click to this press: after a click at 1.0 s, a press on
    // the same handler at 1.2 s counts 2, while one at 1.4 s starts again at 1.
    p.clickCount =
        click && click == p.lastClick.Get() && now - p.lastClickTime < kDoubleClickSeconds ? p.clickCount + 1 : 1;
    PointerEventData data = DataFor(id, p, Vec2(0), hit);
    UpdateHover(p, data, hit);
    Component* press = Find<IPointerDownHandler>(hit);
    Send<IPointerDownHandler>(press, "pointer down", [&](auto& h) { h.OnPointerDown(data); });
    p.press = press ? press : click;
    p.click = click;
    p.drag = Find<IDragHandler>(hit);
    Send<IInitializePotentialDragHandler>(p.drag.Get(), "potential drag",
                                          [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void Move(int id, Pointer& p, Vec2 position) {
    const Vec2 delta = position - p.position;
    p.position = position;
    Node* hit = EventSystem::HitTest(position);
    PointerEventData data = DataFor(id, p, delta, hit);
    UpdateHover(p, data, hit);
    if (!p.down) return;
    // Measured from the press, not from the last move: with a threshold of 10, steps of 4 pixels
    // in one direction start the drag at the third, 12 pixels away.
    if (!p.dragging && p.drag && glm::length(position - p.pressPosition) >= Get().dragThreshold) {
        p.dragging = data.dragging = true;
        // The drag takes the pointer over: whatever was pressed lets go and will not be clicked.
        if (Component* press = p.press.Get(); press && press != p.drag.Get())
            Send<IPointerUpHandler>(press, "pointer up", [&](auto& h) { h.OnPointerUp(data); });
        p.press = nullptr;
        p.click = nullptr;
        Send<IBeginDragHandler>(p.drag.Get(), "begin drag", [&](auto& h) { h.OnBeginDrag(data); });
    }
    if (p.dragging) Send<IDragHandler>(p.drag.Get(), "drag", [&](auto& h) { h.OnDrag(data); });
}

void Release(int id, Pointer& p, Vec2 position, bool cancelled) {
    const Vec2 delta = position - p.position;
    p.position = position;
    Node* hit = EventSystem::HitTest(position);
    PointerEventData data = DataFor(id, p, delta, hit);
    Send<IPointerUpHandler>(p.press.Get(), "pointer up", [&](auto& h) { h.OnPointerUp(data); });
    // The click needs the same handler at release as at press; the finger may slide between its
    // children, but not off it.
    if (!cancelled && !p.dragging && p.click && Find<IPointerClickHandler>(hit) == p.click.Get()) {
        p.lastClick = p.click;
        p.lastClickTime = Time::RealNow();
        Send<IPointerClickHandler>(p.click.Get(), "pointer click", [&](auto& h) { h.OnPointerClick(data); });
    }
    if (p.dragging) Send<IEndDragHandler>(p.drag.Get(), "end drag", [&](auto& h) { h.OnEndDrag(data); });
    // A finger that lifts leaves whatever it was over.
    Send<IPointerExitHandler>(p.hover.Get(), "pointer exit", [&](auto& h) { h.OnPointerExit(data); });
    p.hover = nullptr;
    p.down = p.dragging = false;
    p.press = p.click = p.drag = nullptr;
    p.pressedNode = nullptr;
}
}  // namespace

void EventSystem::Process(std::span<const PointerEvent> events) {
    // Hit tests read the laid-out rectangles, so these are brought up to date before the first
    // event.
    UI::RebuildLayout();
    for (const PointerEvent& e : events) {
        Pointer& p = Get().pointers[e.finger];
        switch (e.phase) {
            case PointerEvent::Phase::Down:
                // A second down without an up closes the first press as cancelled, so its handlers
                // get their up and end-drag but no click.
                if (p.down) Release(e.finger, p, p.position, true);
                Down(e.finger, p, e.position);
                break;
            case PointerEvent::Phase::Move: Move(e.finger, p, e.position); break;
            case PointerEvent::Phase::Up:
            case PointerEvent::Phase::Cancel:
                if (p.down) Release(e.finger, p, e.position, e.phase == PointerEvent::Phase::Cancel);
                break;
        }
    }
}

namespace {
/// Whether a drawn item is a graphic that takes the touch at a world point.
bool TakesTouch(const ui_internal::DrawItem& item, Vec2 world) {
    return item.kind == ui_internal::DrawItem::Kind::Graphic && item.graphic->raycastTarget && item.blocksRaycasts &&
           item.clip.Contains(world) && item.graphic->HitTest(world);
}
}  // namespace

Graphic* EventSystem::HitGraphic(Vec2 pixel) {
    const Vec2 world = ToWorld(pixel);
    const auto items = ui_internal::CollectDrawItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (TakesTouch(*it, world)) return it->graphic;
    return nullptr;
}

std::vector<Graphic*> EventSystem::HitAllGraphics(Vec2 pixel) {
    const Vec2 world = ToWorld(pixel);
    const auto items = ui_internal::CollectDrawItems();
    std::vector<Graphic*> hits;
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (TakesTouch(*it, world)) hits.push_back(it->graphic);
    return hits;
}

Node* EventSystem::HitTest(Vec2 pixel) {
    Graphic* g = HitGraphic(pixel);
    return g ? &g->node() : nullptr;
}

Node* EventSystem::ClickTargetAt(Vec2 pixel) {
    Component* click = Find<IPointerClickHandler>(HitTest(pixel));
    return click ? &click->node() : nullptr;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    auto& pointers = Get().pointers;
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return false;
    // A pointer held since a press on the interface still counts after it has moved off it.
    if (it->second.down && it->second.pressedNode) return true;
    return HitTest(it->second.position) != nullptr;
}

float EventSystem::DragThreshold() { return Get().dragThreshold; }
void EventSystem::SetDragThreshold(float pixels) { Get().dragThreshold = pixels; }

void EventSystem::TypeText(std::string_view utf8) {
    if (InputField* field = Get().focus.Get()) field->Type(utf8);
}

InputField* EventSystem::Focused() { return Get().focus.Get(); }

void EventSystem::SetFocus(InputField* field) {
    InputField* old = Get().focus.Get();
    if (old == field) return;
    // Stored before either field is told, so Focused() already gives the new one inside their
    // callbacks.
    Get().focus = field;
    if (old) old->OnFocusChanged(false);
    if (field) field->OnFocusChanged(true);
}

// Focus goes too, without OnFocusChanged; the drag threshold stays.
void EventSystem::Reset() {
    Get().pointers.clear();
    Get().focus = nullptr;
}
