/*
 * Recolours the gameplay bar by difficulty at each level start and flashes a glow over the timer
 * when the red warning is raised. The glow is driven purely through its canvas group's alpha,
 * which rests at 0 between flashes.
 */
#include "Scripts/UI/Route/TopBarGameplayUI.h"

#include "Kit/Events/LevelEvents.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Utility/CommonUtil.h"

void TopBarGameplayUI::OnCreate() {
    LevelLoader::startLevelEvent += {this, &TopBarGameplayUI::OnLevelStarted};
    EventManager::onTimerRedWarn += {this, &TopBarGameplayUI::OnTimerRedWarn};
}

void TopBarGameplayUI::OnStart() {
    if (canvasGroupTimer) canvasGroupTimer->alpha = 0;
}

void TopBarGameplayUI::OnDestroy() {
    LevelLoader::startLevelEvent -= {this, &TopBarGameplayUI::OnLevelStarted};
    EventManager::onTimerRedWarn -= {this, &TopBarGameplayUI::OnTimerRedWarn};
    CommonUtil::StopAllTweens(_tweens);
}

void TopBarGameplayUI::OnLevelStarted() {
    if (!background) return;
    const IntVariable& level = currentLevel ? *currentLevel : SharedAssets::CurrentLevel();
    const int difficulty = int(CommonUtil::GetLevelDifficulty(level.Value()));
    // A difficulty with no entry in the array keeps the band as it was.
    if (difficulty >= 0 && difficulty < kDifficulties) ApplyFace(*background, backgroundSprites[difficulty]);
}

void TopBarGameplayUI::OnTimerRedWarn() {
    CanvasGroup* group = canvasGroupTimer.Get();
    if (!group) return;
    std::erase_if(_tweens, [](const TweenHandle& t) { return !t.IsAlive(); });
    Handle<CanvasGroup> glow(group);
    // Two yoyo loops make one flash: alpha climbs to 1, then returns to where it began.
    _tweens.push_back(
        Tween::To(
            *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.f, duration)
            .SetLoops(2, LoopType::Yoyo)
            .SetEase(easeType)
            .OnComplete([glow] {
                // A warning raised during a flash may start from, say, 0.4 and would return only
                // to that, so the end forces the glow clear.
                if (glow) glow->alpha = 0;
            }));
}
