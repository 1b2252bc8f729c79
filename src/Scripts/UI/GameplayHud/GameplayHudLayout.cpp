/*
 * Builds the gameplay screen's node tree in code and records in GameplayHudViewRefs the parts to
 * be reached later. Children made later are drawn over earlier ones, so the order of the calls in
 * BuildGameplayHudLayout sets the screen's layering, from the red alert at the back to the booster
 * tutorials in front. The red alert, the intro and the hard-level headers are built unseen, by an
 * alpha of 0 or an inactive node, and are shown through the refs. The whole builder is registered
 * by name in the Catalogue.
 */
#include "Scripts/UI/GameplayHud/GameplayHudLayout.h"

#include <string>

#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BoosterBarLayout.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Timer/LevelTimerLayout.h"
#include "Scripts/UI/GameplayHud/GameplayHudView.h"
#include "Scripts/UI/Route/TopBarGameplayLayout.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Rects.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {
using Theme::Palette;
using Theme::Place;
using Theme::Metrics::kIconButton;
using Theme::Metrics::kRim;

constexpr const char* kOwner = "GameplayHud";

// The top bar: the caption over the timer (which the timer's own layout places), the buttons level with them.
constexpr Vec2 kCaptionPosition{0, -92};
constexpr Vec2 kCaptionSize{560, 92};
constexpr Vec2 kHeaderSize{520, 96};
constexpr float kCornerInset = 40;
constexpr float kCornerButtonY = -150;
constexpr float kDevButtonY = -330;
constexpr float kDevButtonSide = 120;
// The booster bar's place along the bottom of the screen.
constexpr float kBoosterBarHeight = 300;
// The red glow: a band along the top and the bottom, and a faint tint between.
constexpr float kGlowBand = 420;
constexpr Vec4 kGlow = Palette::kRedShade;
constexpr float kGlowAlpha = 0.8f;
constexpr float kTintAlpha = 0.16f;
// The intro's banner, above the board's middle.
constexpr Vec2 kBannerPosition{0, 160};
constexpr Vec2 kBannerSize{1000, 280};
constexpr float kBannerIcon = 230;
constexpr Vec2 kBannerIconPosition{-340, 6};
constexpr Vec2 kBannerCaptionPosition{90, 0};
constexpr Vec2 kBannerCaptionSize{660, 170};
constexpr float kHeaderIcon = 92;
constexpr float kBannerFontSize = 112;

// Joins owner and field, as in "GameplayHud/pauseButton".
std::string RefName(const char* field) { return std::string(kOwner) + "/" + field; }

Theme::IconImage& Picture(Node& parent, std::string name, const char* icon, Vec2 position, float side) {
    UIRect& rect = Place(parent, std::move(name), Vec2(0.5f), position, Vec2(side));
    auto& image = rect.node().Add<Theme::IconImage>();
    image.SetIcon(icon);
    image.raycastTarget = false;
    return image;
}

void BuildRedAlert(Node& root, GameplayHudViewRefs& refs) {
    UIRect& rect = UIRect::Create(root, "Red Alert");
    rect.Stretch();
    auto& group = rect.node().Add<CanvasGroup>();
    // The group spans the whole screen, so it must let touches pass even while it glows.
    group.alpha = 0;
    group.blocksRaycasts = false;
    Theme::RoundedLayer(rect.node(), "Tint", 0, Theme::Hex(0xFF2D45, kTintAlpha)).raycastTarget = false;
    UIRect& top = Place(rect.node(), "Top", {0.5f, 1}, Vec2(0), {0, kGlowBand});
    // With the anchors on both top corners, the width of 0 given above means the full width of the
    // screen, and the pivot on the edge makes the band hang 420 units down from it.
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    // Both ends share one red and differ in alpha alone, from 0.8 at the edge to 0; the bottom
    // band has them the other way round.
    Theme::GradientLayer(top.node(), "Glow", 0, Vec4(Vec3(kGlow), kGlowAlpha), Vec4(Vec3(kGlow), 0));
    UIRect& bottom = Place(rect.node(), "Bottom", {0.5f, 0}, Vec2(0), {0, kGlowBand});
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.SetPivot({0.5f, 0});
    Theme::GradientLayer(bottom.node(), "Glow", 0, Vec4(Vec3(kGlow), 0), Vec4(Vec3(kGlow), kGlowAlpha));
    refs.canvasGroupRedAleart = &group;
}

void BuildBoosterPlace(Node& root, GameplayHudViewRefs& refs) {
    UIRect& rect = UIRect::Create(root, "Booster Buttons");
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, kBoosterBarHeight});
    refs.boosterButtons = &rect.node();
    BuildBoosterBarLayout(rect.node());
}

/// A red (or deep crimson) tag behind the caption with a picture at each end: this level is a hard one.
Node& BuildHeader(Node& parent, const char* name, Vec4 top, Vec4 bottom, const char* icon) {
    UIRect& rect = Place(parent, name, Vec2(0.5f), Vec2(0), kHeaderSize);
    // Half the height, 48 of 96, rounds the ends into half circles; the rim adds kRim both to the
    // radius and to each side, which keeps its curve parallel to the face's.
    const float radius = kHeaderSize.y * 0.5f;
    Theme::RoundedLayer(rect.node(), "Rim", radius + kRim, Palette::kInk, Vec4(-kRim)).raycastTarget = false;
    Theme::GradientLayer(rect.node(), "Face", radius, top, bottom).raycastTarget = false;
    Theme::RoundedLayer(rect.node(), "Gloss", radius * 0.5f, Palette::kGloss, {radius, radius * 1.05f, radius, 10})
        .raycastTarget = false;
    // 260 - 27.6 puts the pictures' centres 232.4 from the middle, so a picture 92 wide sticks out
    // 18.4 past the tag's end.
    const float end = kHeaderSize.x * 0.5f - kHeaderIcon * 0.3f;
    Picture(rect.node(), "Left", icon, {-end, 8}, kHeaderIcon);
    Picture(rect.node(), "Right", icon, {end, 8}, kHeaderIcon);
    rect.node().SetActive(false);
    return rect.node();
}

void BuildCaption(Node& root, GameplayHudViewRefs& refs) {
    UIRect& rect = Place(root, "Caption", {0.5f, 1}, kCaptionPosition, kCaptionSize);
    refs.objHeaderHard = &BuildHeader(rect.node(), "Hard Header", Palette::kRed, Palette::kRedShade, "flame");
    refs.objHeaderVeryHard =
        &BuildHeader(rect.node(), "Very Hard Header", Palette::kRedShade, Palette::kRedLip, "skull");
    // Made after both headers so that the caption is drawn on top of them.
    UIRect& textRect = UIRect::Create(rect.node(), "Text");
    textRect.Stretch();
    auto& text = textRect.node().Add<Text>();
    Theme::Apply(text, TextStyle::Heading);
    text.SetWrap(false);
    text.raycastTarget = false;
    text.refName = RefName("localizedLevelText");
    refs.localizedLevelText = &text;
}

Button& CornerButton(Node& root, const char* icon, const char* field, float side, Vec2 anchor, float y, float size) {
    Button& button = Theme::MakeIconButton(root, icon, ButtonStyle::Round, RefName(field));
    Theme::SetButtonSize(button, Vec2(size));
    auto& rect = *button.Get<UIRect>();
    rect.SetAnchors(anchor, anchor);
    // side is 1 on the left and -1 on the right, which turns the offset inward: a button of 120 in
    // a left corner has its centre at 40 + 60 = 100.
    rect.SetAnchoredPosition({side * (kCornerInset + size * 0.5f), y});
    return button;
}

void BuildButtons(Node& root, GameplayHudViewRefs& refs) {
    refs.replayButton = &CornerButton(root, "retry", "replayButton", 1, {0, 1}, kCornerButtonY, kIconButton);
    refs.pauseButton = &CornerButton(root, "pause", "pauseButton", -1, {1, 1}, kCornerButtonY, kIconButton);
    // These two stand in a second row, 180 units below the first.
    refs.openDebugPopupButton =
        &CornerButton(root, "settings", "openDebugPopupButton", 1, {0, 1}, kDevButtonY, kDevButtonSide);
    refs.togglePostProcessing =
        &CornerButton(root, "star", "togglePostProcessing", -1, {1, 1}, kDevButtonY, kDevButtonSide);
}

void BuildIntro(Node& root, GameplayHudViewRefs& refs) {
    UIRect& intro = UIRect::Create(root, "Level Intro");
    intro.Stretch();
    UIRect& overlayRect = UIRect::Create(intro.node(), "Overlay");
    // Negative insets push the overlay 4000 units past each side, so the dimming has no visible
    // edge if the intro's area is smaller than the screen.
    overlayRect.Stretch(Vec4(-4000));
    auto& overlay = overlayRect.node().Add<Image>();
    overlay.color = Palette::kInk;
    // Set after the colour, whose own alpha would replace it.
    overlay.SetAlpha(0);
    overlay.raycastTarget = false;
    refs.imgOverlay = &overlay;

    UIRect& banner = Place(intro.node(), "Banner", Vec2(0.5f), kBannerPosition, kBannerSize);
    // One group keeps all the banner's layers from taking touches, so they need no raycastTarget
    // setting of their own.
    banner.node().Add<CanvasGroup>().blocksRaycasts = false;
    const float radius = kBannerSize.y * 0.32f;
    Theme::RoundedLayer(banner.node(), "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::RoundedLayer(banner.node(), "Lip", radius, Palette::kRedLip);
    Image& face = Theme::GradientLayer(banner.node(), "Face", radius, Palette::kRed, Palette::kRedShade, {0, 18, 0, 0});
    Theme::RoundedLayer(face.node(), "Gloss", radius * 0.5f, Palette::kGloss,
                        {radius * 0.6f, (kBannerSize.y - 18) * 0.55f, radius * 0.6f, 10});
    // The face starts in the same two reds as spHardBanner below; the ref lets the pair be
    // exchanged for the very hard one.
    refs.imgBanner = &face;
    refs.spHardBanner = {Palette::kRed, Palette::kRedShade};
    refs.spVeryHardBanner = {Theme::Hex(0xB02AD8), Theme::Hex(0x6A1AA8)};

    refs.imgIcon = &Picture(banner.node(), "Icon", "flame", kBannerIconPosition, kBannerIcon);
    // The caption's box runs from -240 to 420, next to the icon, which ends at -225.
    UIRect& captionRect = Place(banner.node(), "Caption", Vec2(0.5f), kBannerCaptionPosition, kBannerCaptionSize);
    auto& caption = captionRect.node().Add<Text>();
    Theme::Apply(caption, TextStyle::Heading);
    caption.SetFontSize(kBannerFontSize);
    caption.SetWrap(false);
    caption.refName = RefName("txtBar");
    refs.txtBar = &caption;
    refs.rectBanner = &banner;
    intro.node().SetActive(false);
    refs.levelIntro = &intro.node();
}
}  // namespace

GameplayHudView& BuildGameplayHudLayout(Node& root) {
    root.SetName(kOwner);
    root.SetLayer(Layers::kUI);
    // The root may already carry a rectangle, and a second one must not be added.
    if (!root.Get<UIRect>()) root.Add<UIRect>();
    root.Get<UIRect>()->Stretch();
    auto& refs = root.Add<GameplayHudViewRefs>();
    BuildRedAlert(root, refs);
    BuildBoosterPlace(root, refs);
    // The timer's own red glow flashes while the last seconds run out, beside the screen's red alert.
    AddTimerWarning(root, BuildLevelTimerLayout(root));
    // The freeze's frost lies under the booster buttons, as under the top buttons: buttons frosted over in the corners
    // would read as disabled while they still take taps.
    if (Node* frost = root.Find("Frozen Tint")) refs.boosterButtons->SetSiblingIndex(frost->SiblingIndex());
    // Built after the reordering above, so the caption, buttons and intro stay on top of the
    // frost.
    BuildCaption(root, refs);
    BuildButtons(root, refs);
    BuildIntro(root, refs);
    // Over everything else: a tutorial dims the whole screen but its own booster.
    if (auto* bar = refs.boosterButtons->Get<BoosterUI>()) BuildBoosterTutorials(root, *bar);
    // Added last, when the refs above have been filled.
    return root.Add<GameplayHudView>();
}

void RegisterGameplayHudView() {
    Catalogue::Register(kOwner, [](Node& root) { BuildGameplayHudLayout(root); });
}
