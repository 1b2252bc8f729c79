#pragma once

class LevelCompleteView;
class Node;

/// Builds the level-complete popup over `root` (the view's node): the "Level Complete!" ribbon, a pile of coins in a
/// burst of light over the amount won, the advert's "Get x2" button and Continue, the way home on the panel's corner,
/// and a shower of confetti from each side of the screen.
LevelCompleteView& BuildLevelCompleteLayout(Node& root);

/// Registers the popup's template under its view id, "LevelComplete".
void RegisterLevelCompleteView();
