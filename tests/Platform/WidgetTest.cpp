/*
 * Builds small canvases in code, drives them with simulated taps, drags, typed text and frame
 * steps, then checks what the widgets hold and show. Each test makes its own canvas and wires a
 * widget's parts to it by hand before the first touch. Listeners write into locals of the test, so
 * those locals tell whether a widget spoke and with what value. Rects are laid out in canvas units
 * while touches are given in screen pixels, so points on a widget are worked out from its laid-out
 * rect.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Dropdown.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Slider.h"
#include "UITestSupport.h"

using namespace ui_test;

class WidgetTest : public WindowlessUI {};

// A press on the track sets the value where it lands; a drag follows the finger; whole numbers round.
TEST_F(WidgetTest, SliderFollowsThePointer) {
    Canvas& canvas = MakeCanvas();
    UIRect& root = MakeRect(canvas.node(), "Slider", {0, 0}, {800, 80});
    root.node().Add<Image>();
    auto& slider = root.node().Add<Slider>();
    UIRect& area = UIRect::Create(root.node(), "Fill Area");
    area.Stretch();
    UIRect& fill = UIRect::Create(area.node(), "Fill");
    fill.SetSizeDelta({0, 0});
    UIRect& handleArea = UIRect::Create(root.node(), "Handle Area");
    handleArea.Stretch();
    UIRect& handle = MakeRect(handleArea.node(), "Handle", {0, 0}, {40, 0});
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    const Rect track = root.ScreenRect();
    // Turns a fraction of the track's width into a screen point at mid height. Fractions above 1
    // give points past the right end, which the clamping check below relies on.
    auto at = [&](float fraction) { return Vec2(track.x + track.width * fraction, track.Center().y); };
    Tap(at(0.25f));
    EXPECT_NEAR(slider.Value(), 2.5f, 0.01f);
    // The fill grows by its right anchor: 2.5 on a range of 0 to 10 is a quarter of the area,
    // whatever its pixel width.
    EXPECT_NEAR(fill.AnchorMax().x, 0.25f, 1e-3f);
    EXPECT_NEAR(handle.ScreenRect().Center().x, at(0.25f).x, 0.5f);

    slider.wholeNumbers = true;
    // 0.78 of the range is 7.8, which rounds to 8.
    Drag(at(0.25f), at(0.78f));
    EXPECT_EQ(slider.Value(), 8);
    // The finger ends half a track beyond the end, where the unclamped value would be 15.
    Drag(at(0.5f), at(1.5f));
    EXPECT_EQ(slider.Value(), 10) << "clamped at the end";
    EXPECT_EQ(heard.back(), 10);
    slider.SetValue(3, false);
    EXPECT_EQ(heard.back(), 10) << "a quiet set calls nobody";
}

// Toggles flip on taps and tell their listeners; in a group only one is on.
TEST_F(WidgetTest, TogglesOfAGroupAreExclusive) {
    Canvas& canvas = MakeCanvas();
    auto& group = canvas.node().Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        // Centres at -300, 0 and 300 with a width of 200 leave gaps of 100, so a tap at one centre
        // can't land on a neighbour.
        UIRect& rect = MakeRect(canvas.node(), fmt::format("Toggle {}", i), {-300 + 300 * float(i), 0}, {200, 200});
        rect.node().Add<Image>();
        UIRect& tick = MakeRect(rect.node(), "Tick", {0, 0}, {100, 100});
        auto& toggle = rect.node().Add<Toggle>();
        toggle.graphic = tick.node();
        toggle.group = &group;
        // The index is captured by value because the loop variable is gone by the time a toggle
        // calls its listener.
        toggle.onValueChanged.AddListener([&changes, i](bool) { ++changes[size_t(i)]; });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    Tap(CentreOf(*toggles[2]->Get<UIRect>()));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(toggles[2]->graphic->ActiveSelf());
    EXPECT_FALSE(toggles[0]->graphic->ActiveSelf());
    // Tapping the toggle that is already on would turn it off if it had no group.
    Tap(CentreOf(*toggles[2]->Get<UIRect>()));
    EXPECT_TRUE(toggles[2]->IsOn()) << "the group keeps one on";
    // Toggle 0 speaks twice, when set on by code and when the group turns it off; toggle 2 speaks
    // once, as the refused second tap is silent.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
}

// Tapping the dropdown opens its list over everything; tapping an option picks it and closes the list; a tap
// beside the list closes it and picks nothing.
TEST_F(WidgetTest, DropdownPicksAnOption) {
    Canvas& canvas = MakeCanvas();
    UIRect& rect = MakeRect(canvas.node(), "Language", {0, 300}, {500, 100});
    rect.node().Add<Image>();
    UIRect& caption = UIRect::Create(rect.node(), "Caption");
    caption.Stretch();
    auto& dropdown = rect.node().Add<Dropdown>();
    dropdown.captionText = &caption.node().Add<Text>();
    dropdown.AddOptions({"English", "日本語", "Deutsch"});
    // -1 is no option's index, so a listener that was never called can't pass for a pick.
    int picked = -1;
    dropdown.onValueChanged.AddListener([&](int v) { picked = v; });
    // The first option is shown before anything has been picked.
    EXPECT_EQ(dropdown.captionText->GetText(), "English");

    Tap(CentreOf(rect));
    ASSERT_TRUE(dropdown.IsExpanded());
    const auto items = dropdown.Items();
    ASSERT_EQ(items.size(), 3u);
    // Screen y grows downwards, so the first option has the smaller y and stands on top.
    EXPECT_LT(items[0]->Get<UIRect>()->ScreenRect().y, items[1]->Get<UIRect>()->ScreenRect().y);
    Tap(CentreOf(*items[1]->Get<UIRect>()));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(dropdown.captionText->GetText(), "日本語");
    EXPECT_FALSE(dropdown.IsExpanded());
    Engine::Step(kFrame);

    Tap(CentreOf(rect));
    // Near the bottom left corner, clear of the dropdown and its list. The 1 checked below is
    // still the pick from the first round.
    Tap({10, 950});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(picked, 1);
}

// A tapped field takes typed text up to its limit, deletes with backspace, and ends its editing on a new line
// or a tap elsewhere.
TEST_F(WidgetTest, InputFieldTakesTypedText) {
    Canvas& canvas = MakeCanvas();
    UIRect& rect = MakeRect(canvas.node(), "Name", {0, 0}, {600, 100});
    rect.node().Add<Image>();
    UIRect& shown = UIRect::Create(rect.node(), "Text");
    shown.Stretch();
    UIRect& hint = UIRect::Create(rect.node(), "Placeholder");
    hint.Stretch();
    auto& field = rect.node().Add<InputField>();
    field.textComponent = &shown.node().Add<Text>();
    field.placeholder = &hint.node().Add<Text>();
    field.characterLimit = 6;
    std::vector<std::string> ended;
    field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });

    // Nothing has focus yet, so the typed text reaches no field.
    EventSystem::TypeText("ignored");
    EXPECT_EQ(field.GetText(), "");
    Tap(CentreOf(rect));
    ASSERT_TRUE(field.IsFocused());
    EventSystem::TypeText("Sakura");
    // "Sakura" already fills the limit of 6, so both marks are dropped.
    EventSystem::TypeText("!!");
    EXPECT_EQ(field.GetText(), "Sakura");
    // Two backspaces take off "ra" and the kana goes on the end. The result is 5 characters but 7
    // bytes in UTF-8, so the limit must count characters, not bytes.
    EventSystem::TypeText("\b\bさ");
    EXPECT_EQ(field.GetText(), "Sakuさ");
    EXPECT_EQ(field.textComponent->GetText(), "Sakuさ");
    EXPECT_FALSE(hint.node().ActiveSelf());
    Engine::Step(kFrame);
    EXPECT_TRUE(field.textComponent->node().Find("Caret")->ActiveSelf());
    // The new line ends the editing without becoming part of the text, as the string handed to the
    // listener shows.
    EventSystem::TypeText("\n");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Sakuさ"});

    field.contentType = InputField::ContentType::IntegerNumber;
    field.SetText("");
    Tap(CentreOf(rect));
    // The letter is filtered out and the rest kept, the leading minus included: "-12a3" becomes
    // "-123".
    EventSystem::TypeText("-12a3");
    EXPECT_EQ(field.GetText(), "-123");
    Tap({10, 10});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended.back(), "-123");
}

// The listing for tools: visible buttons with their pixel rectangles and whether a tap at the centre reaches them,
// and visible texts.
TEST_F(WidgetTest, VisibleButtonsAndTextsAreListed) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& open = MakeButton(canvas.node(), "Open", {0, 0}, {400, 200}, clicks);
    Button& covered = MakeButton(canvas.node(), "Covered", {0, 500}, {400, 200}, clicks);
    Button& faded = MakeButton(canvas.node(), "Faded", {0, -500}, {400, 200}, clicks);
    Button& locked = MakeButton(canvas.node(), "Locked", {0, -800}, {400, 200}, clicks);
    MakeButton(canvas.node(), "Offscreen", {2000, 0}, {400, 200}, clicks);
    // Made after the buttons and larger than "Covered", this image lies over it and takes its
    // taps.
    MakeRect(canvas.node(), "Sheet", {0, 500}, {1125, 300}).node().Add<Image>();
    faded.node().Add<CanvasGroup>().alpha = 0;
    locked.SetInteractable(false);
    UIRect& label = MakeRect(open.node(), "Label", {0, 0}, {400, 200});
    label.node().Add<Text>().SetText("Play");

    const auto buttons = UI::VisibleButtons();
    // "Faded" is left out for its zero alpha and "Offscreen" for its place; a covered or locked
    // button is still listed, only marked as not tappable.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].button, &open);
    EXPECT_TRUE(buttons[0].tappable);
    const float s = canvas.ScaleFactor();
    // The button is centred on a 540 by 960 screen, so its corner is (270, 480) less half its size
    // of 400 by 200, scaled to pixels.
    EXPECT_NEAR(buttons[0].rect.x, 270 - 200 * s, 0.01f);
    EXPECT_NEAR(buttons[0].rect.y, 480 - 100 * s, 0.01f);
    EXPECT_NEAR(buttons[0].rect.width, 400 * s, 0.01f);
    EXPECT_EQ(buttons[1].button, &covered);
    EXPECT_FALSE(buttons[1].tappable);
    EXPECT_EQ(buttons[2].button, &locked);
    EXPECT_FALSE(buttons[2].tappable);

    const auto texts = UI::VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].value, "Play");
}

// Pressed, a button sinks its face and tints it; released, both come back.
TEST_F(WidgetTest, PressedButtonSinksAndComesBack) {
    Canvas& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas.node(), "Button", {0, 0}, {400, 200}, clicks);
    UIRect& face = MakeRect(button.node(), "Face", {0, 6}, {400, 188});
    auto& faceImage = face.node().Add<Image>();
    button.targetGraphic = &faceImage;
    button.sinkTarget = face.node();
    // Added to the face's resting place: 6 - 9 gives the -3 expected while pressed. The scale goes
    // to the whole button's node instead.
    button.pressedOffset = {0, -9};
    button.pressedScale = 0.96f;
    const Vec2 centre = CentreOf(*button.Get<UIRect>());

    Send(PointerEvent::Phase::Down, centre);
    EXPECT_EQ(face.AnchoredPosition(), Vec2(0, -3));
    EXPECT_EQ(button.node().LocalScale(), Vec3(0.96f, 0.96f, 1));
    EXPECT_EQ(faceImage.StateTint(), button.colors.pressed);
    Send(PointerEvent::Phase::Up, centre);
    EXPECT_EQ(face.AnchoredPosition(), Vec2(0, 6));
    EXPECT_EQ(button.node().LocalScale(), Vec3(1));
    EXPECT_EQ(faceImage.StateTint(), button.colors.normal);
    EXPECT_EQ(clicks, 1);

    button.node().Add<CanvasGroup>().interactable = false;
    // The tint is checked after a frame has run with the group's change in place.
    Engine::Step(kFrame);
    EXPECT_EQ(faceImage.StateTint(), button.colors.disabled);
}
