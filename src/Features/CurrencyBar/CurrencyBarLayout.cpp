/*
 * Builds the currency bar's node tree in code and hands its parts to CurrencyAnimator, which
 * drives them from then on. The root canvas holds three layers from back to front: the strip with
 * the lives and coins, the input blocker, and the container the rewards fly in. The flying icons,
 * bursts, floating amount and reward card are not built with the tree but stored as templates,
 * functions that fill in a node when one is spawned. The references are assigned last, so the
 * component must not wake before the build has ended, which CreateCurrencyBar sees to.
 */
#include "Features/CurrencyBar/CurrencyBarLayout.h"

#include "Features/CurrencyBar/CurrencyAnimator.h"
#include "Features/CurrencyBar/RewardBurst.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"
#include "Theme/Size.h"
#include "Theme/TextStyle.h"

namespace {
using namespace Theme::Metrics;

constexpr const char* kOwner = "CurrencyBar";
/// Over the views, so that popups that show the currencies show them above their dim; under the no-internet dialog.
constexpr int kSortOrder = 20;

// The strip along the top, in canvas units of the 1125-wide reference.
constexpr float kTopInset = 56;
constexpr float kSideInset = 40;
constexpr float kStripHeight = 130;
constexpr float kLivesPillWidth = 340;
constexpr float kCoinsPillWidth = 330;
constexpr float kButtonGap = 12;
// Counts from the end of the add-lives button, not of the lives pill: the coins start at 40 + 340
// + 12 + kAddButton + 72, that is 464 + kAddButton.
constexpr float kPillGap = 72;
constexpr float kAddButton = kMinTouch;
/// Where rewards set off from: a little below the middle of the screen.
constexpr Vec2 kAnimFrom{0, -120};
/// Where a grant made inside the shop lands: the shop's own counters along its top.
constexpr Vec2 kShopCoins{220, -300}, kShopHearts{-220, -300};

constexpr float kFlyingIcon = 120;
constexpr float kSpawnBurst = 520, kLandingBurst = 220;
constexpr float kAmountWidth = 700, kAmountHeight = 180, kAmountStartScale = 0.2f;
constexpr Vec2 kCard{300, 330};

// Puts the bar's name before a field's, so "txtCoins" becomes "CurrencyBar/txtCoins".
std::string Ref(std::string_view field) { return std::string(kOwner) + "/" + std::string(field); }

// Anchors the rect to the middle of the parent's left edge, with the pivot on its own left edge,
// so `x` is the distance between the two edges.
UIRect& TopLeft(Node& parent, std::string name, float x, Vec2 size) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, 0});
    return rect;
}

UIRect& Centred(Node& parent, std::string name, Vec2 position, Vec2 size) {
    UIRect& rect = UIRect::Create(parent, std::move(name));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

/// A pill's icon, found to lay the lives count and the infinite badge over it.
UIRect& IconRect(Theme::CurrencyPill& pill) { return *pill.icon->Get<UIRect>(); }

// The template runs later, when an icon is spawned, so it keeps its own copies of the name and the
// side.
Template Icon(std::string name, float side) {
    return [name, side](Node& root) {
        auto& rect = root.Add<UIRect>();
        rect.SetSizeDelta(Vec2(side));
        auto& icon = root.Add<Theme::IconImage>();
        icon.SetIcon(name);
        icon.raycastTarget = false;
    };
}

Template Burst(float side) {
    return [side](Node& root) {
        auto& rect = root.Add<UIRect>();
        rect.SetSizeDelta(Vec2(side));
        // RewardBurst fades the CanvasGroup it finds on its own node when enabled; without this
        // one the light would grow but never dim.
        root.Add<CanvasGroup>().blocksRaycasts = false;
        auto& light = root.Add<Theme::IconImage>();
        light.SetIcon("burst");
        light.raycastTarget = false;
        root.Add<RewardBurst>();
    };
}

void RewardAmountTemplate(Node& root) {
    auto& rect = root.Add<UIRect>();
    rect.SetSizeDelta({kAmountWidth, kAmountHeight});
    root.SetLocalScale(kAmountStartScale);
    root.Add<CanvasGroup>().blocksRaycasts = false;
    auto& text = root.Add<Text>();
    Theme::Apply(text, TextStyle::Reward);
    text.SetAlignment(TextAnchor::MiddleCenter);
}

// Layers are added from back to front: rim, face, light, icon, amount. The light is 300 * 1.1 =
// 330 wide, so it reaches 15 past the card on either side.
void GenericRewardTemplate(Node& root) {
    auto& rect = root.Add<UIRect>();
    rect.SetSizeDelta(kCard);
    root.Add<CanvasGroup>().blocksRaycasts = false;
    Theme::RoundedLayer(root, "Rim", kPanelRadius * 0.5f + kRim, Theme::Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(root, "Face", kPanelRadius * 0.5f, Theme::Palette::kPanelLight, Theme::Palette::kPanel);
    UIRect& light = Centred(root, "Light", {0, 40}, Vec2(kCard.x * 1.1f));
    light.node().Add<Theme::IconImage>().SetIcon("burst");
    UIRect& icon = Centred(root, "Icon", {0, 40}, Vec2(Theme::Units(Size::Large)));
    auto& image = icon.node().Add<Theme::IconImage>();
    image.SetIcon("gift");
    image.raycastTarget = false;
    UIRect& label = UIRect::Create(root, "Amount");
    label.SetAnchors({0, 0}, {1, 0});
    label.SetPivot({0.5f, 0});
    // Relative to the stretched anchors: 300 - 30 = 270 wide, in a row 110 high that starts 12
    // above the card's bottom edge.
    label.SetSizeDelta({-30, 110});
    label.SetAnchoredPosition({0, 12});
    auto& text = label.node().Add<Text>();
    Theme::Apply(text, TextStyle::Reward);
    // Set after Apply, so that the style's own size does not replace it.
    text.SetFontSize(84);
}
}  // namespace

CurrencyAnimator& BuildCurrencyBarLayout(Node& root) {
    root.Add<Canvas>().sortOrder = kSortOrder;
    root.Add<CanvasScaler>();
    if (!root.Get<UIRect>()) root.Add<UIRect>();
    auto& bar = root.Add<CurrencyAnimator>();

    UIRect& strip = UIRect::Create(root, "Strip");
    strip.SetAnchors({0, 1}, {1, 1});
    strip.SetPivot({0.5f, 1});
    // Zero width on stretched anchors means the full width of the canvas; with the inset, the
    // strip covers 56 to 186 units below the top edge.
    strip.SetSizeDelta({0, kStripHeight});
    strip.SetAnchoredPosition({0, -kTopInset});

    // Lives: the heart carries the count (or the infinite badge); the pill reads the countdown or "MAX".
    UIRect& lives =
        TopLeft(strip.node(), "Lives", kSideInset, {kLivesPillWidth + kButtonGap + kAddButton, kStripHeight});
    Theme::CurrencyPill& livesPill = Theme::MakeCurrencyPill(lives.node(), "heart", Ref("txtLivesTimer"));
    UIRect& livesPillRect = *livesPill.Get<UIRect>();
    livesPillRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    livesPillRect.SetPivot({0, 0.5f});
    livesPillRect.SetSizeDelta({kLivesPillWidth, kPill.y});
    livesPillRect.SetAnchoredPosition({0, 0});
    UIRect& heart = IconRect(livesPill);
    UIRect& count = UIRect::Create(heart.node(), "Count");
    count.Stretch({14, 18, 14, 12});
    auto& livesCount = count.node().Add<Text>();
    Theme::Apply(livesCount, TextStyle::Counter);
    livesCount.refName = Ref("txtLives");
    UIRect& infinite = UIRect::Create(heart.node(), "Infinite");
    infinite.Stretch({20, 26, 20, 20});
    auto& infiniteIcon = infinite.node().Add<Theme::IconImage>();
    infiniteIcon.SetIcon("infinity");
    infiniteIcon.raycastTarget = false;
    // Starts hidden because it lies over the same heart as the count; UpdateLivesView shows one or
    // the other.
    infinite.node().SetActive(false);
    Button& addLives = Theme::MakeIconButton(lives.node(), "plus", ButtonStyle::Primary, Ref("btnAddLives"));
    UIRect& addRect = *addLives.Get<UIRect>();
    addRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    addRect.SetPivot({0, 0.5f});
    addRect.SetAnchoredPosition({kLivesPillWidth + kButtonGap, 0});

    // Coins.
    UIRect& coins = TopLeft(strip.node(), "Coins", kSideInset + kLivesPillWidth + kButtonGap + kAddButton + kPillGap,
                            {kCoinsPillWidth, kStripHeight});
    Theme::CurrencyPill& coinsPill = Theme::MakeCurrencyPill(coins.node(), "coin", Ref("txtCoins"));
    coinsPill.Get<UIRect>()->SetSizeDelta({kCoinsPillWidth, kPill.y});

    // Beside the coins, and hidden with them, so that over a level it shows only where a view shows the coins.
    Button& shop = Theme::MakeIconButton(coins.node(), "shop", ButtonStyle::Round, Ref("btnOpenShop"));
    UIRect& shopRect = *shop.Get<UIRect>();
    shopRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    shopRect.SetPivot({0, 0.5f});
    // Anchored to the coins' right edge with its pivot at the left, so it stands 24 units outside
    // their rect while remaining their child.
    shopRect.SetAnchoredPosition({kButtonGap * 2, 0});
    Theme::SetButtonSize(shop, Vec2(kMinTouch));
    shop.node().SetActive(false);

    // The rewards fly over everything else of the bar, and block touches while they do.
    UIRect& overlay = UIRect::Create(root, "Overlay");
    overlay.Stretch();
    auto& blocker = overlay.node().Add<Image>();
    // Invisible, yet still an Image that catches touches while its node is active. It starts
    // inactive because it covers the whole canvas and would block the buttons under it.
    blocker.color = Vec4(0);
    overlay.node().SetActive(false);
    UIRect& container = UIRect::Create(root, "Animations");
    container.Stretch();
    UIRect& from = Centred(container.node(), "From", kAnimFrom, Vec2(10));
    UIRect& shopCoins = Centred(container.node(), "Shop Coins", kShopCoins, Vec2(10));
    UIRect& shopHearts = Centred(container.node(), "Shop Hearts", kShopHearts, Vec2(10));
    // Centred leaves the anchors at their default. Moving them to the top centre makes the -300 of
    // both shop points count down from the top edge, whatever the screen's height.
    shopCoins.SetAnchors({0.5f, 1}, {0.5f, 1});
    shopHearts.SetAnchors({0.5f, 1}, {0.5f, 1});

    bar.txtCoins = coinsPill.text;
    bar.txtLives = &livesCount;
    bar.txtLivesTimer = livesPill.text;
    bar.btnAddLives = &addLives;
    bar.btnOpenShop = &shop;
    bar.imgInfiniteLives = infinite.node();
    bar.animSpawnVfx = Burst(kSpawnBurst);
    bar.animTargetVfx = Burst(kLandingBurst);
    bar.animFrom = from.node();
    bar.coinModel = Icon("coin", kFlyingIcon);
    bar.heartModel = Icon("heart", kFlyingIcon);
    // The targets are the icons, not the pills, so rewards land on the coin and the heart
    // themselves.
    bar.coinTargetPoint = coinsPill.icon->node();
    bar.heartTargetPoint = heart.node();
    bar.coinTargetPosShop = shopCoins.node();
    bar.heartTargetPosShop = shopHearts.node();
    bar.animContainer = container.node();
    bar.animOverlay = overlay.node();
    bar.genericReward = GenericRewardTemplate;
    bar.rewardAmount = RewardAmountTemplate;
    // Each entry names the whole group, so hiding the lives takes the add button along, and hiding
    // the coins takes the shop button. The final true marks both as shown until HideCurrencies
    // records otherwise.
    bar.currencyTypes = {{Currency::Lives, lives.node(), true}, {Currency::Coins, coins.node(), true}};
    return bar;
}

CurrencyAnimator& CreateCurrencyBar() {
    Node& root = SceneManager::Instantiate([](Node& node) { BuildCurrencyBarLayout(node); }, nullptr, kOwner);
    // The lookup needs no check, since the build adds the component on every path.
    return *root.Get<CurrencyAnimator>();
}
