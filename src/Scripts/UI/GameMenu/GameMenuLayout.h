#pragma once

class Node;
class GameMenuView;

/// Builds the game menu over `root` (the view's node): the pager's touch area with its row of two panel slots (the
/// shop, then the home screen), the centre marker, and the bottom bar with the shop and home tabs.
GameMenuView& BuildGameMenuLayout(Node& root);

/// Registers the game menu's template under its view id, "GameMenu".
void RegisterGameMenuView();
