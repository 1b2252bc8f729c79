/*
 * Builds the puzzle's interface in code and stores each control in the controller's or the phase
 * bar's own fields, so neither has to search for it. BuildScrewPuzzleHud calls one builder for
 * each area, and these share the size constants and the Label helper. It has to run before the
 * controller's OnCreate, which attaches click handlers only to buttons that are already set.
 */
#include "ScrewPuzzle/ScrewPuzzleHud.h"

#include <array>
#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseLevelUI.h"
#include "ScrewPuzzle/Difficulty/MultiPhaseMilestoneUI.h"
#include "ScrewPuzzle/ScrewPuzzleController.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/PopupTransition.h"
#include "Theme/Rects.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {
using Theme::Palette;
using Theme::Metrics::kRim;

constexpr const char* kOwner = "ScrewPuzzle";

// The top strip: the caption and the retry button level with it, the phase bar under them.
constexpr Vec2 kCaptionPosition{0, -78};
constexpr Vec2 kCaptionSize{560, 96};
// The gap between the screen's left edge and the corner button, not the position of the button's
// centre; CornerButton adds half the side to it.
constexpr float kCornerInset = 40;
constexpr float kCornerSide = 124;
constexpr Vec2 kBarPosition{0, -168};
constexpr Vec2 kBarSize{620, 40};
// More than the bar's height of 40, so a milestone stands out beyond the bar's edges.
constexpr float kMilestoneSide = 60;
// The booster buttons along the bottom, each with its caption under it.
constexpr float kBoosterSide = 160;
// The step from one booster to the next. Buttons 160 wide leave gaps of 45, but captions 200 wide
// leave only 5, so the caption width is what limits a smaller pitch.
constexpr float kBoosterPitch = 205;
constexpr float kBoosterY = 175;
constexpr Vec2 kBoosterCaption{200, 58};
constexpr float kBoosterCaptionDrop = 112;
// The hammer's hint, a dark pill over the booster row.
constexpr Vec2 kHintSize{820, 104};
constexpr float kHintY = 340;

// Joins the owner and the field with a slash: "levelText" becomes "ScrewPuzzle/levelText".
std::string RefName(const char* field) { return std::string(kOwner) + "/" + field; }

using Theme::Place;

// Adds a text that fills `parent`, on a child of its own. A null `key` leaves out LocalizedText,
// for text that is written at run time.
Text& Label(Node& parent, TextStyle style, const char* key) {
    UIRect& rect = UIRect::Create(parent, "Text");
    rect.Stretch();
    auto& text = rect.node().Add<Text>();
    Theme::Apply(text, style);
    text.SetWrap(false);
    // The label lets touches through, so it cannot take them from a control it covers.
    text.raycastTarget = false;
    if (key) rect.node().Add<LocalizedText>().SetKey(key);
    return text;
}

Text& BuildCaption(Node& root) {
    UIRect& rect = Place(root, "Caption", {0.5f, 1}, kCaptionPosition, kCaptionSize);
    // No key here: the controller writes this text itself at each level start, with the level's
    // number in it.
    Text& text = Label(rect.node(), TextStyle::Heading, nullptr);
    text.refName = RefName("levelText");
    return text;
}

/// A milestone of the phase bar: a ring while its phase runs, a green tick once it is done.
void BuildMilestone(Node& root) {
    // The phase bar calls this function in place of a prefab, on a bare node, so the rect has to
    // be added here before anything can be laid out in it.
    UIRect& rect = root.Add<UIRect>();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetSizeDelta(Vec2(kMilestoneSide));
    // The ring is two discs: a cream one of radius 30, and over it one in the groove's colour,
    // inset by 12 and so of radius 18. What stays visible is a band 12 wide. The inset and the
    // radius have to change together.
    Image& ring = Theme::RoundedLayer(root, "In Progress", kMilestoneSide / 2, Palette::kCream);
    Theme::RoundedLayer(ring.node(), "Hole", kMilestoneSide / 2 - 12, Palette::kGroove, Vec4(12));
    Image& done = Theme::GradientLayer(root, "Done", kMilestoneSide / 2, Palette::kGreen, Palette::kGreenShade);
    UIRect& tick = UIRect::Create(done.node(), "Tick");
    tick.Stretch(Vec4(10));
    auto& icon = tick.node().Add<Theme::IconImage>();
    icon.SetIcon("check");
    icon.raycastTarget = false;
    // Both looks are built at once and handed over; which of them shows is left to this component.
    auto& milestone = root.Add<MultiPhaseMilestoneUI>();
    milestone.inProgressImage = &ring;
    milestone.doneImage = &done;
}

void BuildPhaseBar(Node& root, MultiPhaseLevelUI& phases) {
    UIRect& rect = Place(root, "Phases", {0.5f, 1}, kBarPosition, kBarSize);
    // Half the height, 20, which makes the ends full half circles.
    const float radius = kBarSize.y / 2;
    // The negative inset pushes the rim out beyond the bar by kRim on each side, and the radius
    // grows by the same amount, so the outline keeps an even width round the ends.
    Theme::RoundedLayer(rect.node(), "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::RoundedLayer(rect.node(), "Groove", radius, Palette::kGroove);
    UIRect& fillArea = UIRect::Create(rect.node(), "Fill Area");
    fillArea.Stretch();
    UIRect& fill = UIRect::Create(fillArea.node(), "Fill");
    fill.Stretch();
    Theme::GradientLayer(fill.node(), "Face", radius, Palette::kGreen, Palette::kGreenShade);
    auto& slider = rect.node().Add<Slider>();
    slider.fillRect = &fill;
    // The slider only displays progress here; a player must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetValue(0, false);
    phases.container = &rect;
    phases.progressBar = &slider;
    phases.milestonePrefab = BuildMilestone;
    // Starts hidden, and nothing in this builder shows it again: `phases` has it as its container.
    rect.node().SetActive(false);
}

Button& CornerButton(Node& root, const char* icon, const char* field) {
    Button& button = Theme::MakeIconButton(root, icon, ButtonStyle::Round, RefName(field));
    Theme::SetButtonSize(button, Vec2(kCornerSide));
    auto& rect = *button.Get<UIRect>();
    rect.SetAnchors({0, 1}, {0, 1});
    // The anchor is the top left corner and the position is the button's centre: 40 + 124 / 2 =
    // 102 across, at the caption's height so that the two line up.
    rect.SetAnchoredPosition({kCornerInset + kCornerSide / 2, kCaptionPosition.y});
    return button;
}

// One row of the booster table. `target` is a pointer to member naming the controller field that
// receives the button, so a single loop can fill five different fields.
struct BoosterButton {
    const char* icon;
    const char* caption;
    const char* field;
    Handle<Button> ScrewPuzzleController::*target;
};

void BuildBoosters(Node& root, ScrewPuzzleController& controller) {
    const std::array<BoosterButton, 5> boosters{{
        {"plus", "ScrewPuzzle.AddHole", "addPortButton", &ScrewPuzzleController::addPortButton},
        {"close", "ScrewPuzzle.ClearHoles", "clearPortsButton", &ScrewPuzzleController::clearPortsButton},
        {"vibrate", "ScrewPuzzle.Shake", "shakePortsButton", &ScrewPuzzleController::shakePortsButton},
        {"hammer", "ScrewPuzzle.Hammer", "hammerButton", &ScrewPuzzleController::hammerButton},
        {"key", "ScrewPuzzle.Unlock", "unlockButton", &ScrewPuzzleController::unlockButton},
    }};
    for (size_t i = 0; i < boosters.size(); ++i) {
        const BoosterButton& booster = boosters[i];
        // Centres the row on the screen: five buttons give -410, -205, 0, 205 and 410. The index
        // and the count are turned to float before the subtraction, as unsigned arithmetic would
        // wrap round for the buttons left of the middle.
        const float x = (float(i) - float(boosters.size() - 1) / 2) * kBoosterPitch;
        // The button and its caption share this parent, so moving it moves both.
        UIRect& place = Place(root, booster.field, {0.5f, 0}, {x, kBoosterY}, Vec2(kBoosterSide));
        Button& button =
            Theme::MakeIconButton(place.node(), booster.icon, ButtonStyle::Booster, RefName(booster.field));
        Theme::SetButtonSize(button, Vec2(kBoosterSide));
        // Member access binds tighter than `.*`, so this reads as `controller.*(booster.target)`
        // and needs no brackets.
        controller.*booster.target = &button;
        UIRect& caption = Place(place.node(), "Caption", Vec2(0.5f), {0, -kBoosterCaptionDrop}, kBoosterCaption);
        Label(caption.node(), TextStyle::Label, booster.caption);
    }
}

Node& BuildHammerHint(Node& root) {
    UIRect& rect = Place(root, "Hammer Hint", {0.5f, 0}, {0, kHintY}, kHintSize);
    const float radius = kHintSize.y / 2;
    Theme::RoundedLayer(rect.node(), "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(rect.node(), "Face", radius, Palette::kViolet, Palette::kVioletShade);
    UIRect& icon = Place(rect.node(), "Icon", {0, 0.5f}, {radius + 10, 0}, Vec2(kHintSize.y * 0.8f));
    auto& hammer = icon.node().Add<Theme::IconImage>();
    hammer.SetIcon("hammer");
    hammer.raycastTarget = false;
    UIRect& text = UIRect::Create(rect.node(), "Text");
    // The left inset is 104 + 20 = 124, which keeps the words clear of the hammer icon; it follows
    // the pill's height, as the icon's size does.
    text.Stretch({kHintSize.y + 20, 8, 30, 8});
    Text& label = Label(text.node(), TextStyle::Button, "ScrewPuzzle.HammerHint");
    label.refName = RefName("hammerHint");
    // Hidden until the controller's ArmHammer raises the hammer.
    rect.node().SetActive(false);
    return rect.node();
}

// Makes a popup with one button. The node is returned, while the button goes out through `button`,
// which is the controller's own handle, so it is set by the time this returns.
Node& BuildPopup(Node& root, const char* name, const char* title, const char* icon, const char* message,
                 const char* buttonKey, ButtonStyle style, const char* field, Handle<Button>& button) {
    Node& node = root.AddChild(name);
    auto popup = Theme::Popup(node, title);
    popup.body.Icon(icon, Size::Hero);
    popup.body.Text(TextStyle::Body, message);
    button = popup.body.Button(buttonKey, style, field);
    // The opening animation follows activation, so the controller only has to switch the node on.
    // Theme::Popup must have put the transition on this node, as the result is used without a
    // test.
    node.Get<Theme::PopupTransition>()->playOnEnable = true;
    return node;
}

}  // namespace

void BuildScrewPuzzleHud(Node& canvas, ScrewPuzzleController& controller, MultiPhaseLevelUI& phases) {
    // The strip, bar, boosters and hint go under this root and its SafeArea. The popups are added
    // to the canvas itself, outside it; this code leaves hiding them to the controller's OnCreate.
    UIRect& root = UIRect::Create(canvas, kOwner);
    root.Stretch();
    root.node().Add<SafeArea>();
    controller.levelText = &BuildCaption(root.node());
    controller.retryButton = &CornerButton(root.node(), "retry", "retryButton");
    BuildPhaseBar(root.node(), phases);
    BuildBoosters(root.node(), controller);
    controller.hammerHint = &BuildHammerHint(root.node());
    controller.winPopup =
        &BuildPopup(canvas, "ScrewPuzzleWin", "ScrewPuzzle.WinTitle", "trophy", "ScrewPuzzle.WinMessage",
                    "ScrewPuzzle.Next", ButtonStyle::Primary, "nextButton", controller.nextButton);
    controller.losePopup =
        &BuildPopup(canvas, "ScrewPuzzleLose", "ScrewPuzzle.LoseTitle", "lock", "ScrewPuzzle.LoseMessage",
                    "ScrewPuzzle.Retry", ButtonStyle::Danger, "loseRetryButton", controller.loseRetryButton);
}
