/*
 * Builds the whole menu scene in code: nodes, pictures and components, with the components' fields
 * pointed at the parts just made. BuildRouteMenuLayout lays three pages side by side on a strip,
 * fills them, then adds the top and bottom bars in the safe area and the lucky wheel over
 * everything. The home page yields the MenuScreen, which the top bar still needs for its divider.
 * Order matters throughout, since later siblings are drawn over earlier ones. BuildRouteMenuCover
 * stands apart and makes the black cover used for scene changes.
 */
#include "Scripts/UI/Route/RouteMenuLayout.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Input/SwipeGesture.h"
#include "Scripts/Data/IAPDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/Vector2Variable.h"
#include "Scripts/Loading/SceneTransition.h"
#include "Scripts/UI/Route/BottomBar.h"
#include "Scripts/UI/Route/BottomBarItem.h"
#include "Scripts/UI/Route/IAPShopScreen.h"
#include "Scripts/UI/Route/LevelBlockMenuScreenUI.h"
#include "Scripts/UI/Route/LuckyWheelLayout.h"
#include "Scripts/UI/Route/MenuScreen.h"
#include "Scripts/UI/Route/RouteLayoutParts.h"
#include "Scripts/UI/Route/SwipingScreen.h"
#include "Scripts/UI/Route/SwitchRouteButton.h"
#include "Scripts/UI/Route/TopBar.h"
#include "Scripts/UI/Widgets/CoinContainerUI.h"
#include "Scripts/UI/Widgets/SafeArea.h"
#include "Scripts/UI/Widgets/WendrelButton.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Rects.h"
#include "Theme/Shapes.h"
#include "Theme/Size.h"

namespace {
using namespace Theme::Metrics;
using namespace RouteLayout;
using GameEnum::ScreenRoute;
using Theme::Label;
using Theme::Palette;
using Theme::Place;

// The top bar: a band across the top with the coins and the settings button, the divider along its foot.
constexpr float kTopBarHeight = 250;
constexpr float kBandReach = 300;  // how far the band runs up past the screen's top, behind any notch
constexpr float kBandRadius = 70;
constexpr float kSettingsSide = 140;
// Measured from the top right corner to the button's centre: 40 units of margin plus half the
// side, so x is -110.
constexpr Vec2 kSettingsCentre{-40 - kSettingsSide * 0.5f, -122};
constexpr Vec2 kCoinsCentre{60, -122};
constexpr float kPlusSide = 112;
constexpr float kDividerHeight = 12;
// The feature buttons down the sides, their names under them.
constexpr float kFeatureSide = 190;
constexpr float kColumnX = 165;
constexpr float kFirstRowY = -440;
constexpr float kRowStep = 300;
constexpr Vec2 kCaption{300, 62};
// The bottom bar: the dark strip, the raised tab that marks the page in view, the three tabs.
constexpr float kBottomBarHeight = 250;
constexpr float kStripHeight = 200;
// How far the strip and the raised tab run down past the bar's lower edge, so that no gap shows
// beneath them when the safe area lifts the bar.
constexpr float kFoot = 90;
constexpr float kTabRadius = 70;
// Space left on each side between the raised tab and the edges of its slot.
constexpr float kTabInset = 14;
constexpr float kGlowSide = 190;
constexpr float kTabIcon = 150;
constexpr Vec2 kTabLabel{320, 60};
// Play over the bottom bar, the level's blocks standing on it.
constexpr Vec2 kPlay{600, 210};
constexpr float kPlayY = 420;
constexpr float kPlayLabelSize = 96;
constexpr float kPlayCaptionSize = 50;
constexpr float kCurrentBlock = 236;
constexpr float kAheadBlock = 180;
constexpr float kBlockGap = 84;
constexpr int kHomeBlocks = 4;
// The pages' headings, under the top bar.
constexpr float kHeadingY = -330;
constexpr Vec2 kHeading{900, 130};
// The road page: seven blocks winding up from the bottom bar to a trophy.
constexpr int kRoadBlocks = 6;
constexpr float kRoadBlock = 156;
constexpr float kRoadStep = 168;
// Sideways reach of the road's bends from the page's centre line.
constexpr float kRoadSwing = 210;
constexpr float kRoadFootY = 420;
constexpr float kGroove = 40;
// The shop page: a card for each package.
constexpr Vec2 kCard{960, 300};
constexpr float kCardGap = 40;
constexpr float kCardTopY = -610;
constexpr float kCardRadius = 48;
constexpr Vec2 kPrice{270, 140};

// Joins an owner and a field into a reference name: "RoadScreen" and "heading" give
// "RoadScreen/heading".
std::string Ref(std::string_view owner, std::string_view field) { return fmt::format("{}/{}", owner, field); }

// Pages, their offsets on the strip and the tab slots all derive from this one width, so the pages
// and the tabs stay in step.
float PageWidth() { return SharedAssets::ReferenceCanvasSize().value.x; }

/// A button that punches when pressed and makes no sound of its own: the older menu clicks through its pool.
Button& Quiet(Button& button) {
    button.node().Add<WendrelButton>().isPlaySound = false;
    return button;
}

/// A round feature button on the backdrop with its name under it.
Button& FeatureButton(Node& parent, std::string_view icon, std::string_view captionKey, Vec2 anchor, Vec2 centre,
                      std::string refName) {
    UIRect& slot = Place(parent, std::string(icon), anchor, centre, Vec2(kFeatureSide));
    Button& button = Theme::MakeIconButton(slot.node(), icon, ButtonStyle::Round, refName);
    Theme::SetButtonSize(button, Vec2(kFeatureSide));
    // Anchored to the button's lower edge: the centre lies 62 / 2 + 4 = 35 below it, which leaves
    // 4 units between button and caption.
    UIRect& caption = Place(slot.node(), "Caption", {0.5f, 0}, {0, -kCaption.y * 0.5f - 4}, kCaption);
    TranslatedLabel(caption.node(), TextStyle::Label, captionKey, refName + ".Caption");
    return Quiet(button);
}

/// A lit tile behind the current level's block: soft rings of white.
void Glow(Node& parent, float side) {
    constexpr int kRings = 4;
    constexpr float kReach = 60;
    for (int ring = 0; ring < kRings; ++ring) {
        // Runs from the widest ring to the narrowest: 60, 45, 30, then 15. Each ring is only a
        // tenth opaque, so the light builds up towards the block, where all four overlap. The 0.3
        // matches the corner share that BuildLevelBlock uses, which keeps the rings parallel to
        // the block's corners.
        const float reach = kReach * float(kRings - ring) / float(kRings);
        Theme::RoundedLayer(parent, fmt::format("Glow {}", ring), side * 0.3f + reach, Palette::kWhite, Vec4(-reach))
            .SetAlpha(0.1f);
    }
}

/// A groove from `from` to `to` (centres in `parent`'s space) behind the blocks of a path.
void Groove(Node& parent, Vec2 from, Vec2 to) {
    const Vec2 step = to - from;
    // Anchored at the bottom centre like the blocks, so block centres can be passed in unchanged.
    // The groove is made upright, as long as the distance between the two, and then turned.
    UIRect& rect = Place(parent, "Groove", {0.5f, 0}, (from + to) * 0.5f, {kGroove, glm::length(step)});
    // The angle is measured from the vertical, hence x before y, and negated because positive
    // turns run anticlockwise. A step of {210, 168} on the road gives a groove about 269 long
    // turned by about -51 degrees.
    rect.node().SetLocalEuler({0, 0, -std::atan2(step.x, step.y) * 180 / std::numbers::pi_v<float>});
    Theme::RoundedLayer(rect.node(), "Rim", kGroove * 0.5f + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(rect.node(), "Groove", kGroove * 0.5f, Palette::kGroove, Palette::kPanelShade);
}

// Pages -------------------------------------------------------------------------------------------------------------

template <class Screen>
Node& BuildPage(Node& strip, const char* name, ScreenRoute route, float slot) {
    // Makes one page of fixed width and full height, centred `slot` units from the strip's middle.
    // It returns the content node for the builders to fill, not the page; the screen component
    // sits on that node's parent.
    UIRect& page = UIRect::Create(strip, name);
    page.SetAnchors({0.5f, 0}, {0.5f, 1});
    page.SetSizeDelta({PageWidth(), 0});
    page.SetAnchoredPosition({slot, 0});
    auto& screen = page.node().Add<Screen>();
    screen.container = &page;
    screen.route = route;
    screen.isRouteActiveFromStart = true;
    UIRect& content = UIRect::Create(page.node(), "Content");
    content.Stretch();
    screen.content = &content;
    return content.node();
}

// `owner` serves only the reference name; the text comes from the translation `key`.
void Heading(Node& page, std::string_view key, std::string_view owner) {
    UIRect& rect = Place(page, "Heading", {0.5f, 1}, {0, kHeadingY}, kHeading);
    TranslatedLabel(rect.node(), TextStyle::Heading, key, Ref(owner, "heading"));
}

/// The start button: a face for the level's tier with PLAY over the level's caption.
void BuildPlay(Node& menu, MenuScreen& screen) {
    UIRect& play = Place(menu, "startGameButton", {0.5f, 0}, {0, kPlayY}, kPlay);
    Image& face = RaisedFace(play.node(), kPlay.y, kPlay.y * 0.5f, TierFaces()[0]);
    // Relies on RaisedFace having made a child named "Rim"; the result is used unchecked, so
    // renaming that layer breaks this line. As the outermost layer, the rim makes the button's
    // whole outline pressable.
    Image& rim = *play.node().Find("Rim")->Get<Image>();
    rim.raycastTarget = true;
    screen.startGameButtonImage = &face;

    UIRect& labelRect = UIRect::Create(face.node(), "Label");
    // The insets run left, bottom, right, top, as the caption's below do: the large label keeps
    // clear of the lower 36 percent, and the caption of the upper 60.
    labelRect.Stretch({60, kPlay.y * 0.36f, 60, 8});
    Text& label = Label(labelRect.node(), TextStyle::Button, "MenuScreen/startGameButtonText");
    label.SetFontSize(kPlayLabelSize);
    labelRect.node().Add<LocalizedText>().SetKey("MainMenu.Play");
    screen.startGameButtonText = &label;

    UIRect& captionRect = UIRect::Create(face.node(), "Level");
    captionRect.Stretch({60, 16, 60, kPlay.y * 0.6f});
    LocalizedText& level =
        TranslatedLabel(captionRect.node(), TextStyle::Label, "Route.Level", "MenuScreen/localizedLevelText");
    captionRect.node().Get<Text>()->SetFontSize(kPlayCaptionSize);
    screen.localizedLevelText = &level;

    auto& button = play.node().Add<Button>();
    button.targetGraphic = &rim;
    // Only the face sinks. The label and the caption are its children and go down with it, while
    // the rim and the lip stay in place.
    button.sinkTarget = face.node();
    button.pressedOffset = {0, -kButtonSink};
    button.refName = "MenuScreen/startGameButton";
    screen.startGameButton = &Quiet(button);
}

/// The current level and the next ones, climbing from Play, the grooves between them behind.
void BuildHomeBlocks(Node& menu) {
    std::vector<Vec2> centres;
    // Starts one gap above Play's top edge: 420 + 105 + 84 = 609. The first block is then centred
    // at 609 + 118 = 727 and the next at 929 + 90 = 1019.
    float y = kPlayY + kPlay.y * 0.5f + kBlockGap;
    for (int i = 0; i < kHomeBlocks; ++i) {
        const float side = i == 0 ? kCurrentBlock : kAheadBlock;
        centres.push_back({0, y + side * 0.5f});
        y += side + kBlockGap;
    }
    // All grooves are made before any block. They run from centre to centre, and the blocks drawn
    // over them hide their ends.
    for (size_t i = 1; i < centres.size(); ++i) Groove(menu, centres[i - 1], centres[i]);
    for (int i = 0; i < kHomeBlocks; ++i) {
        const float side = i == 0 ? kCurrentBlock : kAheadBlock;
        UIRect& slot = Place(menu, fmt::format("Block {}", i), {0.5f, 0}, centres[size_t(i)], Vec2(side));
        if (i == 0) Glow(slot.node(), side);
        // On the home page index and ordinal are the same, 0 to 3; the road page continues the
        // ordinals from there.
        BuildLevelBlock(slot.node(), i, i, side);
    }
}

/// The remove-ads offer, a picture alone so that it fades as one; it goes when adverts are removed.
void BuildRemoveAdsOffer(Node& menu, MenuScreen& screen) {
    // Mirrors the left column: the same distance from the right edge, level with the wheel button.
    UIRect& offer = Place(menu, "openRemoveAdPopupButton", {1, 1}, {-kColumnX, kFirstRowY}, Vec2(kFeatureSide));
    auto& picture = offer.node().Add<Theme::IconImage>();
    picture.SetIcon("ad");
    picture.raycastTarget = true;
    auto& button = offer.node().Add<Button>();
    button.targetGraphic = &picture;
    button.refName = "MenuScreen/openRemoveAdPopupButton";
    Quiet(button);
    UIRect& caption = Place(offer.node(), "Caption", {0.5f, 0}, {0, -kCaption.y * 0.5f - 4}, kCaption);
    TranslatedLabel(caption.node(), TextStyle::Label, "MainMenu.NoAds", "MenuScreen/openRemoveAdPopupButton.Caption");
    screen.openRemoveAdPopupButton = &button;
    screen.openRemoveAdPopupButtonRT = &offer;
    screen.openRemoveAdPopupButtonImage = &picture;
}

MenuScreen& BuildHomePage(Node& page, std::string gameScene, std::string menuScene) {
    UIRect& rect = UIRect::Create(page, "MenuScreen");
    rect.Stretch();
    // Made before its parts, so that it hears the level caption's first translation.
    auto& screen = rect.node().Add<MenuScreen>();
    // The scene names are moved in, so the parameters must not be read after this point.
    screen.gameSceneName = std::move(gameScene);
    screen.menuSceneName = std::move(menuScene);
    screen.startButtonSprites = TierFaces();
    screen.textMaterials = TierTextLooks();
    Node& menu = rect.node();
    BuildHomeBlocks(menu);
    BuildPlay(menu, screen);
    screen.luckyWheelButton =
        &FeatureButton(menu, "wheel", "MainMenu.Spin", {0, 1}, {kColumnX, kFirstRowY}, "MenuScreen/luckyWheelButton");
    // One row step below the wheel button: -440 - 300 = -740.
    screen.weeklyTaskButton = &FeatureButton(menu, "check", "Route.Tasks", {0, 1}, {kColumnX, kFirstRowY - kRowStep},
                                             "MenuScreen/weeklyTaskButton");
    BuildRemoveAdsOffer(menu, screen);
    // Must follow the builders above, since each handle is dereferenced without a check. These
    // four buttons were made silent by Quiet, so the click that the screen plays is the one sound
    // of a press. The lambda's `screen` refers to the component itself, which outlives this
    // function.
    for (Button* button : {screen.startGameButton.Get(), screen.luckyWheelButton.Get(), screen.weeklyTaskButton.Get(),
                           screen.openRemoveAdPopupButton.Get()})
        button->onClick.AddListener(screen, [&screen] { screen.PlayClickSound(); });
    return screen;
}

/// The levels ahead, winding up the page to a trophy, the grooves between them behind.
void BuildRoadPage(Node& page, int& ordinal) {
    Heading(page, "Route.RoadTitle", "RoadScreen");
    std::vector<Vec2> centres;
    // Quarter turns of the sine swing x through 0, 210, 0, -210 and back, while y climbs from 498
    // by 168 a step. The loop runs one past the blocks, so the last of the seven centres is the
    // trophy's, at y 1506.
    for (int i = 0; i <= kRoadBlocks; ++i)
        centres.push_back({kRoadSwing * std::sin(float(i) * std::numbers::pi_v<float> * 0.5f),
                           kRoadFootY + kRoadBlock * 0.5f + float(i) * kRoadStep});
    // The sine there is zero only to within rounding, so the value is set exactly.
    centres.back().x = 0;  // the trophy, on the path's last bend
    // The last groove leads from the sixth block to the trophy, whose centre is already in the
    // list.
    for (size_t i = 1; i < centres.size(); ++i) Groove(page, centres[i - 1], centres[i]);
    for (int i = 0; i < kRoadBlocks; ++i) {
        UIRect& slot = Place(page, fmt::format("Block {}", i), {0.5f, 0}, centres[size_t(i)], Vec2(kRoadBlock));
        BuildLevelBlock(slot.node(), i, ordinal++, kRoadBlock);
    }
    UIRect& trophy = Place(page, "Trophy", {0.5f, 0}, centres.back(), Vec2(Theme::Units(Size::Large)));
    auto& icon = trophy.node().Add<Theme::IconImage>();
    icon.SetIcon("trophy");
    icon.raycastTarget = false;
}

/// A package card: its coins, its boosters, a no-ads tag, and the price, which opens the shop to buy it.
void BuildPackageCard(Node& parent, const IAPPackageData& package, int index, float y) {
    const std::string owner = fmt::format("SwitchRouteButton[{}]", index);
    UIRect& card = Place(parent, fmt::format("Package {}", index), {0.5f, 1}, {0, y}, kCard);
    Theme::RoundedLayer(card.node(), "Rim", kCardRadius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::RoundedLayer(card.node(), "Base", kCardRadius, Palette::kPanelShade);
    Theme::GradientLayer(card.node(), "Face", kCardRadius, Palette::kPanelLight, Palette::kPanel, {0, 14, 0, 0});

    UIRect& coin = Place(card.node(), "Coin", {0, 0.5f}, {130, 40}, Vec2(Theme::Units(Size::Large)));
    auto& coinIcon = coin.node().Add<Theme::IconImage>();
    coinIcon.SetIcon("coin");
    UIRect& amount = Place(card.node(), "Amount", {0, 0.5f}, {130, -92}, {250, 80});
    Text& amountText = Label(amount.node(), TextStyle::Reward, Ref(owner, "text"));
    amountText.SetText(fmt::format("{}", package.CoinQuantity()));

    // Paired with `icons` by position, so a change of order in one array needs the same change in
    // the other.
    const int boosters[] = {package.AddHoleBoosterQuantity(), package.BreakObjectBoosterQuantity(),
                            package.ClearHolesBoosterQuantity()};
    const char* icons[] = {"snowflake", "hammer", "magnet"};
    for (int b = 0; b < 3; ++b) {
        // The three slots stand 130 apart, at x -150, -20 and 110 from the card's centre.
        UIRect& slot = Place(card.node(), icons[b], {0.5f, 0.5f}, {-150 + float(b) * 130, 30}, Vec2(110));
        auto& picture = slot.node().Add<Theme::IconImage>();
        picture.SetIcon(icons[b]);
        picture.raycastTarget = false;
        UIRect& count = Place(slot.node(), "Count", {0.5f, 0}, {0, -34}, {130, 60});
        Label(count.node(), TextStyle::Counter, "").SetText(fmt::format("x{}", boosters[b]));
    }
    if (package.IsRemoveAd()) {
        // Shares the price button's column and width. The price reaches down to -70 and the tag
        // begins at -74, so the two do not touch.
        UIRect& tag = Place(card.node(), "No Ads", {1, 0.5f}, {-kPrice.x * 0.5f - 40, -104}, {kPrice.x, 60});
        Theme::RoundedLayer(tag.node(), "Back", 33, Palette::kPill);
        TranslatedLabel(tag.node(), TextStyle::Counter, "MainMenu.NoAds", "");
    }

    Button& price = Theme::MakeButton(card.node(), "", ButtonStyle::Primary, Ref(owner, "button"));
    Theme::SetButtonSize(price, kPrice);
    UIRect& priceRect = *price.Get<UIRect>();
    priceRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    // Centred 175 in from the card's right edge: half the price's width plus a margin of 40.
    priceRect.SetAnchoredPosition({-kPrice.x * 0.5f - 40, 0});
    if (Text* label = Theme::LabelOf(price)) label->SetText(package.OfflinePriceText());
    price.node().Add<WendrelButton>();
    // Pressed, the card's coin rises and its amount reddens while the shop stands open to buy it.
    auto& route = card.node().Add<SwitchRouteButton>();
    route.button = &price;
    route.iconRT = &coin;
    route.icon = &coinIcon;
    route.text = &amountText;
    route.route = ScreenRoute::IAPShopPopup;
}

void BuildShopPage(Node& page) {
    Heading(page, "GameMenu.Shop", "IAPShopScreen");
    // The page shows the bundles; coins alone and the bare no-ads offer are sold in the shop popup it opens.
    float y = kCardTopY;
    int index = 0;
    for (const IAPPackageData& package : SharedAssets::IAPData().productsData) {
        // A package with no boosters at all is skipped before `index` and `y` move on, so the
        // cards stay numbered without holes and stacked without gaps: tops at -610, -950, -1290
        // and so on.
        if (package.AddHoleBoosterQuantity() + package.BreakObjectBoosterQuantity() +
                package.ClearHolesBoosterQuantity() ==
            0)
            continue;
        BuildPackageCard(page, package, index++, y);
        y -= kCard.y + kCardGap;
    }
}

// Bars --------------------------------------------------------------------------------------------------------------

/// The coin counter: a pill with a plus that asks for the shop.
void BuildCoins(Node& bar) {
    UIRect& rect = Place(bar, "CoinContainerUI", {0.5f, 1}, kCoinsCentre, kPill);
    // The counter added below is given the pill's own rectangle, icon and text, so the pill has to
    // be made first.
    auto& pill = Theme::MakeCurrencyPill(rect.node(), "coin", "CoinContainerUI/coinText");
    auto& counter = rect.node().Add<CoinContainerUI>();
    counter.container = pill.node().Get<UIRect>();
    counter.iconRT = pill.icon->node().Get<UIRect>();
    counter.coinText = pill.text;
    Button& plus = Theme::MakeIconButton(rect.node(), "plus", ButtonStyle::Primary, "CoinContainerUI/addButton");
    Theme::SetButtonSize(plus, Vec2(kPlusSide));
    UIRect& plusRect = *plus.Get<UIRect>();
    plusRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    // Pushed outwards by 39.2 units, so the plus overhangs the pill's right end and overlaps it by
    // only 16.8.
    plusRect.SetAnchoredPosition({kPlusSide * 0.35f, 0});
    plus.node().Add<WendrelButton>();
    counter.addButton = &plus;
}

// Hung from the safe area's top edge by its pivot. It takes the menu as well, because the divider
// is drawn here but belongs to MenuScreen's fields.
void BuildTopBar(Node& safe, MenuScreen& menu) {
    UIRect& bar = UIRect::Create(safe, "TopBar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, kTopBarHeight});
    auto& topBar = bar.node().Add<TopBar>();
    topBar.backgroundSprites = DifficultyBands();

    UIRect& band = UIRect::Create(bar.node(), "Band");
    // A negative top inset stretches the band 300 units above the bar, and the small negative side
    // insets push the rim's sides outwards.
    band.Stretch({-kRim, 0, -kRim, -kBandReach});
    // The height passed has to include that extra reach, or the gloss would be laid out for a
    // shorter band. The first difficulty's look is only the starting one; the bar holds all three.
    topBar.background = &RaisedFace(band.node(), kTopBarHeight + kBandReach, kBandRadius, DifficultyBands()[0]);

    UIRect& divider =
        Place(bar.node(), "topBarDivider", {0.5f, 0}, {0, -kDividerHeight}, {PageWidth(), kDividerHeight});
    Image& line = Theme::RoundedLayer(divider.node(), "Line", kDividerHeight * 0.5f, Palette::kAmber);
    menu.topBarDivider = &line;

    BuildCoins(bar.node());
    Button& settings =
        Theme::MakeIconButton(bar.node(), "settings", ButtonStyle::Round, "TopBar/openSettingPopupButton");
    Theme::SetButtonSize(settings, Vec2(kSettingsSide));
    UIRect& settingsRect = *settings.Get<UIRect>();
    settingsRect.SetAnchors({1, 1}, {1, 1});
    settingsRect.SetAnchoredPosition(kSettingsCentre);
    settings.node().Add<WendrelButton>();
    topBar.openSettingPopupButton = &settings;
}

// One entry of the bottom bar: the picture, the translation key of its name and the route it
// selects.
struct Tab {
    const char* icon;
    const char* labelKey;
    ScreenRoute route;
};
// Runs left to right in the order of the pages on the strip: shop at minus one width, home at
// zero, road at plus one.
constexpr Tab kTabs[] = {{"shop", "GameMenu.Shop", ScreenRoute::IAPShop},
                         {"home", "GameMenu.Home", ScreenRoute::Screen1},
                         {"trophy", "Route.Road", ScreenRoute::Screen2}};

void BuildTab(Node& tabs, const Tab& tab, int index, float slot) {
    const std::string owner = fmt::format("BottomBarItem[{}]", index);
    // Taking 1 from the index centres exactly three tabs. On a page 1080 wide the slot is 360 and
    // the centres are -360, 0 and 360.
    UIRect& rect =
        Place(tabs, owner, {0.5f, 0}, {slot * float(index - 1), kBottomBarHeight * 0.5f}, {slot, kBottomBarHeight});
    auto& item = rect.node().Add<BottomBarItem>();
    item.container = &rect;
    item.route = tab.route;

    UIRect& glow = Place(rect.node(), "activeState", {0.5f, 0.5f}, {0, 30}, Vec2(kGlowSide));
    Image& light = Theme::RoundedLayer(glow.node(), "Light", kGlowSide * 0.5f, Palette::kPanelLight);
    item.activeState = &light;
    UIRect& icon = Place(rect.node(), "iconRT", {0.5f, 0.5f}, {0, 30}, Vec2(kTabIcon));
    auto& picture = icon.node().Add<Theme::IconImage>();
    picture.SetIcon(tab.icon);
    picture.raycastTarget = false;
    item.iconRT = &icon;
    UIRect& label = Place(rect.node(), "textRT", {0.5f, 0}, {0, kTabLabel.y * 0.5f + 12}, kTabLabel);
    TranslatedLabel(label.node(), TextStyle::Label, tab.labelKey, Ref(owner, "text"));
    item.textRT = &label;

    auto& hit = rect.node().Add<Image>();
    // Fully transparent, it gives the button a target as large as the whole slot without covering
    // the marker or the icon.
    hit.color = Vec4(0);
    auto& button = rect.node().Add<Button>();
    button.targetGraphic = &hit;
    // The target graphic is invisible, so a press is not shown by tinting it.
    button.tint = false;
    button.refName = Ref(owner, "selectButton");
    item.selectButton = &button;
}

void BuildBottomBar(Node& safe) {
    UIRect& bar = UIRect::Create(safe, "BottomBar");
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetSizeDelta({0, kBottomBarHeight});
    auto& bottomBar = bar.node().Add<BottomBar>();
    // Taken from the tab table, as is the pager's count, so the two agree. A new tab also needs
    // its own page, and BuildTab's centring has to change with it.
    bottomBar.screenNumber = int(std::size(kTabs));

    // The top inset of 50 leaves the strip 200 tall inside the 250 of the bar, so the raised tab
    // stands out above it; the foot adds 90 below.
    Image& strip = Theme::GradientLayer(bar.node(), "Strip", 0, Palette::kGroove, Palette::kInk,
                                        {-kRim, -kFoot, -kRim, kBottomBarHeight - kStripHeight});
    strip.raycastTarget = true;  // a tap between the tabs lands on the bar, not on the page behind it
    Theme::RoundedLayer(strip.node(), "Edge", 0, Palette::kPanelDeep, {0, kStripHeight + kFoot - 8, 0, 0});

    const float slot = PageWidth() / float(std::size(kTabs));
    UIRect& tabs = UIRect::Create(bar.node(), "Tabs");
    tabs.Stretch();
    // Made before the tabs, so that their icons and names are drawn over it. It spans from 90
    // below the bar to the bar's top: centre 80, height 340.
    UIRect& marker = Place(tabs.node(), "highlight", {0.5f, 0}, {0, (kBottomBarHeight - kFoot) * 0.5f},
                           {slot - 2 * kTabInset, kBottomBarHeight + kFoot});
    Theme::RoundedLayer(marker.node(), "Rim", kTabRadius + kRim, Palette::kInk, Vec4(-kRim));
    Theme::GradientLayer(marker.node(), "Face", kTabRadius, Palette::kPanelLight, Palette::kPanel);
    bottomBar.highlight = &marker;
    for (int i = 0; i < int(std::size(kTabs)); ++i) BuildTab(tabs.node(), kTabs[i], i, slot);
}
}  // namespace

// Builds one level block filling `parent`. `index` goes to the block component, while `ordinal`
// serves only to keep reference names distinct: the road's first block has index 0 but is named
// with 4. `side` has to match the parent's size, because the corners, gloss, number and padlock
// are all scaled from it.
Node& BuildLevelBlock(Node& parent, int index, int ordinal, float side) {
    const std::string owner = fmt::format("LevelBlockMenuScreenUI[{}]", ordinal);
    UIRect& rect = UIRect::Create(parent, owner);
    rect.Stretch();
    auto& block = rect.node().Add<LevelBlockMenuScreenUI>();
    block.index = index;
    block.activeSprites = TierFaces();
    block.disabledSprite = LockedFace();
    block.textMaterials = TierTextLooks();
    // Every block starts in the locked look; the tier faces handed over above are there for the
    // component to switch to.
    Image& face = RaisedFace(rect.node(), side, side * 0.3f, LockedFace());
    block.block = &face;

    UIRect& number = UIRect::Create(face.node(), "Number");
    number.Stretch(Vec4(side * 0.1f));
    Text& text = Label(number.node(), TextStyle::Heading, Ref(owner, "levelText"));
    text.SetFontSize(side * 0.5f);
    // Keeps a level number of several digits on one line.
    text.SetWrap(false);
    block.levelText = &text;

    // The padlock hangs over the top right corner: its half width is 0.19 of the side and its
    // centre lies 0.08 inside, so 0.11 sticks out. It is a child of the block rather than of the
    // face, so it is drawn over the face.
    UIRect& lock = Place(rect.node(), "lockIcon", {1, 1}, {-side * 0.08f, -side * 0.08f}, Vec2(side * 0.38f));
    auto& padlock = lock.node().Add<Theme::IconImage>();
    padlock.SetIcon("lock");
    padlock.raycastTarget = false;
    block.lockIcon = &lock.node();
    return rect.node();
}

// Returns the MenuScreen of the home page; the canvas's nodes own everything made here.
MenuScreen& BuildRouteMenuLayout(UIRect& canvas, std::string gameScene, std::string menuScene) {
    Node& root = canvas.node();
    root.AddChild("SwipeGesture").Add<SwipeGesture>();

    UIRect& pagerRect = UIRect::Create(root, "SwipingScreen");
    pagerRect.Stretch();
    auto& pager = pagerRect.node().Add<SwipingScreen>();
    // The pages beside the one in view lie off the column; on a window wider than the column they would show.
    pagerRect.node().Add<RectMask>();
    UIRect& strip = UIRect::Create(pagerRect.node(), "Strip");
    strip.Stretch();
    pager.container = &strip;
    pager.screenNumber = int(std::size(kTabs));
    const float width = PageWidth();
    // The pages lie one width apart around the strip's middle, so home is in view at first and
    // moving the strip right by one width brings in the shop.
    Node& shop = BuildPage<IAPShopScreen>(strip.node(), "IAPShopScreen", ScreenRoute::IAPShop, -width);
    Node& home = BuildPage<UIScreen>(strip.node(), "HomeScreen", ScreenRoute::Screen1, 0);
    Node& road = BuildPage<UIScreen>(strip.node(), "RoadScreen", ScreenRoute::Screen2, width);
    // BuildPage returned the content node, so the screen component is reached through its parent,
    // the page.
    pager.iapShopScreen = shop.Parent()->Get<UIScreen>();
    pager.leaderboardScreen = road.Parent()->Get<UIScreen>();

    MenuScreen& menu = BuildHomePage(home, std::move(gameScene), std::move(menuScene));
    // Continues after the home page's four blocks, so the road's are named 4 to 9 and no reference
    // name occurs twice.
    int ordinal = kHomeBlocks;
    BuildRoadPage(road, ordinal);
    BuildShopPage(shop);

    // Only the two bars go inside the safe area; the pages and the wheel screen fill the canvas
    // itself.
    UIRect& safe = UIRect::Create(root, "SafeArea");
    safe.Stretch();
    safe.node().Add<Widgets::SafeArea>();
    BuildTopBar(safe.node(), menu);
    BuildBottomBar(safe.node());
    // Added to the root last, so the wheel screen is drawn over the pages and both bars.
    BuildLuckyWheelScreen(root);
    return menu;
}

// Makes the cover inactive on a child node, while the transition component sits on the parent,
// which stays active and can switch the cover on.
void BuildRouteMenuCover(UIRect& canvas) {
    UIRect& rect = UIRect::Create(canvas.node(), "MenuBlackScreen");
    rect.Stretch();
    auto& transition = rect.node().Add<SimpleSceneTransition>();
    UIRect& cover = UIRect::Create(rect.node(), "Black");
    // Reaches 4000 units past the canvas on every side, so no edge shows on a window much larger
    // than the canvas.
    cover.Stretch(Vec4(-4000));
    auto& black = cover.node().Add<Image>();
    black.color = Palette::kInk;
    black.raycastTarget = true;  // nothing under it can be pressed while it hides the menu
    cover.node().SetActive(false);
    transition.blackBackground = &black;
}
