/*
 * Builds the node trees of the market, bank and special-offer popups and registers each builder
 * under a name. Each builder adds a refs component to the root, fills it with the controls it
 * creates, and adds the view last, so the view finds complete refs on its own node. Market offers
 * share one card builder and are sorted into lists: those shown at once, the special ones, and the
 * extra ones that stay hidden until the more-offers button is pressed. Product data comes from one
 * item table, except for the special offers, which get none here.
 */
#include "Kit/Market/MarketLayout.h"

#include "Kit/Configurations/DataAssets.h"
#include "Kit/Market/MarketItemTable.h"
#include "Kit/Market/MarketView.h"
#include "Kit/Market/TimeBasedCoins.h"
#include "Kit/SpecialOffer/SpecialOfferViews.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Palette.h"
#include "Theme/Popup.h"

namespace Casual::Market {

namespace {
using namespace Theme::Metrics;
/// A card's buy button: smaller than a popup's, so the offer's words keep the card's width.
constexpr Vec2 kCardButton{280, 124};
// The list scrolls: three cards and a half in view let the popup, ribbon and all, keep below the currency bar on a
// 9:16 window.
constexpr float kListHeight = 1000;
// Room around the list's cards, so that the mask does not cut their rims.
constexpr float kListEndRoom = 10;
constexpr float kListWidth = kPopupWidth - 2 * (kFrame + kBodyPadding);

const MarketItemTable& Table() { return DataAssets::Get<MarketItemTable>("Data/MarketItems"); }

/// One offer's card: picture, title and amount, and the buy button whose label is the item's price text.
template <class Item>
Item& OfferCard(Theme::Box& list, const std::string& owner, std::string_view icon, std::string_view titleKey,
                std::string_view buttonKey, ButtonStyle style) {
    Theme::Box card = list.Card();
    Theme::Box row = Theme::Box(card.node(), owner).Row(kRowSpacing);
    row.Icon(icon, Size::Large);
    Theme::Box words = Theme::Box::Column(row.node(), owner, 8);
    // Takes the width that the picture and the button leave, so the words stretch and the button
    // sits at the card's end.
    words.node().Add<LayoutElement>().flexibleWidth = 1;
    words.Text(TextStyle::Label, titleKey, "title");
    Text* coins = words.Text(TextStyle::Reward, {}, "CoinsText");
    Button* buy = row.Button(buttonKey, style, "BuyButton");
    Theme::SetButtonSize(*buy, kCardButton);
    // The item sits on the card's own node, so switching the item's node off takes the whole card
    // out of view; the hidden extra offers and a bought remove-ads item rely on this.
    auto& item = card.node().Add<Item>();
    item.BuyButton = buy;
    item.PriceText = Theme::LabelOf(*buy);
    // Item types without a CoinsText field still compile; for them the text is built but the item
    // gets no hold of it.
    if constexpr (requires { item.CoinsText; }) item.CoinsText = coins;
    return item;
}

/// A column that stacks the offers and grows with them, inside a viewport that scrolls once more offers show.
Theme::Box OfferList(Theme::Box& body, MarketViewRefs& refs) {
    UIRect& viewport = UIRect::Create(body.node(), "Scroller");
    viewport.node().Add<LayoutElement>().SetPreferredSize({kListWidth, kListHeight});
    viewport.node().Add<RectMask>();
    viewport.node().Add<Image>().color = Vec4(0);  // the finger drags anywhere on the list
    Theme::Box list = Theme::Box::Column(viewport.node(), body.Owner(), kBodySpacing * 0.5f);
    UIRect& content = *list.node().Get<UIRect>();
    // Anchored and pivoted at the viewport's top edge: the width follows the viewport and added
    // height extends downwards, so the first card keeps its place when the extra ones appear.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // With both vertical anchors at the top, y is the height itself: 1000 to begin with, after
    // which the fitter sets it from the cards. The zero x keeps the width equal to the viewport's.
    content.SetSizeDelta({0, kListHeight});
    content.node().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    if (auto* group = content.node().Get<VerticalLayoutGroup>())
        group->padding = {kListEndRoom, kListEndRoom, kListEndRoom, kListEndRoom};
    auto& scroll = viewport.node().Add<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.vertical = false;  // until the further offers show
    refs.Scroller = &scroll;
    refs.LayoutRects.push_back(&content);
    return list;
}
}  // namespace

MarketView& BuildMarketLayout(Node& root) {
    root.SetName("Coins");
    auto popup = Theme::Popup(root, "Market.Title");
    auto& refs = root.Add<MarketViewRefs>();
    refs.CloseButton = popup.CloseButton("CloseButton");
    refs.Cash = popup.body.Pill("coin", "Cash")->text;
    Theme::Box list = OfferList(popup.body, refs);
    const MarketItemTable& table = Table();

    // Gets no ProductData here; MarketView::Show hands it the current offer's model each time the
    // market opens.
    auto& special = OfferCard<SpecialBundleInAppItemView>(list, "SpecialBundle", "gift", "Market.SpecialOffer",
                                                          "Market.Buy", ButtonStyle::Primary);
    // Goes into the same column as the coins text. The card builder returns only the item, so that
    // column is reached as the parent of the text.
    special.RemainingTimeText = Theme::Box(*special.CoinsText->node().Parent(), "SpecialBundle")
                                    .Text(TextStyle::Counter, {}, "RemainingTimeText");
    refs.SpecialItems.push_back(&special);

    auto& free = OfferCard<FreeCoinsInAppItemView>(list, "FreeCoins", "gift", "Market.FreeCoins", "Market.Claim",
                                                   ButtonStyle::Advert);
    free.ProductData = table.freeCoins;
    refs.Items.push_back(&free);

    // The coin packs keep plain pointers into this component, so it has to live as long as they
    // do; being on the root, it belongs to the same tree.
    auto& controller = root.Add<MarketController>();
    // Counts on through both pack loops to keep the owner names unique: with three packs in the
    // first, the extra ones start at CoinPack[3].
    int index = 0;
    for (const MarketItemData& pack : table.coinPacks) {
        auto& item = OfferCard<CoinsInAppItemView>(list, "CoinPack[" + std::to_string(index++) + "]", "coin",
                                                   "Market.Title", "Market.Buy", ButtonStyle::Primary);
        item.ProductData = pack;
        item.Reward = &controller._marketCoinsController;
        refs.Items.push_back(&item);
    }

    for (const MarketItemData& pack : table.extraCoinPacks) {
        auto& item = OfferCard<CoinsInAppItemView>(list, "CoinPack[" + std::to_string(index++) + "]", "coin",
                                                   "Market.Title", "Market.Buy", ButtonStyle::Primary);
        item.ProductData = pack;
        item.Reward = &controller._marketCoinsController;
        refs.ExtraItems.push_back(&item);
    }
    auto& advert = OfferCard<WatchAdCoinsInAppItemView>(list, "AdCoins", "ad", "Market.AdCoins", "Market.WatchAd",
                                                        ButtonStyle::Advert);
    advert.ProductData = table.adCoins;
    refs.ExtraItems.push_back(&advert);
    auto& removeAds = OfferCard<RemoveAdsInAppItemView>(list, "RemoveAds", "ad", "Market.NoAdsTitle", "Market.Buy",
                                                        ButtonStyle::Primary);
    removeAds.ProductData = table.removeAds;
    refs.RemoveAdsItemData = table.removeAds;
    refs.ExtraItems.push_back(&removeAds);
    // Built now but switched off, so revealing the further offers only has to activate and refresh
    // them. An offer added to ExtraItems below this loop would start out visible.
    for (auto& extra : refs.ExtraItems) extra->node().SetActive(false);
    // Under the list rather than in it: the list does not scroll until the further offers show.
    refs.MoreOfferButton = popup.body.Button("Market.MoreOffers", ButtonStyle::Neutral, "MoreOfferButton");
    return root.Add<MarketView>();
}

BankView& BuildBankLayout(Node& root) {
    root.SetName("Bank");
    auto popup = Theme::Popup(root, "Bank.Title");
    auto& refs = root.Add<BankViewRefs>();
    refs.CloseButton = popup.CloseButton("CloseButton");
    popup.body.Icon("coin", Size::Hero);
    // On a violet card: the minimum's pale gold does not read on the cream body.
    Theme::Box about = popup.body.Card();
    refs.DescriptionText = about.Text(TextStyle::Body, {}, "DescriptionText");
    refs.DescriptionText->color = Theme::Palette::kCream;
    Theme::Box range = popup.body.Row(kRowSpacing * 2);
    refs.MinLimitCashText = range.Pill("coin", "MinLimitCashText")->text;
    range.Icon("play", Size::Small);
    refs.MaxLimitCashText = range.Pill("coin", "MaxLimitCashText")->text;
    Theme::Box pay = popup.body.Row(kRowSpacing);
    Text* coins = pay.Text(TextStyle::Reward, {}, "CoinsText");
    Button* buy = popup.body.Button("Market.Buy", ButtonStyle::Primary, "BuyButton");
    auto& item = root.Add<BankInAppItemView>();
    // Has to be set before the bank is shown, since PreInitialize writes the coins text from it.
    item.ProductData = Table().bank;
    item.BuyButton = buy;
    item.PriceText = Theme::LabelOf(*buy);
    item.CoinsText = coins;
    refs.InAppItem = &item;
    return root.Add<BankView>();
}

SpecialOfferView& BuildSpecialOfferLayout(Node& root) {
    root.SetName("SpecialOffer");
    auto popup = Theme::Popup(root, "SpecialOffer.Title");
    auto& refs = root.Add<SpecialOfferViewRefs>();
    refs.CloseButton = popup.CloseButton("CloseButton");
    refs.OverlayImage = popup.dim->Get<Image>();
    refs.Container = popup.body.node().Get<UIRect>();
    refs.CashText = popup.body.Pill("coin", "CashText")->text;
    Theme::IconImage* picture = popup.body.Icon("chest", Size::Hero, "OfferImage");
    refs.OfferImage = picture->node().Get<UIRect>();
    Text* coins = popup.body.Text(TextStyle::Reward, {}, "CoinsText");
    refs.RemainingTimeText = popup.body.Text(TextStyle::Counter, {}, "RemainingTimeText");
    Button* buy = popup.body.Button("Market.Buy", ButtonStyle::Primary, "IAPButton");
    auto& item = root.Add<SpecialOfferInAppItemView>();
    item.BuyButton = buy;
    item.PriceText = Theme::LabelOf(*buy);
    item.CoinsText = coins;
    // The same button is held by the item and by the refs, so replacing it means changing both.
    refs.IAPButton = buy;
    refs.InAppItem = &item;
    return root.Add<SpecialOfferView>();
}

void RegisterMarketViews() {
    // The name has to match the id the view is opened by, and registration has to come before the
    // first opening. The builder's returned view is dropped here, as the view already sits on the
    // root.
    Catalogue::Register("Coins", [](Node& root) { BuildMarketLayout(root); });
    Catalogue::Register("Bank", [](Node& root) { BuildBankLayout(root); });
    Catalogue::Register("SpecialOffer", [](Node& root) { BuildSpecialOfferLayout(root); });
}

}  // namespace Casual::Market
