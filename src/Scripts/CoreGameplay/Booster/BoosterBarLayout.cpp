#include "Scripts/CoreGameplay/Booster/BoosterBarLayout.h"

#include <fmt/core.h>

#include <array>
#include <string>

#include "Kit/Events/LevelEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BoosterItemUI.h"
#include "Scripts/CoreGameplay/Booster/BoosterTutorial.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/Tutorial/SpecialLevelTutorial.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Theme/Badge.h"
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
using Theme::Place;
using Theme::Metrics::kRim;
using Type = GameEnum::BoosterType;

constexpr const char* kOwner = "BoosterUI";

/// One booster button of the bar: its picture, its field names and the level that unlocks it.
struct BoosterSpec {
    Type type;
    const char* icon;
    const char* field;
    const char* rectField;
    int levelToUnlock;
    const char* name;  // translation key of its name, for its tutorial
    const char* about;
};
constexpr std::array<BoosterSpec, 4> kBoosters{{
    {Type::FreezeTime, "snowflake", "btnFreezeBooster", "rectFreezeBooster", 4, "Booster.FreezeName",
     "Booster.FreezeAbout"},
    {Type::Hammer, "hammer", "btnHammerBooster", "rectHammerBooster", 8, "Booster.HammerName", "Booster.HammerAbout"},
    {Type::Magnet, "magnet", "btnMagnetBooster", "rectMagnetBooster", 13, "Booster.MagnetName", "Booster.MagnetAbout"},
    {Type::Rocket, "rocket", "btnRocketBooster", "rectRocketBooster", 18, "Booster.RocketName", "Booster.RocketAbout"},
}};

// The row of buttons along the bottom: their side, the gap between their centres, their centres' height.
constexpr float kButtonSide = 205;
constexpr float kButtonPitch = 252;
constexpr float kButtonY = 150;
// A locked button: the padlock in its upper part, the level on a dark pill across its lower edge.
constexpr float kPadlockSide = 112;
constexpr Vec2 kPadlockPosition{0, 18};
constexpr Vec2 kLevelPillSize{176, 60};
constexpr Vec2 kLevelPillPosition{0, -72};
// The "+" badge takes touches over more than its face, so that it is a fair target for a finger.
constexpr float kAddHitSide = Theme::Metrics::kMinTouch;
// The hint over a locked button.
constexpr Vec2 kHintSize{470, 104};
constexpr float kHintRise = 172;
// The banner that slides in over the bar: its size, its picture, its title and its cancel button.
constexpr Vec2 kBannerSize{1020, 250};
constexpr float kBannerRadius = 60;
constexpr float kBannerIconSide = 170;
constexpr float kBannerIconX = 120;
constexpr Vec2 kBannerTitleSize{620, 190};
constexpr float kBannerTitleX = 30;
constexpr float kBannerCloseX = -100;
// A tutorial's hand comes down onto its button from above, its fingertip on the button's upper half.
constexpr float kHandSide = 200;
constexpr Vec2 kHandOffset{24, 40};
constexpr Vec2 kFingertip{0.57f, 0.11f};
constexpr float kDimAlpha = 0.78f;
constexpr float kDimReach = 4000;

std::string RefName(const std::string& owner, const char* field) { return owner + "/" + field; }

float ButtonX(size_t index) { return (float(index) - 1.5f) * kButtonPitch; }

Theme::IconImage& Picture(Node& parent, std::string name, const std::string& icon, Vec2 position, float side) {
    UIRect& rect = Place(parent, std::move(name), Vec2(0.5f), position, Vec2(side));
    auto& image = rect.node().Add<Theme::IconImage>();
    image.SetIcon(icon);
    image.raycastTarget = false;
    return image;
}

Text& Label(Node& parent, std::string name, TextStyle style, const std::string& refName, Vec4 insets = Vec4(0)) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.Stretch(insets);
    auto& text = rect.node().Add<Text>();
    Theme::Apply(text, style);
    text.raycastTarget = false;
    text.refName = refName;
    return text;
}

/// A dark rounded plate with an ink rim, for labels that sit over a button or the backdrop.
Node& Plate(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Vec4 top, Vec4 bottom) {
    UIRect& rect = Place(parent, std::move(name), anchor, position, size);
    Theme::Plate(rect, top, bottom);
    return rect.node();
}

Node& BuildLevelPill(Node& face, BoosterItemUI& item, size_t index) {
    Node& pill =
        Plate(face, "Level To Unlock", Vec2(0.5f), kLevelPillPosition, kLevelPillSize, Palette::kInk, Palette::kGroove);
    Text& text = Label(pill, "Text", TextStyle::Badge, fmt::format("BoosterItemUI[{}]/levelToUnlockText", index),
                       {10, 4, 10, 4});
    text.SetWrap(false);
    item.levelToUnlockText = &text;
    return pill;
}

Node& BuildUnlockHint(Node& button, BoosterItemUI& item, size_t index) {
    Node& hint = Plate(button, "Unlocks At", {0.5f, 1}, {0, kHintRise - kButtonSide * 0.5f}, kHintSize,
                       Palette::kViolet, Palette::kVioletShade);
    hint.Add<LayoutElement>().SetIgnoreLayout(true);
    Text& text = Label(hint, "Text", TextStyle::Label, fmt::format("BoosterItemUI[{}]/unlocksAtPanelText", index),
                       {24, 8, 24, 8});
    text.SetWrap(false);
    item.unlocksAtPanelText = &text;
    hint.SetActive(false);
    return hint;
}

/// The "+" badge, which opens the buy view.
Button& BuildAddButton(Node& host, BoosterItemUI& item, size_t index) {
    Theme::Badge& badge = Theme::AddBadge(host, 0);
    badge.ShowPlus();
    UIRect& hit = UIRect::Create(badge.node(), "Hit");
    hit.SetSizeDelta(Vec2(kAddHitSide));
    auto& area = hit.node().Add<Image>();
    area.color = Vec4(0);
    auto& button = badge.node().Add<Button>();
    button.targetGraphic = &area;
    button.refName = fmt::format("BoosterItemUI[{}]/addButton", index);
    item.addButtonRT = badge.Get<UIRect>();
    return button;
}

Button& BuildBoosterButton(Node& row, BoosterUI& bar, size_t index) {
    const BoosterSpec& spec = kBoosters[index];
    Button& button = Theme::MakeIconButton(row, spec.icon, ButtonStyle::Booster, RefName(kOwner, spec.field));
    Theme::SetButtonSize(button, Vec2(kButtonSide));
    auto& rect = *button.Get<UIRect>();
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetAnchoredPosition({ButtonX(index), kButtonY});
    auto& group = button.node().Add<CanvasGroup>();

    auto& item = button.node().Add<BoosterItemUI>();
    item.canvasGroup = &group;
    item.useBoosterButton = &button;
    item.boosterIndex = int(spec.type);
    item.levelToUnlock = spec.levelToUnlock;
    item.activeIconSprites = spec.icon;
    item.boosterBackground = dynamic_cast<Image*>(button.targetGraphic.Get());
    item.icon = Theme::IconOf(button);
    item.boosterBackgroundSprites = {{{Palette::kBlue, Palette::kBlueShade},
                                      {Palette::kRed, Palette::kRedShade},
                                      {Theme::Hex(0xC064F0), Theme::Hex(0x8A32C8)}}};
    item.disabledBoosterBackgroundSprites = {Theme::Hex(0x9C93D6), Theme::Hex(0x6F64B8)};

    Node& face = *button.sinkTarget;
    item.lockIcon = &Picture(face, "Padlock", "lock", kPadlockPosition, kPadlockSide).node();
    item.levelToUnlockContainer = &BuildLevelPill(face, item, index);
    Theme::Badge& count = Theme::AddBadge(button.node(), 0);
    count.countText->refName = fmt::format("BoosterItemUI[{}]/quantityText", index);
    item.quantityTextContainer = count.Get<UIRect>();
    item.quantityText = count.countText;
    item.addButton = &BuildAddButton(button.node(), item, index);
    item.unlocksAtPanel = &BuildUnlockHint(button.node(), item, index);

    Handle<UIRect>* rects[] = {&bar.rectFreezeBooster, &bar.rectHammerBooster, &bar.rectMagnetBooster,
                               &bar.rectRocketBooster};
    Handle<Button>* buttons[] = {&bar.btnFreezeBooster, &bar.btnHammerBooster, &bar.btnMagnetBooster,
                                 &bar.btnRocketBooster};
    *rects[index] = &rect;
    *buttons[index] = &button;
    return button;
}

void BuildBanner(Node& place, BoosterUI& bar) {
    UIRect& banner = Place(place, "Targeting Banner", {0.5f, 0}, Vec2(0), kBannerSize);
    Theme::RoundedLayer(banner.node(), "Shadow", kBannerRadius, Palette::kShadow, {-6, -18, -6, 6});
    Theme::RoundedLayer(banner.node(), "Rim", kBannerRadius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(banner.node(), "Face", kBannerRadius, Palette::kPanelLight, Palette::kPanelShade);
    Theme::RoundedLayer(banner.node(), "Gloss", kBannerRadius * 0.5f, Palette::kGloss,
                        {kBannerRadius * 0.5f, kBannerSize.y * 0.56f, kBannerRadius * 0.5f, 12});
    // The picture stands in a cream disc at the left.
    UIRect& disc = Place(banner.node(), "Picture", {0, 0.5f}, {kBannerIconX, 0}, Vec2(kBannerIconSide + 26));
    Theme::RoundedLayer(disc.node(), "Rim", kBannerIconSide, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(disc.node(), "Disc", kBannerIconSide, Palette::kCream, Palette::kCreamShade);
    bar.boosterPopupIconImg = &Picture(disc.node(), "Icon", "hammer", Vec2(0), kBannerIconSide * 0.8f);

    UIRect& titleRect = Place(banner.node(), "Title", Vec2(0.5f), {kBannerTitleX, 0}, kBannerTitleSize);
    auto& title = titleRect.node().Add<Text>();
    Theme::Apply(title, TextStyle::Heading);
    title.SetFontSize(58);
    title.raycastTarget = false;
    title.refName = RefName(kOwner, "boosterPopupTitleTxt");
    bar.boosterPopupTitleTxt = &title;

    Button& cancel = Theme::MakeIconButton(banner.node(), "close", ButtonStyle::Close,
                                           RefName(kOwner, "disableBreakObjectModeEarlyButton"));
    auto& cancelRect = *cancel.Get<UIRect>();
    cancelRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    cancelRect.SetAnchoredPosition({kBannerCloseX, 0});
    bar.disableBreakObjectModeEarlyButton = &cancel;
    bar.breakModeContainer = &banner;
    banner.node().SetActive(false);
}

// A tutorial ---------------------------------------------------------------------------------------------------------

void BuildTutorial(Node& root, BoosterTutorialPlacement& placement, size_t index) {
    const BoosterSpec& spec = kBoosters[index];
    const std::string owner = fmt::format("BoosterTutorial[{}]", index);
    UIRect& rect = UIRect::Create(root, owner);
    rect.Stretch();
    auto& tutorial = rect.node().Add<BoosterTutorial>();
    tutorial.boosterType = spec.type;

    UIRect& dimRect = UIRect::Create(rect.node(), "Black Background");
    dimRect.Stretch(Vec4(-kDimReach));
    auto& dim = dimRect.node().Add<Image>();
    dim.color = Vec4(Vec3(Palette::kDim), kDimAlpha);
    tutorial.blackBackground = &dim;

    // The claim panel: a popup of its own that grows in each time the tutorial comes up.
    Node& panelRoot = rect.node().AddChild(owner);
    auto popup = Theme::Popup(panelRoot, "Booster.NewBooster");
    if (auto* image = popup.dim->Get<Image>()) image->color = Vec4(0);
    panelRoot.Get<Theme::PopupTransition>()->playOnEnable = true;
    popup.body.Icon(spec.icon, Size::Hero);
    popup.body.Text(TextStyle::Heading, spec.name);
    popup.body.Text(TextStyle::Body, spec.about);
    tutorial.claimButton = popup.body.Button("Booster.Claim", ButtonStyle::Primary, "claimButton");
    tutorial.canvasGroup = &panelRoot.Add<CanvasGroup>();

    // The highlighted booster, standing over the bar's own button, with the hand under it.
    UIRect& bottom = UIRect::Create(rect.node(), "Booster");
    bottom.SetAnchors({0, 0}, {1, 0});
    bottom.SetPivot({0.5f, 0});
    bottom.SetSizeDelta({0, kButtonY * 2});
    auto& group = bottom.node().Add<CanvasGroup>();
    tutorial.canvasGroupBooster = &group;
    Button& button = Theme::MakeIconButton(bottom.node(), spec.icon, ButtonStyle::Booster, owner + "/boosterButton");
    Theme::SetButtonSize(button, Vec2(kButtonSide));
    auto& buttonRect = *button.Get<UIRect>();
    buttonRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    buttonRect.SetAnchoredPosition({ButtonX(index), kButtonY});
    tutorial.boosterButton = &button;

    UIRect& hand =
        Place(bottom.node(), "Hand", {0.5f, 0}, Vec2(ButtonX(index), kButtonY) + kHandOffset, Vec2(kHandSide));
    hand.SetPivot(kFingertip);
    auto& handImage = hand.node().Add<Theme::IconImage>();
    handImage.SetIcon("tutorial-hand");
    handImage.raycastTarget = false;
    tutorial.tutorialHand = &hand;
    tutorial.tutorialHandImage = &handImage;

    // The icon that flies from the panel's picture down into the button.
    UIRect& flying = Place(rect.node(), "Flying Icon", {0.5f, 0}, {0, 1200}, Vec2(Theme::Units(Size::Hero)));
    auto& flyingImage = flying.node().Add<Theme::IconImage>();
    flyingImage.SetIcon(spec.icon);
    flyingImage.raycastTarget = false;
    flying.node().SetActive(false);
    tutorial.boosterAnimatedIcon = &flying;
    // It flies in the highlighted button's frame.
    flying.node().SetParent(&bottom.node(), false);

    rect.node().SetActive(false);
    placement.entries[index] = {&rect.node(), spec.levelToUnlock};
}
}  // namespace

BoosterUI& BuildBoosterBarLayout(Node& place) {
    auto& bar = place.Add<BoosterUI>();
    UIRect& row = UIRect::Create(place, "Booster Row");
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetSizeDelta({0, kButtonY * 2});
    bar.boosterContainer = &row;
    for (size_t i = 0; i < kBoosters.size(); ++i) BuildBoosterButton(row.node(), bar, i);
    BuildBanner(place, bar);
    // The board is framed to end just above the hammer's banner; a magnet banner lifted higher would hide the bottom
    // row of a tall board, the very blocks a player may want to pull, so it stands where the hammer's does.
    bar.magnetUseContainerOffset = bar.breakObjectContainerOffset;
    return bar;
}

void BuildBoosterTutorials(Node& root, BoosterUI& /*bar*/) {
    UIRect& rect = UIRect::Create(root, "Booster Tutorials");
    rect.Stretch();
    auto& placement = rect.node().Add<BoosterTutorialPlacement>();
    for (size_t i = 0; i < kBoosters.size(); ++i) BuildTutorial(rect.node(), placement, i);
}

// Placement ---------------------------------------------------------------------------------------------------------

// A level's own panel stands in the level, which is placed only after the level starts: the claim panels are put up
// once it is placed, and wait while such a panel is open, so that the two never stand one over the other.
void BoosterTutorialPlacement::OnCreate() {
    LevelLoader::startLevelEvent += {this, &BoosterTutorialPlacement::HideAll};
    EventManager::OnLevelLoaded += {this, &BoosterTutorialPlacement::ShowForLevel};
    SpecialLevelTutorial::dismissedEvent += {this, &BoosterTutorialPlacement::ShowForLevel};
}

void BoosterTutorialPlacement::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &BoosterTutorialPlacement::HideAll};
    EventManager::OnLevelLoaded -= {this, &BoosterTutorialPlacement::ShowForLevel};
    SpecialLevelTutorial::dismissedEvent -= {this, &BoosterTutorialPlacement::ShowForLevel};
}

void BoosterTutorialPlacement::HideAll() {
    for (const Entry& entry : entries)
        if (Node* tutorial = entry.tutorial.Get()) tutorial->SetActive(false);
}

void BoosterTutorialPlacement::ShowForLevel() {
    if (SpecialLevelTutorial::AnyShown()) return HideAll();
    const int level = SharedAssets::CurrentLevel().Value();
    for (size_t i = 0; i < std::size(entries); ++i) {
        Node* tutorial = entries[i].tutorial.Get();
        if (!tutorial) continue;
        const bool shown = Preferences::GetInt(BoosterItemUI::TutorialShownKey(int(kBoosters[i].type))) == 1;
        tutorial->SetActive(level == entries[i].level && !shown);
    }
}
