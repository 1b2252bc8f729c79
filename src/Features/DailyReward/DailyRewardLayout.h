#pragma once

class DailyRewardView;
class Node;

/// The daily reward popup: a gift over a line that explains the ladder, and today's slots in a grid, each with its
/// reward and a claim button, a tick or a lock.
DailyRewardView& BuildDailyRewardLayout(Node& root);
/// One slot of the ladder, its parts named after its place, "DailyRewardItem[2]/btnClaim".
void BuildDailyRewardItem(Node& root, int index);

/// Makes the popup loadable by its view's name.
void RegisterDailyRewardView();
