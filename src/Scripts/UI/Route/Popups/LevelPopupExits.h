#pragma once

#include <string_view>

#include "Scripts/Data/GameEnum.h"

class IntVariable;
class LevelBoosterObserver;
class LevelObserver;

/// The two ways the older level popups end a level: a loss reported to the partner's tracking, and the trip to the
/// menu scene. The level, progress and booster records left unset are the shared ones.
namespace LevelPopupExits {

/// Reports the current level as lost for `reason`, with how far it came and the boosters it used.
void ReportLevelLose(const IntVariable* currentLevel, const LevelObserver* levelObserver,
                     const LevelBoosterObserver* levelBoosterObserver, GameEnum::EndLevelReason reason);
/// Loads the menu scene `sceneName` in place of every loaded scene, the level's among them.
void LoadMenuScene(std::string_view sceneName);

}  // namespace LevelPopupExits
