/*
 * Links the settings button to the settings view and recolours the band each time a level starts,
 * from the difficulty worked out for the current level number.
 */
#include "Scripts/UI/Route/TopBar.h"

#include "Kit/Events/ViewEvents.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Utility/CommonUtil.h"

void TopBar::OnCreate() {
    LevelLoader::startLevelEvent += {this, &TopBar::OnLevelStarted};
    if (openSettingPopupButton) openSettingPopupButton->onClick.AddListener(this, &TopBar::OpenSettingPopup);
}

void TopBar::OnDestroy() { LevelLoader::startLevelEvent -= {this, &TopBar::OnLevelStarted}; }

void TopBar::OpenSettingPopup() { EventManager::DoFireShowViewEvent({Views::Settings}); }

void TopBar::OnLevelStarted() {
    if (!background) return;
    const IntVariable& level = currentLevel ? *currentLevel : SharedAssets::CurrentLevel();
    const int difficulty = int(CommonUtil::GetLevelDifficulty(level.Value()));
    // The difficulty indexes the array directly, so a value outside 0 to 2 leaves the band with
    // its previous look.
    if (difficulty >= 0 && difficulty < kDifficulties) ApplyFace(*background, backgroundSprites[difficulty]);
}
