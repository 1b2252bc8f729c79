#include "Scripts/UI/Route/Shop/IAPShopLayout.h"

#include <fmt/format.h>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Data/IAPDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/Route/RoutePopupLayout.h"
#include "Scripts/UI/Route/Shop/IAPCoinItemUI.h"
#include "Scripts/UI/Route/Shop/IAPPackageGrant.h"
#include "Scripts/UI/Route/Shop/IAPPackageUI.h"
#include "Scripts/UI/Route/Shop/IAPShopPopup.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"

namespace {
using namespace Theme::Metrics;
/// A card's buy button, sized so that the card's words keep their room.
constexpr Vec2 kBuyButton{250, 120};
/// The window onto the list: as wide as the popup's body leaves room for, and short enough that the popup stays
/// clear of the counters along the top.
constexpr Vec2 kListWindow{kPopupWidth - 2 * (kFrame + kBodyPadding), 1040};
constexpr float kListSpacing = 26;
/// A cross over the advert picture, towards its lower right, in shares of the picture's side.
constexpr float kStrikeShare = 0.5f;
constexpr Vec2 kStrikeAt{0.32f, -0.3f};
/// Each booster's picture, by booster index.
constexpr const char* kBoosterIcons[] = {"snowflake", "hammer", "magnet"};

/// One thing a package gives: a small picture and its amount.
Text* Chip(Theme::Box& chips, std::string_view icon) {
    Theme::Box chip = chips.Row(6);
    chip.Icon(icon, Size::Small);
    return chip.Text(TextStyle::Counter);
}

/// The buy button at the card's end, its label the price.
Button* BuyButton(Theme::Box& row) {
    Button* buy = row.Button({}, ButtonStyle::Primary, "buyButton");
    Theme::SetButtonSize(*buy, kBuyButton);
    return buy;
}

/// The words between the picture and the button, which take the card's spare width.
Theme::Box Words(Theme::Box& row) {
    Theme::Box words = Theme::Box::Column(row.node(), row.Owner(), 8);
    words.node().Add<LayoutElement>().flexibleWidth = 1;
    return words;
}

void StrikeOut(Node& picture, Size size) {
    const float side = Theme::Units(size);
    UIRect& rect = UIRect::Create(picture, "Strike");
    rect.SetSizeDelta(Vec2(side * kStrikeShare));
    rect.SetAnchoredPosition(kStrikeAt * side);
    auto& cross = rect.node().Add<Theme::IconImage>();
    cross.SetIcon("close");
    cross.raycastTarget = false;
}

bool CoinsOnly(const IAPPackageData& p) {
    return !p.IsRemoveAd() && p.AddHoleBoosterQuantity() == 0 && p.BreakObjectBoosterQuantity() == 0 &&
           p.ClearHolesBoosterQuantity() == 0;
}

/// The list, in a window that the finger drags and masks what lies outside it. Its origin is the window's top, so
/// the list's own height is where it stands scrolled to the top.
Theme::Box BuildList(Theme::Box& body, IAPShopPopup& popup) {
    UIRect& window = UIRect::Create(body.node(), "List");
    window.SetPivot({0.5f, 1});
    window.SetSizeDelta(kListWindow);
    window.node().Add<LayoutElement>().SetPreferredSize(kListWindow);
    window.node().Add<RectMask>();
    window.node().Add<Image>().color = Vec4(0);  // the finger drags anywhere on the list
    Theme::Box list = Theme::Box::Column(window.node(), body.Owner(), kListSpacing);
    UIRect& content = *list.node().Get<UIRect>();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    content.node().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    if (auto* group = list.node().Get<VerticalLayoutGroup>()) {
        group->childForceExpandWidth = true;
        group->padding.top = group->padding.bottom = 12;
    }
    auto& scroll = window.node().Add<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    popup.scrollRect = &scroll;
    popup.scrollContent = &content;
    return list;
}
}  // namespace

IAPPackageUI& BuildIAPPackageRow(Theme::Box& column, const IAPPackageData& data, const std::string& owner) {
    Theme::Box card = column.Card();
    Theme::Box row = Theme::Box(card.node(), owner).Row(kRowSpacing);
    auto& item = card.node().Add<IAPPackageUI>();
    item._packageData = data;
    item.isContainRemoveAd = data.IsRemoveAd();
    if (data.ProductId() == IAPPackageGrant::kRemoveAdsProductId) {
        StrikeOut(row.Icon("ad", Size::Large)->node(), Size::Large);
        Words(row).Text(TextStyle::Label, "RouteShop.RemoveAds");
    } else {
        row.Icon("chest", Size::Large);
        Theme::Box words = Words(row);
        Theme::Box coins = words.Row(10);
        item.coinQuantityText = Chip(coins, "coin");
        if (data.IsRemoveAd()) StrikeOut(coins.Icon("ad", Size::Small)->node(), Size::Small);
        Theme::Box boosters = words.Row(kRowSpacing);
        item.addHoleQuantityText = Chip(boosters, kBoosterIcons[0]);
        item.breakObjectQuantityText = Chip(boosters, kBoosterIcons[1]);
        item.clearHolesQuantityText = Chip(boosters, kBoosterIcons[2]);
    }
    item.buyButton = BuyButton(row);
    item.priceText = Theme::LabelOf(*item.buyButton);
    return item;
}

IAPCoinItemUI& BuildIAPCoinRow(Theme::Box& column, const IAPPackageData& data, const std::string& owner) {
    Theme::Box card = column.Card();
    Theme::Box row = Theme::Box(card.node(), owner).Row(kRowSpacing);
    auto& item = card.node().Add<IAPCoinItemUI>();
    item._packageData = data;
    row.Icon("coin", Size::Large);
    item.coinQuantityText = Words(row).Text(TextStyle::Heading);
    item.buyButton = BuyButton(row);
    item.priceText = Theme::LabelOf(*item.buyButton);
    return item;
}

IAPShopPopup& BuildIAPShopPopup(Node& holder) {
    auto& popup = MakeRoutePopup<IAPShopPopup>(holder, "IAPShopPopup", GameEnum::ScreenRoute::IAPShopPopup);
    popup.popupCanvasGroup = &popup.node().Add<CanvasGroup>();
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "Shop.Title");
    Theme::Box list = BuildList(layout.body, popup);

    int packages = 0, coins = 0;
    list.Text(TextStyle::Heading, "RouteShop.Packages");
    for (const IAPPackageData& data : SharedAssets::IAPData().ProductsData()) {
        if (CoinsOnly(data)) continue;
        IAPPackageUI& row = BuildIAPPackageRow(list, data, fmt::format("IAPPackageUI[{}]", packages++));
        if (!popup.firstPackRT) popup.firstPackRT = row.node().Get<UIRect>();
    }
    list.Text(TextStyle::Heading, "RouteShop.Coins");
    for (const IAPPackageData& data : SharedAssets::IAPData().ProductsData()) {
        if (!CoinsOnly(data)) continue;
        IAPCoinItemUI& row = BuildIAPCoinRow(list, data, fmt::format("IAPCoinItemUI[{}]", coins++));
        if (!popup.firstCoinPackRT) popup.firstCoinPackRT = row.node().Get<UIRect>();
    }
    return popup;
}
