#pragma once

class DebugPopup;
class GameTaskManager;
class Node;
class NotificationPopup;
class RatePopup;
class RemoveAdPopup;
class ResourceEarnPopup;
class SettingPopup;
class WeeklyTaskPopup;

// The older menu popups, each made as a child of the popup holder `holder`, named after its class, answering to its
// route and laid out in the game's popup look.

SettingPopup& BuildSettingPopup(Node& holder);
RatePopup& BuildRatePopup(Node& holder);
/// The offer holds the shop's package that removes the adverts, with its buy button.
RemoveAdPopup& BuildRemoveAdPopup(Node& holder);
/// Made with the notice that the lives are full, which is what its route opens it for.
NotificationPopup& BuildNotificationPopup(Node& holder);
/// It closes only through its claim.
ResourceEarnPopup& BuildResourceEarnPopup(Node& holder);
DebugPopup& BuildDebugPopup(Node& holder);
WeeklyTaskPopup& BuildWeeklyTaskPopup(Node& holder, GameTaskManager* manager);

/// The template of the pooled weekly task row.
void BuildTaskItemTemplate(Node& root);
