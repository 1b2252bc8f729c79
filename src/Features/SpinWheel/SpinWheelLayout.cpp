/*
 * Builds the popup's node tree in code and hands its parts to PickerWheel and SpinWheelViewRefs.
 * The face, the pieces and the lines lie under the turning disc; the rim, the hub and the pointer
 * lie outside it. The slices are drawn here, while pieces and lines only get a parent and a
 * builder function, from which the wheel makes them when it wakes. Slices and pieces must
 * therefore agree on count and angle.
 */
#include "Features/SpinWheel/SpinWheelLayout.h"

#include <string>

#include "Features/SpinWheel/PickerWheel.h"
#include "Features/SpinWheel/SpinWheelView.h"
#include "Features/SpinWheel/SpinWheelViewRefs.h"
#include "Features/SpinWheel/WheelSlice.h"
#include "Kit/Configurations/DataAssets.h"
#include "Kit/UIView/Views.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {
using Theme::Palette;
constexpr float kWheelSide = 700;
constexpr float kRadius = kWheelSide / 2;
constexpr float kRim = 22;
constexpr float kHubSide = 150;
// A piece's picture and texts stand at this share of the radius from the centre.
constexpr float kContentReach = 0.62f;
// As long as the radius, so a bar standing on the centre reaches the disc's edge.
constexpr Vec2 kLineSize{10, kRadius};
constexpr float kPointerSide = 96;
constexpr Vec2 kPieceMin{110, 170}, kPieceMax{180, 260};
// The pieces take turns in these colours round the wheel.
constexpr Vec4 kPieceColours[] = {Palette::kAmber, Palette::kBlue, Palette::kRed, Palette::kGreen, Palette::kViolet};

Node& Stretched(Node& parent, const char* name) {
    UIRect& rect = UIRect::Create(parent, name);
    rect.Stretch();
    return rect.node();
}

/// A piece's content above the centre: its picture, the name of what it pays and the amount.
void BuildPiece(Node& root) {
    // The root covers the whole disc, so turning it swings the content round the wheel's centre.
    root.Add<UIRect>().Stretch();
    // PickerWheel::DrawPiece takes this as the root's first child and reads its children by
    // position, so the icon, the type and the amount must be made in that order.
    UIRect& content = UIRect::Create(root, "Content");
    // With both anchors at one point the size delta is the full size, which DrawPiece sets later.
    content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // 350 * 0.62 puts the content 217 above the centre.
    content.SetAnchoredPosition({0, kRadius * kContentReach});
    auto& group = content.node().Add<VerticalLayoutGroup>();
    group.childAlignment = TextAnchor::MiddleCenter;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;
    group.spacing = 2;
    UIRect& icon = UIRect::Create(content.node(), "Icon");
    icon.node().Add<LayoutElement>().SetPreferredSize(Vec2(kPieceMin.x * 0.8f));
    icon.node().Add<Theme::IconImage>().raycastTarget = false;
    for (TextStyle style : {TextStyle::Label, TextStyle::Counter}) {
        UIRect& line = UIRect::Create(content.node(), style == TextStyle::Label ? "Type" : "Amount");
        Theme::Apply(line.node().Add<Text>(), style);
        line.node().Add<LayoutElement>().SetPreferredHeight(Theme::LookOf(style).size * 1.3f);
    }
}

/// The disc's face: a coloured slice per piece, centred on the piece.
void BuildSlices(Node& disc, int count) {
    Theme::RoundedLayer(disc, "Face", kRadius, Palette::kCream);
    // An empty list leaves the plain face and avoids a division by zero.
    if (count <= 0) return;
    // Whole degrees, as in PickerWheel::OnCreate, or the slices would drift away from the pieces.
    const int angle = 360 / count;
    for (int i = 0; i < count; ++i) {
        const Vec4 colour = kPieceColours[i % std::size(kPieceColours)];
        UIRect& rect = UIRect::Create(disc, "Slice");
        rect.Stretch();
        auto& slice = rect.node().Add<WheelSlice>();
        slice.sweep = float(angle);
        slice.color = colour;
        slice.rimColor = colour * Vec4(0.82f, 0.82f, 0.82f, 1);
        slice.raycastTarget = false;
        // Piece i stands at -angle * i; its slice starts half a piece before it.
        rect.node().SetLocalEuler({0, 0, -float(angle * i) + float(angle) / 2});
    }
}

void BuildLine(Node& root) {
    root.Add<UIRect>().Stretch();
    UIRect& bar = UIRect::Create(root, "Bar");
    bar.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot at the bar's foot keeps its lower end on the centre while the wheel turns the root
    // to a piece's edge.
    bar.SetPivot({0.5f, 0});
    bar.SetSizeDelta(kLineSize);
    bar.node().Add<Image>().color = Palette::kInk;
}
}  // namespace

SpinWheelView& BuildSpinWheelLayout(Node& root) {
    root.SetName(std::string(EnumName(Views::SpinWheel)));
    auto popup = Theme::Popup(root, "SpinWheel.Title");
    auto& refs = root.Add<SpinWheelViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");

    UIRect& area = UIRect::Create(popup.body.node(), "WheelArea");
    // 700 plus 22 at each side makes 744, so the wheel stretched inside that margin keeps its 700.
    area.node().Add<LayoutElement>().SetPreferredSize(Vec2(kWheelSide + 2 * kRim));
    UIRect& wheelRect = UIRect::Create(area.node(), "PickerWheel");
    wheelRect.Stretch(Vec4(kRim));
    Node& wheelNode = wheelRect.node();
    // The negative margins bring the two layers back out past the wheel's own rectangle, with
    // radii of 372 and 361 round a face of 350.
    Theme::RoundedLayer(wheelNode, "Rim", kRadius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::RoundedLayer(wheelNode, "Edge", kRadius + kRim * 0.5f, Palette::kAmberLip, Vec4(-kRim * 0.5f));
    Node& disc = Stretched(wheelNode, "wheelCircle");
    const std::vector<WheelPiece>& shipped = DataAssets::Get<WheelPieces>(WheelPieces::kResource).pieces;
    BuildSlices(disc, int(shipped.size()));
    Node& pieces = Stretched(disc, "Pieces");
    Node& lines = Stretched(disc, "Lines");
    // A child of the wheel and not of the disc, so the star stays upright during a spin but still
    // grows in with the intro.
    Node& hub = Stretched(wheelNode, "Hub");
    UIRect& cap = UIRect::Create(hub, "Cap");
    cap.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    cap.SetSizeDelta(Vec2(kHubSide));
    Theme::RoundedLayer(cap.node(), "Rim", kHubSide / 2 + 8, Palette::kInk, Vec4(-8));
    Theme::GradientLayer(cap.node(), "Face", kHubSide / 2, Palette::kAmberLight, Palette::kAmber);
    UIRect& star = UIRect::Create(cap.node(), "Star");
    star.Stretch(Vec4(24));
    star.node().Add<Theme::IconImage>().SetIcon("star");

    // The pointer: a red diamond over the rim at the top, its lower corner pointing at the piece won.
    UIRect& pointer = UIRect::Create(area.node(), "indicator");
    // The pointer belongs to the area, so the intro's scaling of the wheel does not reach it.
    pointer.SetAnchors({0.5f, 1}, {0.5f, 1});
    pointer.SetPivot({0.5f, 1});
    pointer.SetSizeDelta(Vec2(kPointerSide));
    // Raised by 57.6, the pointer's 96 leave 38.4 below the area's top edge: across the 22 of the
    // rim and 16.4 onto the disc.
    pointer.SetAnchoredPosition({0, kPointerSide * 0.6f});
    UIRect& diamond = UIRect::Create(pointer.node(), "Diamond");
    // 96 less 14 at each side leaves 68, and a square of 68 turned by 45 degrees spans about 96
    // from corner to corner.
    diamond.Stretch(Vec4(14));
    diamond.node().SetLocalEuler({0, 0, 45});
    Theme::RoundedLayer(diamond.node(), "Rim", 20, Palette::kInk, Vec4(-8));
    Theme::GradientLayer(diamond.node(), "Face", 14, Palette::kRed, Palette::kRedShade);

    auto& tick = wheelNode.Add<AudioSource>();
    tick.playOnAwake = false;
    auto& wheel = wheelNode.Add<PickerWheel>();
    wheel.audioSource = &tick;
    // A copy, because the wheel writes each piece's index and cumulative weight into its own list.
    wheel.wheelPieces = shipped;
    wheel.wheelCircle = disc;
    wheel.wheelPiecesParent = pieces;
    wheel.linesParent = lines;
    wheel.indicator = pointer.node();
    wheel.wheelPiecePrefab = BuildPiece;
    wheel.linePrefab = BuildLine;
    // These replace the wheel's default sizes; 7 pieces, halfway from 2 to 12, would get 145 by
    // 215.
    wheel.pieceMinSize = kPieceMin;
    wheel.pieceMaxSize = kPieceMax;
    refs.pickerWheel = &wheel;

    Theme::Box buttons = popup.body.Row(24);
    refs.btnSpin = buttons.Button("SpinWheel.Spin", ButtonStyle::Primary, "btnSpin");
    refs.btnSpinRewarded = buttons.Button("SpinWheel.SpinAd", ButtonStyle::Advert, "btnSpinRewarded");
    for (Button* button : {refs.btnSpin.Get(), refs.btnSpinRewarded.Get()}) Theme::SetButtonSize(*button, {440, 150});
    return root.Add<SpinWheelView>();
}

void RegisterSpinWheelView() {
    // The key is the same enum name that the builder gives to the root.
    Catalogue::Register(std::string(EnumName(Views::SpinWheel)), [](Node& root) { BuildSpinWheelLayout(root); });
}
