#pragma once

class GameLoading;
class Node;

/// Builds the loading screen under `root`: the backdrop, the game's logo, a line of play advice, the progress bar
/// with its percentage, and the black cover; and the GameLoading that drives them.
GameLoading& BuildGameLoadingLayout(Node& root);
