#pragma once

#include <vector>

#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"

class LevelItem;

/// The level path on the home screen: the player's current level and the next few after it, each on the look of its
/// difficulty. The steps are made once, when it wakes, and numbered again from the saved level each time it shows.
class LevelSelector : public Component {
public:
    /// Numbers the steps from the saved level on: the first is the level to play now, the last has no link onwards.
    void UpdateLevels();

    std::vector<Handle<LevelItem>> levelItems;
    int levelCount = 0;
    Template levelItemPrefab;
    Handle<Node> Content;
    int CurrentIndex = 0;
    /// Each new step goes before the others under `Content`, so that a column that stacks from the top shows the
    /// current level at its foot and the path climbing from it.
    bool growUpwards = false;

protected:
    void OnCreate() override { SpawnLevels(); }
    void OnEnable() override { UpdateLevels(); }

private:
    void SpawnLevels();
};
