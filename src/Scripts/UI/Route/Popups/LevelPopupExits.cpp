/*
 * Holds the steps that the level popups share when a level is given up: gathering the records for
 * a loss report, and leaving for another scene.
 */
#include "Scripts/UI/Route/Popups/LevelPopupExits.h"

#include <string>

#include "Monetization/Analytics/WendrelTracking.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Scene/Scene.h"
#include "ScrewPuzzle/LevelObserver.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Data/SharedAssets.h"

namespace LevelPopupExits {

void ReportLevelLose(const IntVariable* currentLevel, const LevelObserver* levelObserver,
                     const LevelBoosterObserver* levelBoosterObserver, GameEnum::EndLevelReason reason) {
    // Each record falls back on its own, so a caller may set one and leave the others null.
    const IntVariable& level = currentLevel ? *currentLevel : SharedAssets::CurrentLevel();
    const LevelObserver& progress = levelObserver ? *levelObserver : SharedAssets::LevelProgress();
    const LevelBoosterObserver& boosters = levelBoosterObserver ? *levelBoosterObserver : SharedAssets::LevelBoosters();
    // The reason is sent as the enumerator's name, so renaming one changes what is reported.
    WendrelTracking::TrackLevelLose(level.Value(), progress.Progress, boosters, EnumName(reason));
}

void LoadMenuScene(std::string_view sceneName) { SceneManager::Load(std::string(sceneName), LoadMode::Single); }

}  // namespace LevelPopupExits
