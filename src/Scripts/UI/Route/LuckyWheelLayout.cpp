/*
 * Builds the wheel's popup from plain shapes, stacked from back to front, and hands the screen its
 * wheel and two buttons. What hangs under rewardContainer turns with a roll: ring, segments,
 * pictures, bulbs and hub. The shadow, the outer rim and the pointer are its siblings and stand
 * still. Angles here are measured clockwise from the top, while a node's z rotation runs the other
 * way, hence the minus signs.
 */
#include "Scripts/UI/Route/LuckyWheelLayout.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <numbers>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Route/LuckyWheelScreen.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/Shapes.h"

namespace {
using Theme::Palette;
using Theme::Metrics::kRim;

// The wheel: its side, the amber ring round its segments, the hub, and the pictures on the segments.
constexpr float kArea = 720;
constexpr float kWheel = 640;
constexpr float kRing = 26;
constexpr float kHub = 150;
constexpr float kPictureSide = 112;
// The wheel's radius here is the one inside the ring, 320 - 26 = 294, so a picture's centre lies
// about 182 from the middle.
constexpr float kPictureReach = 0.62f;  // of the wheel's radius
constexpr float kSpoke = 8;
constexpr float kPointer = 92;
constexpr int kBulbs = 16;
constexpr float kBulb = 22;

struct Segment {
    Vec4 color;
    const char* picture;
};
// Listed clockwise from the top, 45 degrees apart. Since a roll turns the wheel the other way, a
// wheel resting at 45 degrees has entry 1, the heart, under the pointer. The length follows
// kSegments, so the two must change together: an entry left out would have a null picture.
constexpr std::array<Segment, LuckyWheelScreen::kSegments> kSegments{{
    {Palette::kRed, "coin"},
    {Palette::kAmber, "heart"},
    {Palette::kGreen, "star"},
    {Palette::kBlue, "gift"},
    {Palette::kViolet, "snowflake"},
    {Palette::kAmberLip, "hammer"},
    {Palette::kGreenShade, "magnet"},
    {Palette::kBlueShade, "rocket"},
}};

// Sets size and offset alone; the anchors and the pivot are those that UIRect::Create gives.
UIRect& Centred(Node& parent, std::string name, float side, Vec2 centre = Vec2(0)) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetSizeDelta(Vec2(side));
    rect.SetAnchoredPosition(centre);
    return rect;
}

// A corner radius of half the side rounds the square into a circle. The image returned is the
// "Disc" layer inside the named rect, not the rect itself.
Image& Disc(Node& parent, std::string name, float side, Vec4 color) {
    return Theme::RoundedLayer(Centred(parent, name, side).node(), "Disc", side * 0.5f, color);
}

/// One 45-degree slice of the wheel, its middle turned `degrees` from the top, with its picture upright along it.
void BuildSegment(Node& wheel, const Segment& segment, float degrees) {
    // The slice is a whole disc of 640 - 52 = 588 across, of which the radial fill below shows one
    // part.
    UIRect& slice = Centred(wheel, "Segment", kWheel - 2 * kRing);
    Image& fill = Theme::RoundedLayer(slice.node(), "Fill", (kWheel - 2 * kRing) * 0.5f, segment.color);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Radial360;
    fill.fillOrigin = 2;  // from the top
    // An eighth of the circle. For segment 1 the turn below is -45 + 22.5 = -22.5, so its slice
    // covers 22.5 to 67.5 degrees clockwise from the top.
    fill.fillAmount = 1.f / LuckyWheelScreen::kSegments;
    // The slice starts at the top and turns clockwise; turned back by half its width, the top is its middle.
    slice.node().SetLocalEuler({0, 0, -degrees + LuckyWheelScreen::kSegmentDegrees * 0.5f});
    // Darkens the colour to 82% towards the gradient's other end and keeps its alpha.
    Theme::SetGradient(fill, segment.color, segment.color * Vec4(Vec3(0.82f), 1));

    // Pivoted at its lower end on the disc's centre, the spoke reaches 294 out to the edge. As a
    // child of the slice it turns with it, and so marks the border where the slice begins.
    UIRect& spoke = UIRect::Create(slice.node(), "Spoke");
    spoke.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    spoke.SetPivot({0.5f, 0});
    spoke.SetSizeDelta({kSpoke, (kWheel - 2 * kRing) * 0.5f});
    Theme::RoundedLayer(spoke.node(), "Line", kSpoke * 0.5f, Palette::kInk);

    const float radius = (kWheel * 0.5f - kRing) * kPictureReach;
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    // Sine gives x and cosine y because the angle starts at the top: 90 degrees puts the picture
    // straight to the right. It is a child of the wheel, not of the slice, so the slice's
    // half-width turn does not tilt it.
    UIRect& picture = Centred(wheel, "Picture", kPictureSide, {radius * std::sin(turn), radius * std::cos(turn)});
    picture.node().SetLocalEuler({0, 0, -degrees});
    auto& icon = picture.node().Add<Theme::IconImage>();
    icon.SetIcon(segment.picture);
    icon.raycastTarget = false;
}

void BuildWheel(Node& area, LuckyWheelScreen& screen) {
    // The shadow is kept out of the turning node; inside it, the offset of 14 downwards would
    // circle round with the wheel.
    Disc(area, "Shadow", kWheel + 2 * kRim, Palette::kShadow).Area().SetAnchoredPosition({0, -14});
    Disc(area, "Rim", kWheel + 2 * kRim, Palette::kInk);
    UIRect& wheel = Centred(area, "rewardContainer", kWheel);
    Theme::GradientLayer(wheel.node(), "Ring", kWheel * 0.5f, Palette::kAmberLight, Palette::kAmberLip);
    // Wider than the segments by kRim on each side, so a dark line shows between them and the
    // ring.
    Disc(wheel.node(), "Inner Rim", kWheel - 2 * kRing + 2 * kRim, Palette::kInk);
    for (int i = 0; i < LuckyWheelScreen::kSegments; ++i)
        BuildSegment(wheel.node(), kSegments[i], float(i) * LuckyWheelScreen::kSegmentDegrees);
    // Bulbs round the ring, turning with the wheel.
    for (int i = 0; i < kBulbs; ++i) {
        // 16 bulbs stand 22.5 degrees apart; the half step puts the first at 11.25, so none falls
        // on a segment's middle or on a spoke.
        const float turn = (float(i) + 0.5f) * 2 * std::numbers::pi_v<float> / float(kBulbs);
        // 320 - 13 = 307, the middle of the ring's width.
        const float reach = kWheel * 0.5f - kRing * 0.5f;
        UIRect& bulb = Centred(wheel.node(), "Bulb", kBulb, {reach * std::sin(turn), reach * std::cos(turn)});
        // The two colours alternate all the way round because kBulbs is even; an odd number would
        // put two alike side by side.
        Theme::RoundedLayer(bulb.node(), "Light", kBulb * 0.5f, i % 2 ? Palette::kWhite : Palette::kCream);
    }
    // Made after the segments, so that the hub covers the point where the spokes meet.
    Disc(wheel.node(), "Hub Rim", kHub + 2 * kRim, Palette::kInk);
    Image& hub = Disc(wheel.node(), "Hub", kHub, Palette::kAmberLight);
    Theme::SetGradient(hub, Palette::kAmberLight, Palette::kAmber);
    UIRect& star = Centred(wheel.node(), "Star", kHub * 0.66f);
    star.node().Add<Theme::IconImage>().SetIcon("star");
    screen.rewardContainer = &wheel;

    // The pointer over the top of the ring: a red diamond, standing still while the wheel turns under it.
    UIRect& pointer = Centred(area, "Pointer", kPointer, {0, kWheel * 0.5f + 6});
    // Turned by 45 degrees the square stands on a corner, and its lower tip reaches across the
    // ring onto the segment at the top.
    pointer.node().SetLocalEuler({0, 0, 45});
    // The negative insets let the rim stand out by kRim on all sides; its corner radius grows by
    // the same amount to stay parallel to the face.
    Theme::RoundedLayer(pointer.node(), "Rim", 18 + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(pointer.node(), "Face", 18, Palette::kRed, Palette::kRedShade);
    Theme::RoundedLayer(pointer.node(), "Gloss", 10, Palette::kGloss, {kPointer * 0.5f, kPointer * 0.2f, 14, 14});
}
}  // namespace

LuckyWheelScreen& BuildLuckyWheelScreen(Node& parent) {
    UIRect& rect = UIRect::Create(parent, "LuckyWheelScreen");
    rect.Stretch();
    auto& screen = rect.node().Add<LuckyWheelScreen>();
    screen.route = GameEnum::ScreenRoute::LuckyWheel;
    Theme::PopupLayout popup = Theme::Popup(rect.node(), "Route.LuckyWheel");
    screen.closeButton = popup.CloseButton("closeButton");

    UIRect& area = UIRect::Create(popup.body.node(), "Wheel");
    area.SetSizeDelta(Vec2(kArea));
    // Asks the popup's column for the full 720 square, which leaves a margin round the 640 wheel
    // for its rim and shadow.
    area.node().Add<LayoutElement>().SetPreferredSize(Vec2(kArea));
    BuildWheel(area.node(), screen);

    Button* roll = popup.body.Button("MainMenu.Spin", ButtonStyle::Primary, "rollButton");
    roll->node().Add<WendrelButton>();
    screen.rollButton = roll;
    return screen;
}
