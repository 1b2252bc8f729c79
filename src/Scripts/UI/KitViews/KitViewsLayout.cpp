/*
 * Builds four popups (notice, rating question, remove-ads offer, earned resources) and registers
 * their builders with the catalogue. Each builder makes a themed popup, fills a refs component
 * with the parts its view needs, and puts the view on the same root. The views wire most of the
 * buttons themselves; the notice's OK and the offer's shop button get their listeners here.
 */
#include "Scripts/UI/KitViews/KitViewsLayout.h"

#include <fmt/format.h>

#include <string>

#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/UI/KitViews/NotificationView.h"
#include "Scripts/UI/KitViews/RateAppView.h"
#include "Scripts/UI/KitViews/RemoveAdsView.h"
#include "Scripts/UI/KitViews/RewardsEarnView.h"
#include "Scripts/UI/Widgets/WidgetParts.h"
#include "Theme/Icons.h"
#include "Theme/Popup.h"

namespace {
/// A group of the earned row is this wide.
constexpr float kRewardGroupWidth = 130;
/// The cross over the remove-ads picture, towards its lower right.
constexpr float kStrikeSide = 130;
constexpr Vec2 kStrikeAt{85, -75};
}  // namespace

NotificationView& BuildNotificationLayout(Node& root) {
    root.SetName("Notification");
    auto popup = Theme::Popup(root, "Notification.Title");
    auto& refs = root.Add<NotificationViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    // The title shows the key given above until a notice brings its own; the message below stays
    // empty until then.
    refs.localizedTitle = popup.title;
    popup.body.Icon("no-wifi", Size::Hero);
    refs.localizedDescription = popup.body.Text(TextStyle::Body, {}, "localizedDescription");
    refs.btnOk = popup.body.Button("Common.Ok", ButtonStyle::Primary, "btnOk");
    auto& view = root.Add<NotificationView>();
    // NotificationView itself listens only to btnClose, so OK is wired here and ends in the same
    // CloseView.
    refs.btnOk->onClick.AddListener(view, [&view] { view.CloseView(); });
    return view;
}

RateAppView& BuildRateAppLayout(Node& root) {
    root.SetName("RateUs");
    auto popup = Theme::Popup(root, "RateUs.Title");
    auto& refs = root.Add<RateAppViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    popup.body.Icon("trophy", Size::Hero);
    popup.body.Text(TextStyle::Body, "RateUs.Message");
    // The stars are not kept in the refs: a tap reaches RateAppView through RateStarItemUI's
    // static event. The function given here names the star buttons, so 2 gives
    // "RateStarItemUI[2]/selectButton".
    BuildRateStars(popup.body, [](int i) { return fmt::format("RateStarItemUI[{}]/selectButton", i); });
    refs.btnRate = popup.body.Button("RateUs.Rate", ButtonStyle::Primary, "btnRate");
    return root.Add<RateAppView>();
}

RemoveAdsView& BuildRemoveAdsLayout(Node& root) {
    root.SetName("RemoveAds");
    auto popup = Theme::Popup(root, "RemoveAds.Title");
    auto& refs = root.Add<RemoveAdsViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    // The advert struck out, as the no-connection picture strikes out its waves.
    auto* advert = popup.body.Icon("ad", Size::Hero);
    Theme::Picture(advert->node(), "close", Vec2(kStrikeSide), kStrikeAt);
    popup.body.Text(TextStyle::Heading, "RemoveAds.Heading");
    popup.body.Text(TextStyle::Body, "RemoveAds.Message");
    ::Button* shop = popup.body.Button("RemoveAds.ToShop", ButtonStyle::Primary, "btnShop");
    auto& view = root.Add<RemoveAdsView>();
    // The offer is sold in the shop: this closes the frame and opens it.
    shop->onClick.AddListener(view, [&view] {
        // CloseView hides whichever view is on top, so it must run before the shop is shown; the
        // other way round it would close the shop.
        view.CloseView();
        EventManager::DoFireShowViewEvent({Views::Shop});
    });
    return view;
}

RewardsEarnView& BuildRewardsEarnLayout(Node& root) {
    root.SetName("RewardsEarn");
    auto popup = Theme::Popup(root, "RewardsEarn.Title");
    auto& refs = root.Add<RewardsEarnViewRefs>();
    refs.btnClose = popup.CloseButton("btnClose");
    popup.body.Icon("gift", Size::Hero);
    // RewardsEarnView picks groups by position: 0 for adverts removed, 1 for coins, booster i at 2
    // + i. The row must come in that order, or amounts land on the wrong group.
    ResourceRowParts row = BuildResourceRow(popup.body.node(), "container", "RewardsEarn", kRewardGroupWidth);
    refs.container = row.row;
    refs.resourceGroups = std::move(row.groups);
    refs.btnOk = popup.body.Button("RewardsEarn.Claim", ButtonStyle::Primary, "btnOk");
    return root.Add<RewardsEarnView>();
}

void RegisterKitViews() {
    // The keys come from the Views enum, not from the names set on the roots, so renaming an
    // enumerator changes the name its view is loaded by.
    Catalogue::Register(std::string(EnumName(Views::Notification)), [](Node& root) { BuildNotificationLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::RateUs)), [](Node& root) { BuildRateAppLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::RemoveAds)), [](Node& root) { BuildRemoveAdsLayout(root); });
    Catalogue::Register(std::string(EnumName(Views::RewardsEarn)), [](Node& root) { BuildRewardsEarnLayout(root); });
}
