#pragma once

#include <string>

class MenuScreen;
class Node;
class UIRect;

/// Lays the older menu out over `canvas` (a stretched node of the older screens' canvas): the pager with the shop,
/// home and road pages and the swipe gesture it follows, the top bar with the coins and the settings, the bottom
/// bar with its three tabs, and the lucky wheel over them all. Play loads `gameScene` and then unloads `menuScene`.
MenuScreen& BuildRouteMenuLayout(UIRect& canvas, std::string gameScene, std::string menuScene);

/// The black cover that hides the menu while a first start goes straight into a level; put it over everything else
/// of the older menu.
void BuildRouteMenuCover(UIRect& canvas);

/// One level's block of the older menu under `parent`, `side` units square, the `index`-th from the current level;
/// `ordinal` numbers it among the blocks of the scene for tools. Returns the block's node.
Node& BuildLevelBlock(Node& parent, int index, int ordinal, float side);
