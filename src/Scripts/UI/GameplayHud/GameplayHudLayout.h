#pragma once

class GameplayHudView;
class Node;

/// Builds the HUD over `root` (the view's node): the red glow of the last seconds, the booster bar's place at the
/// bottom, the level timer, the level's caption over the timer with its hard-level header behind it, the replay and
/// pause buttons in the top corners, the developer's buttons under them, and the hard-level intro.
GameplayHudView& BuildGameplayHudLayout(Node& root);

/// Registers the HUD's template under its view id, "GameplayHud".
void RegisterGameplayHudView();
