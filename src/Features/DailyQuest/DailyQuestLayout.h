#pragma once

class DailyQuestView;
class Node;

/// The daily quest popup: a trophy, the time left in the day, a card per goal with its progress, and the reward
/// with its claim button, or a tick once claimed.
DailyQuestView& BuildDailyQuestLayout(Node& root);
/// One goal's row, its parts named after its place, "DailyQuestItem[0]/txtProgress".
void BuildDailyQuestItem(Node& root, int index);

/// Makes the popup loadable by its view's name.
void RegisterDailyQuestView();
