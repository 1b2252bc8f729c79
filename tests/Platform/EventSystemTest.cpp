#include <gtest/gtest.h>

#include "Platform/UI/Layout.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/ScrollRect.h"
#include "UITestSupport.h"

using namespace ui_test;

class EventSystemTest : public WindowlessUI {};

// A tap goes to the top element alone: the later of two overlapping siblings, unless a group lets pointers
// through it; a disabled button takes the tap and does nothing with it; a canvas sorted higher covers both.
TEST_F(EventSystemTest, TapReachesOnlyTheTopElement) {
    Canvas& canvas = MakeCanvas();
    int below = 0, above = 0, cover = 0;
    Button& lower = MakeButton(canvas.node(), "Lower", {0, 0}, {300, 300}, below);
    Button& upper = MakeButton(canvas.node(), "Upper", {0, 0}, {300, 300}, above);
    const Vec2 centre = CentreOf(*lower.Get<UIRect>());

    Tap(centre);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));

    auto& group = upper.node().Add<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(centre);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);

    lower.SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(EventSystem::ClickTargetAt(centre), &lower.node()) << "a disabled button still stops the tap";

    lower.SetInteractable(true);
    Canvas& top = MakeCanvas(5, "Top");
    MakeButton(top.node(), "Cover", {0, 0}, {100, 100}, cover);
    Tap(centre);
    EXPECT_EQ(cover, 1);
    EXPECT_EQ(below, 1);

    // Beside everything, nothing is hit and the pointer is not over the interface.
    Tap({5, 5});
    EXPECT_EQ(EventSystem::HitTest({5, 5}), nullptr);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

// A press that slides off its button and is released elsewhere is no click; a double tap counts two.
TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0, others = 0;
    Button& button = MakeButton(canvas.node(), "Button", {-300, 0}, {300, 300}, clicks);
    MakeButton(canvas.node(), "Other", {300, 0}, {300, 300}, others);
    const Vec2 at = CentreOf(*button.Get<UIRect>());

    Send(PointerEvent::Phase::Down, at);
    EXPECT_TRUE(button.IsPressed());
    Send(PointerEvent::Phase::Up, at + Vec2(300, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(others, 0);
    EXPECT_FALSE(button.IsPressed());

    // Two quick taps make a double tap; a cancelled touch clicks nothing.
    struct TapCounter : Component, IPointerClickHandler {
        int last = 0;
        void OnPointerClick(PointerEventData& data) override { last = data.clickCount; }
    };
    UIRect& pad = MakeRect(canvas.node(), "Pad", {0, 500}, {200, 200});
    pad.node().Add<Image>();
    auto& counter = pad.node().Add<TapCounter>();
    const Vec2 padCentre = CentreOf(pad);
    Tap(padCentre);
    Tap(padCentre);
    EXPECT_EQ(counter.last, 2);
    Engine::Step(0.5);
    Tap(padCentre);
    EXPECT_EQ(counter.last, 1);
    counter.last = 0;
    Send(PointerEvent::Phase::Down, padCentre);
    Send(PointerEvent::Phase::Cancel, padCentre);
    EXPECT_EQ(counter.last, 0);
}

namespace {
struct List {
    ScrollRect* scroll = nullptr;
    UIRect* content = nullptr;
    std::vector<Button*> items;
    std::vector<int> clicks = std::vector<int>(12, 0);
};

/// A 600-unit-tall window onto twelve 150-unit buttons, clipped by a mask.
void MakeList(Node& parent, List& list) {
    UIRect& view = MakeRect(parent, "Scroll View", {0, 0}, {600, 600});
    view.node().Add<Image>().color = Vec4(0, 0, 0, 0.2f);
    view.node().Add<RectMask>();
    list.scroll = &view.node().Add<ScrollRect>();
    list.scroll->horizontal = false;
    UIRect& content = UIRect::Create(view.node(), "Content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& column = content.node().Add<VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = true;
    content.node().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    list.scroll->content = &content;
    list.content = &content;
    for (int i = 0; i < 12; ++i) {
        Button& item = MakeButton(content.node(), fmt::format("Item {}", i), {0, 0}, {0, 0}, list.clicks[size_t(i)]);
        item.node().Add<LayoutElement>().preferredHeight = 150;
        list.items.push_back(&item);
    }
}
}  // namespace

// Dragging on a button inside a scroll view scrolls the list and clicks nothing; a plain tap still clicks; a
// button scrolled out of the window can be neither seen nor hit.
TEST_F(EventSystemTest, DragOnAButtonInAScrollViewScrollsInsteadOfClicking) {
    Canvas& canvas = MakeCanvas();
    List list;
    MakeList(canvas.node(), list);
    UI::RebuildLayout();
    EXPECT_EQ(list.content->Size().y, 1800);
    const float unitsPerPixel = 1 / canvas.ScaleFactor();

    const Vec2 second = CentreOf(*list.items[1]->Get<UIRect>());
    Tap(second);
    EXPECT_EQ(list.clicks[1], 1);

    int began = 0, ended = 0;
    list.scroll->onBeginDrag.AddListener([&] { ++began; });
    list.scroll->onEndDrag.AddListener([&] { ++ended; });
    list.scroll->inertia = false;
    Drag(second, second - Vec2(0, 100));
    EXPECT_EQ(list.clicks[1], 1) << "the drag cancelled the click";
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 100 * unitsPerPixel, 0.5f);
    EXPECT_NEAR(list.scroll->VerticalNormalizedPosition(), 1 - 100 * unitsPerPixel / 1200, 1e-3f);

    // Item 11 sits below the window: drawn nowhere, hit nowhere, not listed.
    const Vec2 last = CentreOf(*list.items[11]->Get<UIRect>());
    EXPECT_EQ(EventSystem::ClickTargetAt(last), nullptr);
    for (const auto& info : UI::VisibleButtons()) EXPECT_NE(info.button, list.items[11]);
}

// A flick glides on and slows down; pulled past its top, the list springs back.
TEST_F(EventSystemTest, ScrollViewGlidesAfterAFlickAndSpringsBack) {
    Canvas& canvas = MakeCanvas();
    List list;
    MakeList(canvas.node(), list);
    UI::RebuildLayout();
    const Vec2 from = CentreOf(*list.items[2]->Get<UIRect>());

    Drag(from, from - Vec2(0, 120), 4);
    const float released = list.content->AnchoredPosition().y;
    EXPECT_GT(list.scroll->Velocity().y, 0);
    for (int i = 0; i < 30; ++i) Engine::Step(kFrame);
    const float glided = list.content->AnchoredPosition().y;
    EXPECT_GT(glided, released + 20);
    for (int i = 0; i < 300; ++i) Engine::Step(kFrame);
    EXPECT_EQ(list.scroll->Velocity().y, 0);

    list.scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.01f);
    Drag(from, from + Vec2(0, 200), 4);
    const float pulled = -list.content->AnchoredPosition().y;
    EXPECT_GT(pulled, 10) << "pulled below its resting place";
    EXPECT_LT(pulled, 200 / canvas.ScaleFactor()) << "resisting the pull";
    for (int i = 0; i < 60; ++i) Engine::Step(kFrame);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 0, 0.05f);
}

// A listener with an owner ends with it; ids and owners remove exactly their own listeners.
TEST_F(EventSystemTest, ListenersAreRemovedByIdOrOwner) {
    Canvas& canvas = MakeCanvas();
    Node& owner = canvas.node().AddChild("Owner");
    UIEvent<int> event;
    int a = 0, b = 0, c = 0;
    const ListenerId first = event.AddListener([&](int v) { a += v; });
    event.AddListener(owner, [&](int v) { b += v; });
    event.AddListener([&](int v) { c += v; });
    event.Invoke(1);
    event.RemoveListener(first);
    event.Invoke(2);
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple(1, 3, 3));
    event.RemoveListeners(owner);
    event.Invoke(4);
    EXPECT_EQ(b, 3);
    event.AddListener(owner, [&](int v) { b += v; });
    Destroy(owner);
    Engine::Step(kFrame);
    event.Invoke(8);
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple(1, 3, 15));
    EXPECT_EQ(event.ListenerCount(), 1);

    // A throwing listener is logged; the ones after it still run.
    event.AddListener([](int) { throw std::runtime_error("broken"); });
    event.AddListener([&](int v) { a += v; });
    Log::SetQuiet(true);
    event.Invoke(16);
    EXPECT_EQ(a, 17);
    EXPECT_EQ(Log::FailedHandlers(), 1);
}
