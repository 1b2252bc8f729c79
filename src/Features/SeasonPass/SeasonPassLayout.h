#pragma once

class Node;
class SeasonPassItem;
class SeasonPassResetView;
class SeasonPassRewardsView;
class SeasonPassView;

/// The season pass screen: title, time left, keys towards the next tier, the free and gold columns over the
/// scrolled tiers, and the info, gold-pass and chest panels over it.
SeasonPassView& BuildSeasonPassLayout(Node& root);
/// One tier row under `container`, `tier` rows from the top.
SeasonPassItem& BuildSeasonPassItem(Node& container, int tier);
/// The season-change popup.
SeasonPassResetView& BuildSeasonPassResetLayout(Node& root);
/// The gifts popup: a grid of gift slots and the collect button.
SeasonPassRewardsView& BuildSeasonPassRewardsLayout(Node& root);

/// Makes the three season pass views loadable by their views' names.
void RegisterSeasonPassViews();
