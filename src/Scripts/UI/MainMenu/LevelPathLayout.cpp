#include "Scripts/UI/MainMenu/LevelPathLayout.h"

#include <fmt/format.h>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/MainMenu/LevelItem.h"
#include "Scripts/UI/MainMenu/LevelSelector.h"
#include "Theme/ButtonStyle.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {
using namespace Theme::Metrics;
using Theme::Palette;

/// A step's tile, and how much larger the tile of the level to play now stands around it.
constexpr float kTile = 190;
constexpr float kCurrentGrowth = 46;
constexpr float kTileCorner = 0.3f;
constexpr float kSpacing = 96;
/// The groove between two steps.
constexpr float kGrooveWidth = 46;
constexpr float kGrooveOverlap = 24;
/// The glow around the level to play now: soft rings of its colour.
constexpr float kGlowReach = 70;
constexpr int kGlowRings = 4;
constexpr float kGlowAlpha = 0.13f;
/// The number: full size on the level to play now, smaller on the steps ahead.
constexpr float kNumberSize = 128;
constexpr float kAheadScale = 0.74f;
constexpr const char* kLookNames[] = {"Normal", "Hard", "VeryHard"};

/// The face colours of a step by difficulty, ahead (violet, red, deep red) and now (green, red, deep red).
struct TileLook {
    Vec4 top, bottom, lip;
};
constexpr TileLook kVeryHard{Palette::kRedShade, Palette::kRedLip, Palette::kInk};

TileLook AheadLook(int difficulty) {
    if (difficulty == 0) return {Palette::kViolet, Palette::kVioletShade, Palette::kVioletLip};
    if (difficulty == 1) return {Palette::kRed, Palette::kRedShade, Palette::kRedLip};
    return kVeryHard;
}

TileLook CurrentLook(int difficulty) {
    if (difficulty == 0) return {Palette::kGreen, Palette::kGreenShade, Palette::kGreenLip};
    return AheadLook(difficulty);
}

/// A raised rounded tile over `parent`, grown by `grow` on each side: rim, lip, glossy face.
void Tile(Node& parent, const TileLook& look, float side, float grow) {
    const float radius = side * kTileCorner;
    Theme::RoundedLayer(parent, "Rim", radius + kRim, Palette::kInk, Vec4(-grow - kRim));
    Theme::RoundedLayer(parent, "Lip", radius, look.lip, Vec4(-grow));
    Image& face =
        Theme::GradientLayer(parent, "Face", radius, look.top, look.bottom, {-grow, -grow + kButtonLip, -grow, -grow});
    Theme::RoundedLayer(face.node(), "Gloss", radius * 0.55f, Palette::kGloss,
                        {radius * 0.45f, (side - kButtonLip) * 0.5f, radius * 0.45f, side * 0.07f});
}

Node& Look(Node& root, std::string name) {
    UIRect& rect = UIRect::Create(root, std::move(name));
    rect.Stretch();
    rect.node().SetActive(false);
    return rect.node();
}
}  // namespace

void BuildLevelItem(Node& root) {
    auto& rect = root.Get<UIRect>() ? *root.Get<UIRect>() : root.Add<UIRect>();
    rect.SetSizeDelta(Vec2(kTile));
    root.Add<LayoutElement>().SetPreferredSize(Vec2(kTile));
    auto& item = root.Add<LevelItem>();

    // Behind the tiles: the groove up to the next step, from inside this tile to the foot of the one above.
    UIRect& path = UIRect::Create(root, "Path");
    path.SetAnchors({0.5f, 1}, {0.5f, 1});
    path.SetPivot({0.5f, 0});
    path.SetSizeDelta({kGrooveWidth, kSpacing + kGrooveOverlap});
    path.SetAnchoredPosition({0, -kGrooveOverlap});
    Theme::RoundedLayer(path.node(), "Rim", kGrooveWidth * 0.5f + kRim, Palette::kInk, {-kRim, 0, -kRim, 0});
    Theme::GradientLayer(path.node(), "Groove", kGrooveWidth * 0.5f, Palette::kGroove, Palette::kPanelShade);
    item.path = path.node();

    for (int difficulty = 0; difficulty < LevelItem::kDifficulties; ++difficulty) {
        Node& ahead = Look(root, fmt::format("Locked {}", kLookNames[difficulty]));
        Tile(ahead, AheadLook(difficulty), kTile, 0);
        item.locked[difficulty] = &ahead;

        Node& now = Look(root, fmt::format("Current {}", kLookNames[difficulty]));
        const TileLook look = CurrentLook(difficulty);
        for (int ring = 0; ring < kGlowRings; ++ring) {
            const float reach = kCurrentGrowth + kGlowReach * float(kGlowRings - ring) / float(kGlowRings);
            Theme::RoundedLayer(now, fmt::format("Glow {}", ring), kTile * kTileCorner + reach, look.top, Vec4(-reach))
                .SetAlpha(kGlowAlpha);
        }
        Tile(now, look, kTile + 2 * kCurrentGrowth, kCurrentGrowth);
        item.current[difficulty] = &now;
    }

    UIRect& number = UIRect::Create(root, "Number");
    number.Stretch({-kCurrentGrowth, kButtonLip - kCurrentGrowth, -kCurrentGrowth, -kCurrentGrowth});
    auto& text = number.node().Add<Text>();
    Theme::Apply(text, TextStyle::Heading);
    text.SetFontSize(kNumberSize);
    text.SetAlignment(TextAnchor::MiddleCenter);
    number.node().SetLocalScale(kAheadScale);
    item.txtLevelNo = &text;
}

LevelSelector& BuildLevelPath(Node& parent, int levels) {
    UIRect& column = UIRect::Create(parent, "LevelPath");
    column.SetAnchors({0.5f, 0}, {0.5f, 0});
    column.SetPivot({0.5f, 0});
    column.SetSizeDelta(
        {kTile + 2 * (kCurrentGrowth + kGlowReach), float(levels) * kTile + float(levels - 1) * kSpacing});
    auto& group = column.node().Add<VerticalLayoutGroup>();
    group.spacing = kSpacing;
    group.childAlignment = TextAnchor::LowerCenter;
    group.controlChildWidth = group.controlChildHeight = false;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    auto& selector = column.node().Add<LevelSelector>();
    selector.levelCount = levels;
    selector.levelItemPrefab = BuildLevelItem;
    selector.Content = column.node();
    selector.growUpwards = true;
    return selector;
}
