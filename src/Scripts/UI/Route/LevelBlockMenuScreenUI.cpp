/*
 * Dresses one level block once, on creation, from the player's level and the block's index. With
 * level 24, index 0 shows 24 in its tier's look without a lock, and index 2 shows 26, greyed and
 * locked.
 */
#include "Scripts/UI/Route/LevelBlockMenuScreenUI.h"

#include <string>

#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/Route/MenuScreen.h"

void LevelBlockMenuScreenUI::OnCreate() {
    IntVariable& level = currentLevel ? *currentLevel : SharedAssets::CurrentLevel();
    level.Load();
    // The tier indexes both look arrays, so it must stay between 0 and kTiers - 1. It comes from
    // the current level, not from this block's own number.
    const int tier = MenuScreen::LevelTier(level.Value());
    const bool current = index == 0;
    if (block) ApplyFace(*block, current ? activeSprites[tier] : disabledSprite);
    if (lockIcon) lockIcon->SetActive(!current);
    if (levelText) {
        ApplyTextLook(*levelText, textMaterials[tier]);
        levelText->SetText(std::to_string(level.Value() + index));
    }
}
