#pragma once

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"

class BoosterUI;
class Node;

/// Builds the booster bar in `place` (a rectangle along the bottom of the screen): the row of four round booster
/// buttons with their badges, padlocks and unlock hints, and the targeting banner that slides in over it. Every
/// field of the returned bar is filled.
BoosterUI& BuildBoosterBarLayout(Node& place);

/// Builds the four boosters' tutorials over the whole of `root` (a screen-filling rectangle drawn after the rest of
/// the HUD), each with its highlighted button standing exactly over the bar's button of that booster. They start
/// hidden; the unlock level of each shows its own.
void BuildBoosterTutorials(Node& root, BoosterUI& bar);

/// Shows each booster's tutorial on its unlock level, and no other, as each level starts.
class BoosterTutorialPlacement : public Component {
public:
    struct Entry {
        Handle<Node> tutorial;
        int level = 0;
    };
    Entry entries[4];

    /// Shows the claim panel of the current level's booster unless it was claimed, or another panel is open.
    void ShowForLevel();
    void HideAll();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
