#include "Scripts/UI/MainMenu/MainMenuLayout.h"

#include <fmt/format.h>

#include <array>

#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/MainMenu/LevelPathLayout.h"
#include "Scripts/UI/MainMenu/LevelSelector.h"
#include "Scripts/UI/MainMenu/MainMenuView.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Theme/Badge.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Rects.h"
#include "Theme/Shapes.h"
#include "Theme/TextStyle.h"

namespace {
using namespace Theme::Metrics;
using Theme::Label;
using Theme::Palette;
using Theme::Place;

constexpr const char* kOwner = "MainMenu";
constexpr int kPathLevels = 4;

// The settings button, level with the currency bar's pills.
constexpr float kSettingsSide = 140;
constexpr Vec2 kSettingsCentre{-40 - kSettingsSide * 0.5f, -121};
// The feature buttons down both sides, their captions under them.
constexpr float kFeatureSide = 190;
constexpr float kColumnX = 165;
constexpr float kFirstRowY = -430;
constexpr float kRowStep = 300;
constexpr Vec2 kCaption{300, 62};
constexpr float kCaptionGap = 4;
constexpr float kLockShare = 0.42f;
constexpr float kLockedIconAlpha = 0.4f;
// The season pass's progress, under its caption.
constexpr Vec2 kProgress{150, 28};
constexpr float kProgressRise = -14;
constexpr float kKeyIcon = 96;
constexpr int kMaxKeys = 3;
// Play, and the level path standing on it, over the game menu's bottom bar.
constexpr Vec2 kPlay{600, 200};
constexpr float kPlayCentreY = 420;
constexpr float kPathFootGap = 100;
constexpr float kPlayLabelMargin = 60;

std::string Ref(std::string_view field) { return fmt::format("{}/{}", kOwner, field); }

/// A caption under a feature button.
Text& Caption(Node& button, std::string_view field) {
    UIRect& rect = UIRect::Create(button, "Caption");
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(kCaption);
    rect.SetAnchoredPosition({0, -kCaptionGap});
    return Label(rect.node(), TextStyle::Label, Ref(field));
}

/// A feature button: its picture while it may be opened, a faded one under a padlock while it waits.
struct Feature {
    Button* button;
    Node* unlocked;
    Node* locked;
};

Feature MakeFeature(Node& parent, std::string_view icon, Vec2 anchor, Vec2 centre, std::string_view field) {
    UIRect& slot = Place(parent, std::string(field), anchor, centre, Vec2(kFeatureSide));
    Button& button = Theme::MakeIconButton(slot.node(), icon, ButtonStyle::Round, Ref(field));
    Theme::SetButtonSize(button, Vec2(kFeatureSide));
    button.node().Add<WendrelButton>();
    Theme::IconImage* picture = Theme::IconOf(button);
    Node& face = *picture->node().Parent();
    UIRect& locked = UIRect::Create(face, "Locked");
    locked.Stretch();
    UIRect& faded = UIRect::Create(locked.node(), "Faded");
    faded.Stretch(picture->Area().OffsetMin().x * Vec4(1));
    auto& dim = faded.node().Add<Theme::IconImage>();
    dim.SetIcon(std::string(icon));
    dim.SetAlpha(kLockedIconAlpha);
    dim.raycastTarget = false;
    UIRect& padlock = UIRect::Create(locked.node(), "Padlock");
    padlock.SetSizeDelta(Vec2(kFeatureSide * kLockShare));
    auto& lock = padlock.node().Add<Theme::IconImage>();
    lock.SetIcon("lock");
    lock.raycastTarget = false;
    locked.node().SetActive(false);
    return {&button, &picture->node(), &locked.node()};
}

/// The Play button, with a face, a lip and a label for each level difficulty, the one of the next level showing.
void BuildPlay(Node& parent, MainMenuViewRefs& refs) {
    UIRect& play = Place(parent, "Play", {0.5f, 0}, {0, kPlayCentreY}, kPlay);
    const float radius = kPlay.y * 0.5f;
    Image& rim = Theme::RoundedLayer(play.node(), "Rim", radius + kRim, Palette::kInk, Vec4(-kRim));
    rim.raycastTarget = true;
    constexpr std::array<ButtonStyle, 3> kStyles{ButtonStyle::Primary, ButtonStyle::Danger, ButtonStyle::Danger};
    constexpr std::array<const char*, 3> kLabels{"MainMenu.Play", "MainMenu.PlayHard", "MainMenu.PlayVeryHard"};
    for (size_t i = 0; i < kStyles.size(); ++i) {
        const Theme::ButtonLook& look = Theme::LookOf(kStyles[i]);
        // The very hard look is the hard one, darker.
        const Vec4 lip = i == 2 ? Palette::kInk : look.lip;
        Image& layer = Theme::RoundedLayer(play.node(), fmt::format("Lip {}", i), radius, lip);
        refs.menuTypes[i].imgBtnLip = layer.node();
    }
    UIRect& face = UIRect::Create(play.node(), "Face");
    face.Stretch({0, kButtonLip, 0, 0});
    for (size_t i = 0; i < kStyles.size(); ++i) {
        const Theme::ButtonLook& look = Theme::LookOf(kStyles[i]);
        const Vec4 top = i == 2 ? Palette::kRedShade : look.faceTop;
        const Vec4 bottom = i == 2 ? Palette::kRedLip : look.faceBottom;
        Image& layer = Theme::GradientLayer(face.node(), fmt::format("Bg {}", i), radius, top, bottom);
        Theme::RoundedLayer(layer.node(), "Gloss", radius * 0.55f, Palette::kGloss,
                            {radius * 0.45f, (kPlay.y - kButtonLip) * 0.52f, radius * 0.45f, kPlay.y * 0.07f});
        refs.menuTypes[i].imgBtnBg = layer.node();
    }
    for (size_t i = 0; i < kLabels.size(); ++i) {
        UIRect& rect = UIRect::Create(face.node(), fmt::format("Label {}", i));
        rect.Stretch({kPlayLabelMargin, 0, kPlayLabelMargin, 6});
        Text& text = Label(rect.node(), TextStyle::Button, Ref(fmt::format("menuTypes[{}].txtObj", i)));
        text.SetFontSize((kPlay.y - kButtonLip) * 0.5f);
        rect.node().Add<LocalizedText>().SetKey(kLabels[i]);
        refs.menuTypes[i].txtObj = rect.node();
    }
    auto& button = play.node().Add<Button>();
    button.targetGraphic = &rim;
    button.sinkTarget = face.node();
    button.pressedOffset = {0, -kButtonSink};
    button.refName = Ref("StartButton");
    play.node().Add<WendrelButton>();
    refs.StartButton = &button;
}

/// The season pass: its button with the badge, time left, the progress of the tier, and the keys that fly in.
void BuildSeasonPass(Node& parent, MainMenuViewRefs& refs, Vec2 centre) {
    Feature season = MakeFeature(parent, "star", {1, 1}, centre, "btnSeasonPass");
    refs.btnSeasonPass = season.button;
    refs.unlockedSeasonPass = season.unlocked;
    refs.lockSeasonPass = season.locked;
    Node& host = season.button->node();
    Text& caption = Caption(host, "txtSeasonPassHolder");
    refs.txtSeasonPassHolder = &caption;
    Theme::Badge& badge = Theme::AddBadge(host, 0, Theme::Badge::Corner::TopRight);
    refs.seasonPassCountObj = badge.node();
    refs.txtRewardsCountSeasonPass = badge.countText;
    badge.countText->refName = Ref("txtRewardsCountSeasonPass");
    badge.node().SetActive(false);

    // On the unlocked picture, so that a locked season shows no empty bar.
    UIRect& bar = UIRect::Create(*season.unlocked, "Progress");
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.SetSizeDelta(kProgress);
    bar.SetAnchoredPosition({0, kProgressRise});
    Theme::RoundedLayer(bar.node(), "Rim", kProgress.y * 0.5f + kRim, Palette::kInk, Vec4(-kRim));
    Theme::RoundedLayer(bar.node(), "Groove", kProgress.y * 0.5f, Palette::kGroove);
    Image& fill =
        Theme::GradientLayer(bar.node(), "Fill", kProgress.y * 0.5f, Palette::kAmberLight, Palette::kAmber, Vec4(4));
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.SetFillAmount(0);
    refs.seasonPassProgressFill = &fill;

    // The keys gather beside the button and hop into it. Their corner is turned about so that "beside" is inward,
    // toward the middle of the screen; the count inside it is turned back to read the right way.
    UIRect& keys = UIRect::Create(host, "Keys");
    keys.SetSizeDelta(Vec2(kKeyIcon));
    keys.node().SetLocalScale({-1, 1, 1});
    for (int i = 0; i < kMaxKeys; ++i) {
        UIRect& rect = UIRect::Create(keys.node(), fmt::format("Key {}", i));
        rect.SetSizeDelta(Vec2(kKeyIcon));
        auto& key = rect.node().Add<Theme::IconImage>();
        key.SetIcon("key");
        key.raycastTarget = false;
        rect.node().SetActive(false);
        refs.keysAnimationIcons.emplace_back(&key);
    }
    UIRect& count = UIRect::Create(keys.node(), "Count");
    count.SetSizeDelta({220, 90});
    count.node().SetLocalScale({-1, 1, 1});
    Text& text = Label(count.node(), TextStyle::Reward, Ref("txtKeysCount"));
    refs.txtKeysCount = &text;
    count.node().SetActive(false);
}

void BuildFeatures(Node& parent, MainMenuViewRefs& refs) {
    Feature daily = MakeFeature(parent, "gift", {0, 1}, {kColumnX, kFirstRowY}, "btnDailyRewards");
    refs.btnDailyRewards = daily.button;
    refs.unlockedDailyReward = daily.unlocked;
    refs.lockDailyRewards = daily.locked;
    refs.txtDailyRewardHolder = &Caption(daily.button->node(), "txtDailyRewardHolder");
    Theme::Badge& rewards = Theme::AddBadge(daily.button->node(), 0, Theme::Badge::Corner::TopRight);
    refs.dailyRewardCountObj = rewards.node();
    refs.txtRewardsCount = rewards.countText;
    rewards.countText->refName = Ref("txtRewardsCount");
    rewards.node().SetActive(false);

    Feature spin = MakeFeature(parent, "wheel", {0, 1}, {kColumnX, kFirstRowY - kRowStep}, "btnSpinWheel");
    refs.btnSpinWheel = spin.button;
    refs.unlockedSpin = spin.unlocked;
    refs.lockSpinWheel = spin.locked;
    refs.txtSpinLevels = &Caption(spin.button->node(), "txtSpinLevels");
    // A free spin waits: a red mark on the corner.
    Theme::Badge& notifier = Theme::AddBadge(spin.button->node(), 0, Theme::Badge::Corner::TopRight);
    notifier.countText->SetText("!");
    refs.notifierSpinWheel = notifier.node();
    notifier.node().SetActive(false);

    Feature removeAds = MakeFeature(parent, "ad", {0, 1}, {kColumnX, kFirstRowY - 2 * kRowStep}, "btnRemoveAds");
    refs.btnRemoveAds = removeAds.button;
    removeAds.locked->SetActive(false);
    Caption(removeAds.button->node(), "btnRemoveAds.Caption").node().Add<LocalizedText>().SetKey("MainMenu.NoAds");
}
}  // namespace

MainMenuView& BuildMainMenuLayout(Node& root) {
    root.SetName(kOwner);
    if (!root.Get<UIRect>()) root.Add<UIRect>();
    auto& refs = root.Add<MainMenuViewRefs>();
    // The whole panel: the game menu's slot already keeps clear of the bottom bar, and the currency bar stands
    // where the settings button lines up with it.
    UIRect& safe = UIRect::Create(root, "Content");
    safe.Stretch();

    Button& settings = Theme::MakeIconButton(safe.node(), "settings", ButtonStyle::Round, Ref("SettingsButton"));
    Theme::SetButtonSize(settings, Vec2(kSettingsSide));
    UIRect& settingsRect = *settings.Get<UIRect>();
    settingsRect.SetAnchors({1, 1}, {1, 1});
    settingsRect.SetAnchoredPosition(kSettingsCentre);
    settings.node().Add<WendrelButton>();
    refs.SettingsButton = &settings;

    BuildFeatures(safe.node(), refs);
    BuildSeasonPass(safe.node(), refs, {-kColumnX, kFirstRowY});

    // The bank, under the season pass: its caption names the level it opens at.
    Feature bank = MakeFeature(safe.node(), "chest", {1, 1}, {-kColumnX, kFirstRowY - kRowStep}, "PiggyBank");
    bank.locked->SetActive(false);
    Text& bankCaption = Caption(bank.button->node(), "PiggyBankCoinValue");
    bankCaption.node().Add<LocalizedText>().SetKey("MainMenu.Bank");
    refs.PiggyBankCoinValue = &bankCaption;

    BuildPlay(safe.node(), refs);
    LevelSelector& path = BuildLevelPath(safe.node(), kPathLevels);
    path.Get<UIRect>()->SetAnchoredPosition({0, kPlayCentreY + kPlay.y * 0.5f + kPathFootGap});

    auto& view = root.Add<MainMenuView>();
    return view;
}

void RegisterMainMenuView() {
    Catalogue::Register(kOwner, [](Node& root) { BuildMainMenuLayout(root); });
}
