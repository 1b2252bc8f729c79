/*
 * Makes the steps once, then renumbers the same ones from the saved level whenever UpdateLevels
 * runs.
 */
#include "Scripts/UI/MainMenu/LevelSelector.h"

#include <fmt/format.h>

#include "Platform/Scene/Node.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/MainMenu/LevelItem.h"

void LevelSelector::SpawnLevels() {
    CurrentIndex = UserData::CurrentLevel();
    if (!levelItemPrefab) return;
    for (int i = 0; i < levelCount; ++i) {
        Node& made = SceneManager::Instantiate(levelItemPrefab, Content.Get(), fmt::format("Level Item {}", i));
        // Only the sibling order is reversed; levelItems keeps creation order, so its front stays
        // the current level.
        if (growUpwards) made.SetAsFirstSibling();
        levelItems.emplace_back(made.Get<LevelItem>());
    }
}

void LevelSelector::UpdateLevels() {
    CurrentIndex = UserData::CurrentLevel();
    // With level 12 saved, four steps read 12 to 15.
    for (size_t i = 0; i < levelItems.size(); ++i)
        if (levelItems[i]) levelItems[i]->Init(CurrentIndex + int(i));
    if (levelItems.empty()) return;
    if (levelItems.front()) levelItems.front()->SetAsFirst();
    if (levelItems.back()) levelItems.back()->SetAsLast();
}
