#pragma once

class MainMenuView;
class Node;

/// Builds the home screen over `root` (the view's node): the settings button beside the currency bar, the daily
/// reward, spin wheel and remove-ads buttons down the left, the season pass and bank down the right, the level path
/// climbing up the middle from the big Play button.
MainMenuView& BuildMainMenuLayout(Node& root);

/// Registers the home screen's template under its view id, "MainMenu".
void RegisterMainMenuView();
