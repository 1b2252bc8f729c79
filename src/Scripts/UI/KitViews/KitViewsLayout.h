#pragma once

class Node;
class NotificationView;
class RateAppView;
class RemoveAdsView;
class RewardsEarnView;

/// The notice: the title in the ribbon, a picture, the message and an OK that closes it.
NotificationView& BuildNotificationLayout(Node& root);
/// The rating question: a trophy, a line of text, a row of five stars and a rate button.
RateAppView& BuildRateAppLayout(Node& root);
/// The remove-ads offer: its picture, what it gives, and a way to the shop.
RemoveAdsView& BuildRemoveAdsLayout(Node& root);
/// The earned resources: a row of groups (adverts removed, coins, each booster) and the claim button.
RewardsEarnView& BuildRewardsEarnLayout(Node& root);

/// Makes the four views loadable by their views' names.
void RegisterKitViews();
