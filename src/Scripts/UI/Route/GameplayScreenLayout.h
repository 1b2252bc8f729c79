#pragma once

class GameplayScreen;
class Node;
class WinScreen;

/// The older in-level screen over `parent` (a stretched node of the older screens' canvas): the top bar with its
/// band, the level's caption over the running level timer, the replay and pause buttons and the debug button.
GameplayScreen& BuildGameplayScreenLayout(Node& parent);

/// The older win page over `parent`: the title over a cream panel with continue, home and replay; it starts hidden
/// and nothing opens it.
WinScreen& BuildWinScreenLayout(Node& parent);
