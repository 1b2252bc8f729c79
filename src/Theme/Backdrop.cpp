#include "Theme/Backdrop.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"

namespace Theme {
namespace {
/// Behind every other canvas.
constexpr int kSortOrder = -100;
/// The faint tiles: their side, the gap between them, their corners and how much they lighten the backdrop.
constexpr float kTile = 150;
constexpr float kTileGap = 90;
constexpr float kTileRadius = 36;
constexpr float kTileAlpha = 0.045f;
/// Enough tiles to cover the widest window at the reference's scale.
constexpr int kColumns = 14;
constexpr int kRows = 18;
}  // namespace

Node& Backdrop(Node* parent) {
    Node& root = parent ? parent->AddChild("Backdrop") : SceneManager::CreateNode("Backdrop");
    auto& canvas = root.Add<Canvas>();
    canvas.sortOrder = kSortOrder;
    canvas.portraitColumn = false;
    root.Add<CanvasScaler>();
    // The canvas's rectangle is its own node's: make it now, so the layers below can stretch over it.
    if (!root.Get<UIRect>()) root.Add<UIRect>();

    Image& sky = GradientLayer(root, "Sky", 0, Palette::kBackdropTop, Palette::kBackdropBottom);
    sky.sprite = {};
    sky.type = Image::Type::Simple;

    UIRect& pattern = UIRect::Create(root, "Pattern");
    pattern.SetSizeDelta({kColumns * (kTile + kTileGap), kRows * (kTile + kTileGap)});
    const float scale = PixelsPerUnit(root);
    const Sprite tile = Sprite::RoundedRect(kTileRadius * scale, scale);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            UIRect& rect = UIRect::Create(pattern.node(), "Tile");
            rect.SetAnchors({0, 1}, {0, 1});
            rect.SetSizeDelta(Vec2(kTile));
            const float shift = row % 2 ? (kTile + kTileGap) * 0.5f : 0.f;
            rect.SetAnchoredPosition(
                {(column + 0.5f) * (kTile + kTileGap) + shift, -(row + 0.5f) * (kTile + kTileGap)});
            auto& image = rect.node().Add<Image>();
            image.sprite = tile;
            image.type = Image::Type::Sliced;
            image.color = Vec4(1, 1, 1, kTileAlpha);
            image.raycastTarget = false;
        }
    return root;
}

}  // namespace Theme
