/*
 * Builds the node trees of the older counter and the older lives shop in code, and leaves the
 * components' handles pointing at the widgets it made. The components do the rest: they fill in
 * the texts and answer the buttons once these handles are set. Both views draw the lives count on
 * a heart through the same helper, with insets and a font size to suit each heart.
 */
#include "Scripts/UI/Route/Lives/RouteLivesLayout.h"

#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"
#include "Scripts/UI/Route/Lives/UserLivesUI.h"
#include "Scripts/UI/Route/RoutePopupLayout.h"
#include "Theme/Buttons.h"
#include "Theme/CurrencyPill.h"
#include "Theme/Icons.h"
#include "Theme/Metrics.h"
#include "Theme/TextStyle.h"

namespace {
using namespace Theme::Metrics;
// Names the root node and also prefixes the counter's reference names, so changing it changes
// both.
constexpr const char* kCounterOwner = "UserLivesUI";
/// Narrow enough to leave the top bar's middle to the coins.
constexpr float kPillWidth = 270;
constexpr float kButtonGap = 12;
/// The count stands on the heart, inside its outline.
constexpr Vec4 kCountInsets{14, 18, 14, 12};
/// The lives count on the shop's heart, and its size there.
constexpr Vec4 kHeroCountInsets{70, 80, 70, 60};
constexpr float kHeroCountSize = 110;

// Joins owner and field with a slash: "UserLivesUI" and "numLivesText" give
// "UserLivesUI/numLivesText".
std::string Ref(const char* owner, std::string_view field) { return std::string(owner) + "/" + std::string(field); }

// The label is a child stretched over the heart, less the insets, so it follows the heart's size
// and position.
Text& CountOn(Node& heart, Vec4 insets, const std::string& refName) {
    UIRect& rect = UIRect::Create(heart, "Count");
    rect.Stretch(insets);
    auto& count = rect.node().Add<Text>();
    Theme::Apply(count, TextStyle::Counter);
    count.refName = refName;
    return count;
}
}  // namespace

UserLivesUI& BuildUserLivesUI(Node& parent) {
    UIRect& root = UIRect::Create(parent, kCounterOwner);
    root.SetSizeDelta({kPillWidth + kButtonGap + kMinTouch, kMinTouch});
    auto& lives = root.node().Add<UserLivesUI>();
    Theme::CurrencyPill& pill =
        Theme::MakeCurrencyPill(root.node(), "heart", Ref(kCounterOwner, "replenishLifeTimeText"));
    // Anchored and pivoted at the left middle with no offset, the pill begins at the root's left
    // edge.
    UIRect& pillRect = *pill.Get<UIRect>();
    pillRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    pillRect.SetPivot({0, 0.5f});
    pillRect.SetSizeDelta({kPillWidth, kPill.y});
    lives.replenishLifeTimeText = pill.text;
    lives.numLivesText = &CountOn(pill.icon->node(), kCountInsets, Ref(kCounterOwner, "numLivesText"));
    Button& open = Theme::MakeIconButton(root.node(), "plus", ButtonStyle::Primary,
                                         Ref(kCounterOwner, "openLivesShopPopupButton"));
    UIRect& openRect = *open.Get<UIRect>();
    openRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    openRect.SetPivot({0, 0.5f});
    // The plus begins at 270 + 12 = 282 from the left edge, which with its own kMinTouch fills the
    // root's width exactly.
    openRect.SetAnchoredPosition({kPillWidth + kButtonGap, 0});
    Theme::SetButtonSize(open, Vec2(kMinTouch));
    lives.openLivesShopPopupButton = &open;
    return lives;
}

LivesShopPopup& BuildLivesShopPopup(Node& holder) {
    auto& popup = MakeRoutePopup<LivesShopPopup>(holder, "LivesShopPopup", GameEnum::ScreenRoute::LivesShop);
    Theme::PopupLayout layout = LayOutRoutePopup(popup, "Lives.Title");
    Theme::Box& body = layout.body;
    Theme::IconImage* heart = body.Icon("heart", Size::Hero);
    Text& count = CountOn(heart->node(), kHeroCountInsets, body.RefName("currentLivesText"));
    // Set after CountOn, which applies the Counter style first; the hero size has to come last to
    // stand.
    count.SetFontSize(kHeroCountSize);
    popup.currentLivesText = &count;
    body.Text(TextStyle::Body, "LivesShop.Message");
    popup.refillByCoinButton = body.Button({}, ButtonStyle::Primary, "refillByCoinButton");
    // The caption carries the price as a parameter, so the key goes on a LocalizedText of the
    // label itself, with the cost passed as text.
    Theme::LabelOf(*popup.refillByCoinButton)
        ->node()
        .Add<LocalizedText>()
        .SetKey("Lives.BuyWithCoins", {std::to_string(LivesShopPopup::kRefillCost)});
    popup.refillByAdsButton = body.Button("Lives.WatchForLife", ButtonStyle::Advert, "refillByAdsButton");
    return popup;
}
