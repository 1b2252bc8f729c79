/*
 * Builds the level timer's part of the UI tree in code and hands back the LevelTimeCounter that
 * drives it. BuildLevelTimerLayout first puts the screen-wide frost and dimmer under the parent,
 * then instantiates the timer node, whose builder adds the component, calls the helpers for the
 * pieces and stores pointers to them in the component's fields. The presentation pieces start
 * inactive or at alpha 0, so a fresh layout shows just the timer. Looping motions are attached
 * here through Loop, mostly on a child, which leaves the outer node's own position and scale free
 * for whoever moves the piece.
 */
#include "Scripts/CoreGameplay/Timer/LevelTimerLayout.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "Platform/Render/Display.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/TweenAnimation.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"
#include "Scripts/CoreGameplay/Timer/ReplayOnEnable.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {

using Theme::Palette;

// The timer, near the top centre, and the freeze bar under it.
constexpr Vec2 kTimerPosition{0, -215};
// The clock picture below is taller than this frame, 168 against 118, so it sticks out above and
// below on purpose.
constexpr Vec2 kTimerSize{430, 118};
constexpr float kClockSide = 168;
constexpr float kTimeFontSize = 80;
constexpr Vec2 kProgressPosition{0, -318};
constexpr Vec2 kProgressSize{360, 40};
constexpr float kProgressIcon = 84;
// The freeze effect, at the middle of the screen.
constexpr Vec2 kMissileSize{240, 384};
constexpr float kExplosionSide = 900;
constexpr int kSnowflakes = 18;
constexpr float kCornerSide = 620;
// The presentation of extra time.
constexpr Vec2 kAirDropPosition{0, 120};
constexpr float kAirDropSide = 520;
constexpr float kLoadoutSide = 230;
// Mirrors kLoadoutTrailStartBesideRocket in LevelTimeCounter, which is at x -200 and the same
// height, so the two loadout icons sit evenly about the centre. Move them together.
constexpr Vec3 kLoadoutRocketPosition{200, -450, 0};
constexpr float kTrailClockSide = 120;
constexpr float kCloudSide = 420;
constexpr Vec2 kBadgeSize{420, 150};

// Both anchors are the same point, so the size delta is the real size and the position is an
// offset from that point of the parent. With anchor {0.5, 1} and position {0, -215} the timer
// stays 215 units under the top edge whatever the screen height.
UIRect& Place(Node& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = Vec2(0.5f)) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

UIRect& Fill(Node& parent, std::string name) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.Stretch();
    return rect;
}

// Touches go through these pictures, since none is a raycast target. Pass keepShape as false only
// where the picture may be distorted to fill its rect, as the frost overlay does.
Theme::IconImage& Picture(UIRect& rect, std::string icon, bool keepShape = true) {
    auto& image = rect.node().Add<Theme::IconImage>();
    image.SetIcon(std::move(icon));
    image.preserveAspect = keepShape;
    image.raycastTarget = false;
    return image;
}

/// A looping motion of `node`: `pose` is handed the node and the cycle's progress from 0 to 1.
TweenAnimation& Loop(Node& node, float seconds, std::function<void(Node&, float)> pose, bool autoPlay = true,
                     int loops = -1, Ease ease = Ease::Linear) {
    auto& animation = node.Add<TweenAnimation>();
    // The getter and the setter must see the same number, and both closures outlive this call, so
    // the progress lives on the heap and they share it.
    auto progress = std::make_shared<float>(0.f);
    // A plain pointer is enough here because the animation is a component of this very node.
    Node* moved = &node;
    animation.kind = TweenAnimation::Kind::Value;
    animation.useFrom = true;
    animation.from = Vec3(0);
    animation.to = Vec3(1);
    animation.duration = seconds;
    animation.ease = ease;
    animation.loops = loops;
    animation.autoPlay = autoPlay;
    animation.getValue = [progress] { return *progress; };
    animation.setValue = [progress, moved, pose = std::move(pose)](float t) {
        *progress = t;
        pose(*moved, t);
    };
    return animation;
}

// One full sine per unit of t, so a loop from 0 to 1 ends where it began and repeats without a
// jump. The phase counts in cycles, not radians: Wave(0, 0.25f) is 1, the top of the swing.
float Wave(float t, float phase = 0) { return std::sin((t + phase) * 2 * std::numbers::pi_v<float>); }

/// A sprite of the timer's frame drawn from its picture at the frame's size on screen; a plain rounded shape where
/// nothing is drawn.
Sprite FrameSprite(const Node& node, const char* picture) {
    const float scale = Theme::PixelsPerUnit(node);
    if (!Display::IsOpen()) return Sprite::RoundedRect(kTimerSize.y * 0.5f * scale, scale);
    // Asks for the picture in real pixels: at 2 pixels per unit the 430 by 118 frame becomes 860
    // by 236.
    return Sprite::Load(Theme::IconPath(picture), int(std::lround(kTimerSize.x * scale)),
                        int(std::lround(kTimerSize.y * scale)), scale);
}

void BuildTimer(Node& root, LevelTimeCounter& timer) {
    UIRect& rect = Place(root, "Timer", kTimerPosition, kTimerSize, {0.5f, 1});
    timer.rectTargetUI = &rect;

    auto& frame = Fill(rect.node(), "Frame").node().Add<Image>();
    frame.raycastTarget = false;
    // The default and the frozen sprite are made at the same size, so either can be put on the
    // frame without changing its layout.
    timer.timerBarDefault = FrameSprite(rect.node(), "timer-frame");
    timer.timerBarFrozen = FrameSprite(rect.node(), "timer-frame-frozen");
    frame.sprite = timer.timerBarDefault;
    // The loaded picture already has the frame's exact size and is drawn as it is. The rounded
    // shape has to stretch to the frame, and slicing keeps its corners round while it does.
    frame.type = Display::IsOpen() ? Image::Type::Simple : Image::Type::Sliced;
    timer.timerBar = &frame;

    // Frost on the frame while frozen: snowflakes settled on its ends.
    UIRect& frost = Fill(rect.node(), "Frost");
    auto& frostGroup = frost.node().Add<CanvasGroup>();
    frostGroup.alpha = 0;
    frostGroup.blocksRaycasts = false;
    // Both flakes sit at the right end, away from the clock, and reach a little past the frame:
    // this one is centred at x 193 with a half width of 35, so it ends at 228 while the frame ends
    // at 215.
    Picture(Place(frost.node(), "Flake", {kTimerSize.x * 0.5f - 22, 34}, Vec2(70)), "snowflake");
    Picture(Place(frost.node(), "Flake", {kTimerSize.x * 0.5f - 70, -44}, Vec2(44)), "snowflake");
    timer.frozenTimerCanvasGroup = &frostGroup;

    UIRect& labelRect = Fill(rect.node(), "Time");
    // The left inset, 92.4 units, is larger than the right one, 30, which moves the middle of the
    // label about 31 units to the right to make up for the clock on the left.
    labelRect.SetOffsets({kClockSide * 0.55f, 6}, {-30, -4});
    auto& label = labelRect.node().Add<Text>();
    Theme::Apply(label, TextStyle::Counter);
    label.SetFontSize(kTimeFontSize);
    label.SetWrap(false);
    label.SetText(LevelTimeCounter::FormatTime(0));
    label.refName = "LevelTimeCounter/timeText";
    timer.timeText = &label;

    UIRect& clock = Place(rect.node(), "Clock", {-kTimerSize.x * 0.5f + kClockSide * 0.3f, 4}, Vec2(kClockSide));
    Picture(clock, "clock");
}

void BuildFreezeProgress(Node& root, LevelTimeCounter& timer) {
    UIRect& rect = Place(root, "Freeze Progress", kProgressPosition, kProgressSize, {0.5f, 1});
    auto& group = rect.node().Add<CanvasGroup>();
    group.blocksRaycasts = false;
    const float radius = kProgressSize.y * 0.5f;
    constexpr float kInner = 5;
    // The rim reaches kRim past the bar on all sides, and its radius grows by the same amount so
    // that the two curves stay parallel.
    Theme::RoundedLayer(rect.node(), "Rim", radius + Theme::Metrics::kRim, Palette::kInk, Vec4(-Theme::Metrics::kRim));
    Theme::RoundedLayer(rect.node(), "Groove", radius, Palette::kGroove);
    // The fill never grows narrower than its own round ends, so that an almost empty bar is a dot, not a sliver.
    UIRect& area = Fill(rect.node(), "Fill Area");
    // The area is inset by the radius, 20, at both ends, and the fill reaches 15 past it on each
    // side. A full bar is therefore 320 + 30 = 350 wide, and an empty one is still 30 wide, the
    // same as its height, which makes the dot. Change one inset and the other has to follow.
    area.Stretch({radius, kInner, radius, kInner});
    Image& fill = Theme::GradientLayer(area.node(), "Fill", radius - kInner, Palette::kBlue, Palette::kBlueShade,
                                       {-(radius - kInner), 0, -(radius - kInner), 0});
    Theme::RoundedLayer(fill.node(), "Gloss", radius * 0.3f, Palette::kGloss,
                        {radius * 0.4f, radius, radius * 0.4f, 4});
    UIRect& icon = Place(rect.node(), "Icon", {-kProgressSize.x * 0.5f, 0}, Vec2(kProgressIcon));
    Picture(icon, "snowflake");

    auto& slider = rect.node().Add<Slider>();
    slider.fillRect = &fill.Area();
    // The slider only displays the remaining freeze; the player must not be able to drag it.
    slider.SetInteractable(false);
    slider.SetValue(1, false);
    timer.freezeProgressGroup = &group;
    timer.freezeProgress = &slider;
    timer.freezeProgressFill = &fill;
    rect.node().SetActive(false);
}

/// The screen-wide layers under everything the timer spawns: the frost and its corners, and the dimmer.
struct Overlays {
    // These nodes are built before the component exists, so their pointers wait here until the
    // builder in BuildLevelTimerLayout copies them into frozenbackground, frozenCanvasGroup and
    // imgOverlay.
    Image* frost = nullptr;
    CanvasGroup* frozenTint = nullptr;
    Image* dimmer = nullptr;
};

// The two layers are hidden in different ways: the overlay is inactive as well as at alpha 0, so
// showing it takes both an activation and a fade, while the corner tint stays active and needs
// just its group's alpha.
void BuildFrost(Node& root, Overlays& overlays) {
    // The icy tint over the whole screen, fading in and out with the freeze.
    UIRect& overlay = Fill(root, "Frost Overlay");
    Theme::IconImage& frost = Picture(overlay, "frost-overlay", false);
    frost.SetAlpha(0);
    overlays.frost = &frost;
    overlay.node().SetActive(false);

    // Frost creeping in from the corners.
    UIRect& tint = Fill(root, "Frozen Tint");
    auto& group = tint.node().Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    // One picture, drawn for the top left, serves all four corners. At the top right a turn of -90
    // makes its rightward side point down and its downward side point left, so it still grows into
    // the screen.
    const struct {
        Vec2 anchor;
        float turn;
    } kCorners[] = {{{0, 1}, 0}, {{1, 1}, -90}, {{1, 0}, 180}, {{0, 0}, 90}};
    for (const auto& corner : kCorners) {
        UIRect& rect = Place(tint.node(), "Corner", Vec2(0), Vec2(kCornerSide), corner.anchor);
        // The pivot is the picture's own top left corner, so the turn swings it about the screen
        // corner; about its centre, it would not line up with the edges.
        rect.SetPivot({0, 1});
        rect.node().SetLocalEuler({0, 0, corner.turn});
        Picture(rect, "frost-corner");
    }
    overlays.frozenTint = &group;
}

void BuildFreezeEffect(Node& root, LevelTimeCounter& timer) {
    Node& effect = Fill(root, "Freeze Effect").node();

    // Snow drifting down over the board while frozen.
    UIRect& snow = Fill(effect, "Snowfall");
    for (int i = 0; i < kSnowflakes; ++i) {
        // Spread evenly by the golden ratio, so the flakes neither clump nor line up.
        const float across = std::fmod(0.5f + float(i) * 0.618034f, 1.f);
        // Sets how far into its fall a flake starts, so the snow already covers the whole height
        // when it appears. The same number stretches the cycle to between 5 and 8 seconds, so the
        // flakes also drift apart.
        const float phase = std::fmod(float(i) * 0.381966f, 1.f);
        const float side = 50 + 40 * std::fmod(float(i) * 0.7548f, 1.f);
        UIRect& flake = Place(snow.node(), "Flake", Vec2(0), Vec2(side), {across, 1});
        Picture(flake, "snowflake").SetAlpha(0.85f);
        const float seconds = 5 + 3 * phase;
        Loop(flake.node(), seconds, [phase, side](Node& node, float t) {
            // Wrapping t + phase keeps the motion continuous when t restarts: with phase 0.38 both
            // ends of the cycle give a fall of 0.38. The only jump is in height, from the bottom
            // back to just above the top edge, because the two sways and the single turn per fall
            // both come out even there.
            const float fall = std::fmod(t + phase, 1.f);
            node.Get<UIRect>()->SetAnchoredPosition({40 * Wave(fall * 2, phase), side - fall * 2800});
            node.SetLocalEuler({0, 0, 360 * fall});
        });
    }
    snow.node().SetActive(false);
    timer.frozenSnowFall = &snow.node();

    // The burst of ice where the missile lands.
    UIRect& burst = Place(effect, "Explosion", Vec2(0), Vec2(kExplosionSide));
    auto& burstGroup = burst.node().Add<CanvasGroup>();
    burstGroup.blocksRaycasts = false;
    Picture(burst, "ice-burst");
    burst.node().Add<ReplayOnEnable>();
    Loop(
        burst.node(), 1.2f,
        [](Node& node, float t) {
            // The square root makes the burst shoot out and then slow down: from 0.3 it is already
            // at 0.85 after a quarter of the time and ends at 1.4, or 1260 units. Alpha reaches 0
            // at the end, so nothing is left on screen even while the node stays active.
            node.SetLocalScale(0.3f + 1.1f * std::sqrt(t));
            node.Get<CanvasGroup>()->alpha = 1 - t * t;
        },
        false, 1);
    burst.node().SetActive(false);
    timer.frozenExplosion = &burst.node();

    // The missile flies up from below the screen; its picture is drawn at its size once the missile is at full
    // scale, so it stays sharp.
    UIRect& missile = Place(effect, "Missile", Vec2(0), Vec2(1));
    missile.node().SetLocalScale(LevelTimeCounter::kMissileScale);
    UIRect& body = Place(missile.node(), "Body", Vec2(0), kMissileSize);
    // Cancels the parent's scale of 200, so at full scale the body is exactly 240 by 384 units,
    // and it shrinks along when the missile is scaled down.
    body.node().SetLocalScale(1 / LevelTimeCounter::kMissileScale);
    Picture(body, "ice-missile");
    // The wobble of 3 degrees either way turns the body, so it does not disturb the position and
    // scale of the missile node that carries it.
    Loop(body.node(), 0.25f, [](Node& node, float t) { node.SetLocalEuler({0, 0, 3 * Wave(t)}); });
    missile.node().SetLocalPosition(LevelTimeCounter::kMissileStart);
    missile.node().SetActive(false);
    timer.frozenMissile = &missile.node();
}

void BuildDimmer(Node& root, Overlays& overlays) {
    UIRect& rect = Fill(root, "Dimmer");
    auto& dim = rect.node().Add<Image>();
    dim.color = Palette::kInk;
    // Has to follow the colour, since assigning a colour brings its own alpha with it.
    dim.SetAlpha(0);
    dim.raycastTarget = false;
    rect.node().SetActive(false);
    overlays.dimmer = &dim;
}

void BuildAirDrop(Node& root, LevelTimeCounter& timer) {
    UIRect& rect = Place(root, "Air Drop", kAirDropPosition, Vec2(kAirDropSide));
    UIRect& crate = Fill(rect.node(), "Crate");
    Picture(crate, "crate");
    // Swinging gently under its parachute while it floats down.
    Loop(
        crate.node(), 1.6f,
        [](Node& node, float t) {
            // Tilt and height are a quarter cycle apart: the crate is upright at the top and
            // bottom of its 24-unit bob and tilted most halfway, which reads as a pendulum and not
            // as a shake.
            node.SetLocalEuler({0, 0, 7 * Wave(t)});
            node.Get<UIRect>()->SetAnchoredPosition({0, 24 * Wave(t, 0.25f)});
        },
        false);
    rect.node().SetActive(false);
    timer.rectAirDrop = &rect;
}

UIRect& BuildLoadoutIcon(Node& root, const char* name, const char* icon, Vec3 position) {
    UIRect& rect = Place(root, name, Vec2(position), Vec2(kLoadoutSide));
    Button& tile = Theme::MakeIconButton(rect.node(), icon, ButtonStyle::Booster);
    Theme::SetButtonSize(tile, Vec2(kLoadoutSide));
    // The tile is a button for its looks alone. With raycasts off on its graphics it cannot be
    // pressed or catch touches meant for the board.
    for (Graphic* graphic : tile.node().GetAllInChildren<Graphic>(true)) graphic->raycastTarget = false;
    // Bobbing and breathing while it is presented.
    Loop(
        tile.node(), 0.9f,
        [](Node& node, float t) {
            node.SetLocalScale(1 + 0.07f * Wave(t));
            node.Get<UIRect>()->SetAnchoredPosition({0, 14 * Wave(t, 0.25f)});
        },
        false);
    rect.node().SetActive(false);
    return rect;
}

void BuildBadge(Node& root, LevelTimeCounter& timer) {
    UIRect& rect = Place(root, "Clock Stat", Vec2(0), kBadgeSize);
    rect.node().Add<CanvasGroup>().blocksRaycasts = false;
    Theme::RoundedLayer(rect.node(), "Back", kBadgeSize.y * 0.5f, Palette::kPill);
    // The clock is 172.5 units wide on a badge 150 high and is centred 40 inside the left end, so
    // it overhangs that end by about 46. The text inset below leaves room for it.
    UIRect& icon = Place(rect.node(), "Clock", {-kBadgeSize.x * 0.5f + 40, 6}, Vec2(kBadgeSize.y * 1.15f));
    Picture(icon, "clock");
    UIRect& textRect = Fill(rect.node(), "Seconds");
    textRect.SetOffsets({kBadgeSize.y * 0.75f, 0}, {-20, 0});
    auto& text = textRect.node().Add<Text>();
    Theme::Apply(text, TextStyle::Reward);
    text.SetWrap(false);
    text.refName = "LevelTimeCounter/txtClockAddedTime";
    rect.node().SetActive(false);
    timer.objClockStat = &rect;
    timer.txtClockAddedTime = &text;
}

// These builders run later, once for each clock or burst that gets spawned, on a bare node; that
// is why they add the UIRect and set the layer themselves. They capture nothing, so they do not
// depend on this call's locals.
void BuildTemplates(LevelTimeCounter& timer) {
    timer.rectClockTrail = [](Node& root) {
        auto& rect = root.Add<UIRect>();
        root.SetLayer(Layers::kUI);
        rect.SetSizeDelta(Vec2(kTrailClockSide));
        Picture(rect, "clock");
    };
    timer.explodeFxPrefab = [](Node& root) {
        auto& rect = root.Add<UIRect>();
        root.SetLayer(Layers::kUI);
        rect.SetSizeDelta(Vec2(kCloudSide));
        root.Add<CanvasGroup>().blocksRaycasts = false;
        Picture(rect, "cloud-burst");
        root.Add<ReplayOnEnable>();
        Loop(
            root, 0.7f,
            [](Node& node, float t) {
                // Grows from 168 to 546 units. The cubic fade keeps the cloud dense for longer
                // than the ice burst, with alpha 0.875 at half time against 0.75. It ends
                // invisible, so a burst that is used again has to run from the start to be seen.
                node.SetLocalScale(0.4f + 0.9f * std::sqrt(t));
                node.Get<CanvasGroup>()->alpha = 1 - t * t * t;
            },
            false, 1);
    };
}

}  // namespace

LevelTimeCounter& BuildLevelTimerLayout(Node& parent) {
    // The screen-wide layers come first, so that a cloud burst put first under the timer still shows over them.
    Overlays overlays;
    BuildFrost(parent, overlays);
    // After the frost, so that the dimmer also darkens it.
    BuildDimmer(parent, overlays);
    LevelTimeCounter* made = nullptr;
    // Built as a template, so that the component wakes with every reference filled in, as an editor's would be.
    SceneManager::Instantiate(
        [&made, &overlays](Node& root) {
            root.SetLayer(Layers::kUI);
            root.Add<UIRect>().Stretch();
            auto& timer = root.Add<LevelTimeCounter>();
            timer.frozenbackground = overlays.frost;
            timer.frozenCanvasGroup = overlays.frozenTint;
            timer.imgOverlay = overlays.dimmer;
            // The order of these calls is the drawing order: later siblings cover earlier ones, so
            // the timer and its freeze bar stay readable over the missile, the crate and the
            // loadout icons.
            BuildFreezeEffect(root, timer);
            BuildAirDrop(root, timer);
            timer.loadOutTime =
                &BuildLoadoutIcon(root, "Loadout Time", "clock", LevelTimeCounter::kLoadoutTrailStartBesideRocket);
            timer.loadoutRocket = &BuildLoadoutIcon(root, "Loadout Rocket", "rocket", kLoadoutRocketPosition);
            BuildBadge(root, timer);
            BuildTimer(root, timer);
            BuildFreezeProgress(root, timer);
            BuildTemplates(timer);
            made = &timer;
        },
        &parent, "Level Timer");
    return *made;
}
