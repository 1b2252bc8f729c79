#pragma once

class Node;
class LoadoutView;
class StreakView;
class LoadoutGameplayView;

/// The pre-level loadout: the level's title, the two loadout boosters, the win streak's bar, Play.
LoadoutView& BuildLoadoutLayout(Node& root);
/// The streak explanation: a numbered step per streak value with the reward it gives, Play.
StreakView& BuildStreakLayout(Node& root);
/// The replay after a loss with the loadout: the boosters again, what the replay costs, Play; the close goes home.
LoadoutGameplayView& BuildLoadoutGameplayLayout(Node& root);
/// Makes the three views loadable by their views' names.
void RegisterLoadoutViews();
