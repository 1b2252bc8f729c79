#include "Features/Shop/ShopLayout.h"

#include "Features/Shop/ShopItemLayout.h"
#include "Features/Shop/ShopView.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Shapes.h"

namespace {
using namespace Theme::Metrics;
using Theme::Palette;
constexpr const char* kOwner = "Shop";
// The content column starts under the currency bar, which the shop shows over itself.
constexpr float kTopRoom = 250;
constexpr float kBottomRoom = 40;
constexpr float kColumnWidth = 1000;
constexpr float kSectionSpacing = 30;
// The back button, in the top corner under the bar.
constexpr float kBackSide = 132;
constexpr Vec2 kBackCentre{-40 - kBackSide * 0.5f, -kTopRoom - kBackSide * 0.5f};
constexpr float kTitleHeight = 150;
// Room below the list's last offer, so that it scrolls clear of the game menu's bottom bar.
constexpr float kListEndRoom = 260;

void AddColumnGroup(Node& node, float spacing) {
    auto& group = node.Add<VerticalLayoutGroup>();
    group.spacing = spacing;
    group.childAlignment = TextAnchor::UpperCenter;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;
}

/// The title line: the shop's picture beside its name.
void BuildTitle(Theme::Box& column) {
    Theme::Box title = column.Row(kRowSpacing);
    title.node().Add<LayoutElement>().SetPreferredHeight(kTitleHeight);
    title.Icon("shop", Size::Large);
    title.Text(TextStyle::Heading, "Shop.Title");
}

/// The card of what the player holds: coins, and lives with the time to the next one.
void BuildCounters(Theme::Box& column, ShopViewRefs& refs) {
    Theme::Box card = column.Card();
    Theme::Box row = card.Row(kRowSpacing * 2);
    row.node().Get<HorizontalLayoutGroup>()->childAlignment = TextAnchor::UpperCenter;  // the counters level
    Theme::Box coins = Theme::Box::Column(row.node(), row.Owner(), 10);
    coins.Text(TextStyle::Label, "Shop.Coins");
    refs.coinsText = coins.Pill("coin", "coinsText")->text;
    Theme::Box lives = Theme::Box::Column(row.node(), row.Owner(), 10);
    lives.Text(TextStyle::Label, "Shop.Lives");
    refs.livesText = lives.Pill("heart", "livesText")->text;
    Theme::Box timer = lives.Row(12);
    timer.Icon("clock", Size::Small);
    refs.livesReplenishTimeText = timer.Text(TextStyle::Counter, {}, "livesReplenishTimeText");
}

/// The offers' places, in a list that the finger scrolls: the gold pass, the remove-ads offers and the market's
/// items from the shop's table. The list's end clears the game menu's bottom bar.
void BuildOffers(Theme::Box& column, ShopViewRefs& refs) {
    UIRect& viewport = UIRect::Create(column.node(), "Offers");
    auto& element = viewport.node().Add<LayoutElement>();
    element.flexibleHeight = 1;
    element.SetPreferredHeight(0);
    viewport.node().Add<RectMask>();
    viewport.node().Add<Image>().color = Vec4(0);  // the finger drags anywhere on the list
    Theme::Box list = Theme::Box::Column(viewport.node(), kOwner, kSectionSpacing);
    UIRect& content = *list.node().Get<UIRect>();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    content.node().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    if (auto* group = content.node().Get<VerticalLayoutGroup>()) group->padding.bottom = kListEndRoom;
    auto& scroll = viewport.node().Add<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;

    Text* heading = list.Text(TextStyle::Heading, "Shop.GoldPass", "goldenPassHeading");
    refs.goldenPassHeading = &heading->node();
    refs.goldenPassContainer = &Theme::Box::Column(list.node(), kOwner, kSectionSpacing).node();
    refs.goldenPassContainer->SetName("GoldenPass");
    refs.removeAdsOffersContainer = &Theme::Box::Column(list.node(), kOwner, kSectionSpacing).node();
    refs.removeAdsOffersContainer->SetName("RemoveAdsOffers");
    Node& market = Theme::Box::Column(list.node(), kOwner, kSectionSpacing).node();
    market.SetName("Market");
    refs.marketItemsContainer = &market;
    const auto& items = ShopItemTable::Shipped().items;
    for (size_t index = 0; index < items.size(); ++index) {
        const ShopItemRow& row = items[index];
        Node* place = row.section == ShopSection::Market      ? refs.marketItemsContainer.Get()
                      : row.section == ShopSection::RemoveAds ? refs.removeAdsOffersContainer.Get()
                      : row.section == ShopSection::GoldPass  ? refs.goldenPassContainer.Get()
                                                              : nullptr;
        if (!place) continue;  // the revive view's offers
        Theme::Box box(*place, kOwner);
        BuildShopItemCard(box, row, int(index));
    }
}
}  // namespace

ShopView& BuildShopLayout(Node& root) {
    root.SetName(kOwner);
    auto* rootRect = root.Get<UIRect>();
    if (!rootRect) rootRect = &root.Add<UIRect>();
    rootRect->Stretch();
    auto& refs = root.Add<ShopViewRefs>();
    // The backdrop takes the taps that miss the shop, so nothing behind it is pressed.
    Theme::GradientLayer(root, "Backdrop", 0, Palette::kBackdropTop, Palette::kBackdropBottom).raycastTarget = true;

    UIRect& content = UIRect::Create(root, "Content");
    content.SetAnchors({0.5f, 0}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({kColumnWidth, -(kTopRoom + kBottomRoom)});
    content.SetAnchoredPosition({0, -kTopRoom});
    AddColumnGroup(content.node(), kSectionSpacing);
    Theme::Box column(content.node(), kOwner);
    BuildTitle(column);
    BuildCounters(column, refs);
    BuildOffers(column, refs);

    Theme::Box corner(root, kOwner);
    root.Add<InAppController>();
    refs.BackBtn = corner.IconButton("close", ButtonStyle::Close, "BackBtn");
    UIRect& back = *refs.BackBtn->node().Get<UIRect>();
    back.SetAnchors({1, 1}, {1, 1});
    back.SetAnchoredPosition(kBackCentre);
    return root.Add<ShopView>();
}

void RegisterShopView() {
    Catalogue::Register(kOwner, [](Node& root) { BuildShopLayout(root); });
}
