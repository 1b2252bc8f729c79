#include "Features/Lives/LivesLayout.h"

#include <string>

#include "Features/Lives/EmptyAddLifeView.h"
#include "Features/Lives/LivesView.h"
#include "Kit/UIView/Views.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Theme/Box.h"
#include "Theme/Buttons.h"
#include "Theme/Icons.h"
#include "Theme/Popup.h"

namespace {
/// The lives count stands on the heart a little above its middle, where the heart is widest.
constexpr Vec4 kCountOnHeart{40, 70, 40, 40};
/// Where the infinite-lives offer stands under the raised panel.
constexpr float kOfferDrop = -560;
constexpr float kOfferWidth = 860;

/// A counter written over a picture, filling it.
Text& CountOver(Theme::IconImage& picture, const std::string& refName) {
    UIRect& rect = UIRect::Create(picture.node(), "Count");
    rect.Stretch(kCountOnHeart);
    auto& text = rect.node().Add<Text>();
    Theme::Apply(text, TextStyle::Counter);
    text.SetFontSize(Theme::LookOf(TextStyle::Title).size * 1.6f);
    text.refName = refName;
    return text;
}

/// The line with a clock, "Next life in" and the time.
Text* NextLifeLine(Theme::Box& body, const char* field) {
    auto line = body.Row(14);
    line.Icon("clock", Size::Small);
    line.Text(TextStyle::Body, "Lives.NextLifeIn");
    return line.Text(TextStyle::Heading, {}, field);
}
}  // namespace

LivesView& BuildLivesLayout(Node& root) {
    root.SetName("Lives");
    auto popup = Theme::Popup(root, "Lives.Title");
    auto& refs = root.Add<LivesViewRefs>();
    refs.closeBtn = popup.CloseButton("closeBtn");
    refs.currentLivesText = &CountOver(*popup.body.Icon("heart", Size::Hero), popup.body.RefName("currentLivesText"));
    refs.txtNextLiveTime = NextLifeLine(popup.body, "txtNextLiveTime");
    refs.refillByCoinButton = popup.body.Button("Lives.BuyWithCoins", ButtonStyle::Primary, "refillByCoinButton");
    refs.buyWithCoinsText = Theme::LabelOf(*refs.refillByCoinButton);
    refs.refillByAdsButton = popup.body.Button("Lives.WatchForLife", ButtonStyle::Advert, "refillByAdsButton");
    return root.Add<LivesView>();
}

EmptyAddLifeView& BuildEmptyAddLifeLayout(Node& root, bool withInfiniteOffer) {
    root.SetName("EmptyAddLife");
    auto popup = Theme::Popup(root, "Lives.OutOfLives");
    auto& refs = root.Add<EmptyAddLifeViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    refs.pnlMain = popup.panel->Get<UIRect>();
    refs.txtCurrentLives = &CountOver(*popup.body.Icon("heart", Size::Hero), popup.body.RefName("txtCurrentLives"));
    // Its timer reads "MAX" when full, so it stands beside the clock alone.
    auto timer = popup.body.Row(14);
    timer.Icon("clock", Size::Small);
    refs.txtTimer = timer.Text(TextStyle::Heading, {}, "txtTimer");
    refs.btnFillLivesWithCoins = popup.body.Button("Lives.BuyWithCoins", ButtonStyle::Primary, "btnFillLivesWithCoins");
    refs.btnGetLifeAd = popup.body.Button("Lives.WatchForLife", ButtonStyle::Advert, "btnGetLifeAd");

    // The offer: a card of its own under the panel, shown a moment after the view.
    UIRect& offer = UIRect::Create(root, "pnlAd");
    offer.SetSizeDelta({kOfferWidth, 10});
    offer.SetAnchoredPosition({0, kOfferDrop});
    offer.node().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    auto& group = offer.node().Add<VerticalLayoutGroup>();
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.childForceExpandHeight = false;
    auto card = Theme::Box(offer.node(), "EmptyAddLife").Card();
    card.Icon("infinity", Size::Medium);
    card.Text(TextStyle::Heading, "Lives.InfiniteOffer");
    refs.btnWatchAd = card.Button("Lives.WatchForInfinite", ButtonStyle::Advert, "btnWatchAd");
    offer.node().SetActive(false);
    refs.pnlAd = offer.node();

    auto& view = root.Add<EmptyAddLifeView>();
    view.unlimitedLives15mints = withInfiniteOffer;
    return view;
}

void RegisterLivesViews() {
    Catalogue::Register(std::string(EnumName(Views::Lives)), [](Node& root) { BuildLivesLayout(root); });
}
