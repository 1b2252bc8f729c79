#include "Features/Revive/ReviveLayout.h"

#include <string>

#include "Features/Revive/FadeOnTap.h"
#include "Features/Revive/ReviveView.h"
#include "Features/Shop/ShopItemLayout.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/Popup.h"

namespace {
using namespace Theme::Metrics;

/// One offer of the carousel fills the body's width.
constexpr Vec2 kOffer{kPopupWidth - 2 * (kFrame + kBodyPadding), 270};
constexpr float kOfferGap = 16;
/// Room above and below a card for its rim and lip, which the carousel's mask would cut.
constexpr float kOfferInset = 10;
/// Coins for an advert, the revive bundle and the golden ticket.
constexpr int kOfferCount = 3;

Theme::Box Column(Theme::Box& parent) { return Theme::Box::Column(parent.node(), parent.Owner(), kBodySpacing); }

/// One cause's picture and line; both are shown only for that cause.
void AddCause(Theme::Box& box, std::vector<Handle<Node>>& objects, std::string_view icon, std::string_view key) {
    // Large rather than hero pictures: the panel holds two buttons and the offers below them.
    objects.push_back(&box.Icon(icon, Size::Large)->node());
    objects.push_back(&box.Text(TextStyle::Body, key)->node());
}

/// The place of the offer at `index` along the carousel's content.
UIRect& OfferSlot(Node& content, int index) {
    UIRect& slot = UIRect::Create(content, "Offer " + std::to_string(index));
    slot.SetAnchors({0, 0.5f}, {0, 0.5f});
    slot.SetPivot({0, 0.5f});
    slot.SetSizeDelta(kOffer);
    slot.SetAnchoredPosition({index * kOffer.x, 0});
    return slot;
}

/// A violet card at `index` along the carousel's content, laid out like a popup's row.
Theme::Box OfferCard(Node& content, int index, const std::string& owner) {
    UIRect& slot = OfferSlot(content, index);
    Theme::Box card = Theme::Box(slot.node(), owner).Card();
    card.node().Get<UIRect>()->Stretch({kOfferGap, kOfferInset, kOfferGap, kOfferInset});
    return card;
}

void BuildOffers(Theme::Box& box, ReviveViewRefs& refs) {
    UIRect& viewport = UIRect::Create(box.node(), "scrollOffers");
    viewport.SetSizeDelta(kOffer);
    viewport.node().Add<LayoutElement>().SetPreferredSize(kOffer);
    viewport.node().Add<RectMask>();
    auto& catcher = viewport.node().Add<Image>();  // the finger drags anywhere on the offers
    catcher.color = Vec4(0);
    UIRect& content = UIRect::Create(viewport.node(), "Content");
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({kOffer.x * kOfferCount, kOffer.y});
    auto& scroll = viewport.node().Add<ScrollRect>();
    scroll.content = &content;
    scroll.vertical = false;
    refs.scrollOffers = &scroll;

    Theme::Box keepUp = OfferCard(content.node(), 0, box.Owner());
    keepUp.Text(TextStyle::Heading, "Revive.KeepUp");
    refs.getCoinsWithAdsButton = keepUp.Button("Revive.FreeCoins", ButtonStyle::Advert, "getCoinsWithAdsButton");
    refs.keepUpOffer = keepUp.node().Parent();

    // The revive bundles of the shop's table, bought here while the loss stands.
    const auto& items = ShopItemTable::Shipped().items;
    for (size_t index = 0; index < items.size(); ++index)
        if (items[index].section == ShopSection::Revive) {
            Theme::Box slot(OfferSlot(content.node(), 1).node(), box.Owner());
            BaseInAppItem& bundle = BuildShopItemCard(slot, items[index], int(index));
            bundle.node().Get<UIRect>()->Stretch({kOfferGap, kOfferInset, kOfferGap, kOfferInset});
            refs.bundleOffer = bundle.node().Parent();
            break;
        }

    Theme::Box ticket = OfferCard(content.node(), 2, box.Owner());
    Theme::Box row = ticket.Row(kRowSpacing);
    row.Icon("ticket", Size::Large);
    Theme::Box words = Theme::Box::Column(row.node(), box.Owner(), 8);
    words.Text(TextStyle::Heading, "Revive.GoldenTicket");
    words.Text(TextStyle::Label, "Revive.GoldenTicketMessage");
    refs.goldenTicketOffer = ticket.node().Parent();
}

void BuildRevivePanel(Theme::Box& body, ReviveViewRefs& refs) {
    Theme::Box panel = Column(body);
    refs.containerRevive = &panel.node();
    AddCause(panel, refs.timeEndedObjects, "clock", "Revive.MessageTime");
    AddCause(panel, refs.bombExplodedObjects, "bomb", "Revive.MessageBomb");
    AddCause(panel, refs.gateClosedObjects, "lock", "Revive.MessageGates");
    refs.reviveByDiamondButton = panel.Button({}, ButtonStyle::Primary, "reviveByDiamondButton");
    refs.costText = Theme::LabelOf(*refs.reviveByDiamondButton);
    refs.reviveByAdsButton = panel.Button("Revive.ContinueAd", ButtonStyle::Advert, "reviveByAdsButton");
    BuildOffers(panel, refs);
}

void BuildFailPanel(Theme::Box& body, ReviveViewRefs& refs) {
    Theme::Box panel = Column(body);
    refs.containerFail = &panel.node();
    Theme::Box heart = Column(panel);
    heart.Icon("heart-minus", Size::Hero);
    heart.Text(TextStyle::Body, "Revive.LoseHeart");
    refs.giveUpHeartInfo = &heart.node();
    Theme::Box streak = Column(panel);
    streak.Icon("trophy", Size::Hero);
    streak.Text(TextStyle::Body, "Revive.LoseStreak");
    refs.giveUpStreakInfo = &streak.node();
    refs.btnFailContinue = panel.Button({}, ButtonStyle::Primary, "btnFailContinue");
    refs.txtContinue = Theme::LabelOf(*refs.btnFailContinue);
    refs.btnCloseLiveInfo = panel.Button("Revive.GiveUp", ButtonStyle::Danger, "btnCloseLiveInfo");
    refs.btnCloseStreak = panel.Button("Revive.GiveUp", ButtonStyle::Danger, "btnCloseStreak");
    panel.node().SetActive(false);
}
}  // namespace

ReviveView& BuildReviveLayout(Node& root) {
    root.SetName("Revive");
    auto popup = Theme::Popup(root, "Revive.TitleTime");
    auto& refs = root.Add<ReviveViewRefs>();
    refs.txtTitle = popup.title;
    refs.closeButton = popup.CloseButton("closeButton");
    BuildRevivePanel(popup.body, refs);
    BuildFailPanel(popup.body, refs);
    // Holding the dimmed board fades the whole popup away, so the player can look at the board first.
    auto& fade = popup.dim->Add<FadeOnTap>();
    fade.groupToFade = &root.Add<CanvasGroup>();
    auto& view = root.Add<ReviveView>();
    view.totalItems = kOfferCount;
    return view;
}

void RegisterReviveView() {
    Catalogue::Register("Revive", [](Node& root) { BuildReviveLayout(root); });
}
