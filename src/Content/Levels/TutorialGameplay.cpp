#include "Content/Levels/TutorialGameplay.h"

#include <string>

#include "Content/Levels/LevelBuilder.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Tutorial/LevelTutorial.h"
#include "Scripts/CoreGameplay/Tutorial/SpecialLevelTutorial.h"
#include "Theme/Icons.h"
#include "Theme/Popup.h"
#include "Theme/PopupTransition.h"
#include "Theme/TextStyle.h"

namespace {

// The hand floats above the blocks, a little larger than a tile, with its fingertip on the cell.
constexpr float kHandHeight = 3.2f;
constexpr float kHandSize = 2.8f;
constexpr int kHandPixels = 256;
/// The fingertip's place in the hand's picture, from its bottom left.
constexpr Vec2 kFingertip{0.48f, 0.86f};
// The caption stands over the lower part of the screen, under the board and over the booster bar.
constexpr Vec2 kCaptionMin{0.06f, 0.13f};
constexpr Vec2 kCaptionMax{0.94f, 0.2f};
// Over the board and under the views (the HUD among them) for the caption; over the views for the panel, which
// holds the level until it is read.
constexpr int kCaptionSortOrder = 9;
constexpr int kPanelSortOrder = 12;

Node& OverlayCanvas(Node& parent, const std::string& name, int sortOrder) {
    Node& node = parent.AddChild(name);
    node.Add<UIRect>();
    node.Add<Canvas>().sortOrder = sortOrder;
    node.Add<CanvasScaler>();
    return node;
}

void AttachHand(Node& root, const LevelFile& level, LevelCell cell) {
    const LevelGeometry geometry{level.Columns(), level.Rows()};
    Node& node = root.AddChild("LevelTutorial");
    auto& tutorial = node.Add<LevelTutorial>();

    Node& hand = node.AddChild("Hand");
    const Vec3 centre = geometry.CellCentre(cell);
    hand.SetPosition({centre.x, kHandHeight, centre.z});
    auto picture = Texture::Load(Theme::IconPath("hand"), kHandPixels, kHandPixels);
    auto& sprite = hand.Add<SpriteRenderer>();
    sprite.texture = picture;
    sprite.size = Vec2(kHandSize);
    sprite.pivot = kFingertip;
    sprite.billboard = true;
    sprite.flipY = true;
    Node& under = hand.AddChild("Ripple");
    auto& ripple = under.Add<SpriteRenderer>();
    ripple.texture = Texture::Load(Theme::IconPath("burst"), kHandPixels, kHandPixels);
    ripple.size = Vec2(kHandSize);
    ripple.billboard = true;

    Node& canvas = OverlayCanvas(node, "Caption", kCaptionSortOrder);
    UIRect& area = UIRect::Create(canvas, "tutorialText");
    area.SetAnchors(kCaptionMin, kCaptionMax);
    area.SetSizeDelta(Vec2(0));
    auto& caption = area.node().Add<Text>();
    Theme::Apply(caption, TextStyle::Heading);
    caption.refName = "LevelTutorial/tutorialText";
    area.node().Add<LocalizedText>().SetKey("Tutorial.Swipe");

    tutorial.tutorialHand = hand;
    tutorial.tutorialHandRenderer = &sprite;
    tutorial.ripple = &ripple;
    tutorial.tutorialText = &caption;
}

void AttachPanel(Node& root, SpecialElement element) {
    const std::string name(EnumName(element));
    Node& node = OverlayCanvas(root, "SpecialLevelTutorial", kPanelSortOrder);
    auto& group = node.Add<CanvasGroup>();
    auto& tutorial = node.Add<SpecialLevelTutorial>();

    Node& panel = UIRect::Create(node, "SpecialLevelTutorial").node();
    auto popup = Theme::Popup(panel, "SpecialTutorial." + name + ".Title");
    popup.body.Icon(kSpecialElementIcons[size_t(element)], Size::Hero);
    popup.body.Text(TextStyle::Body, "SpecialTutorial." + name + ".Message");
    tutorial.continueButton = popup.body.Button("SpecialTutorial.Continue", ButtonStyle::Primary, "continueButton");
    // It is switched on with the level rather than shown as a view, so it plays its own entrance.
    panel.Get<Theme::PopupTransition>()->playOnEnable = true;
    tutorial.canvasGroup = &group;
}

}  // namespace

void AttachTutorials(Node& root, const LevelFile& level) {
    if (level.hand) AttachHand(root, level, *level.hand);
    if (level.tutorial) AttachPanel(root, *level.tutorial);
}
