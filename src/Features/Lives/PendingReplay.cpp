/*
 * Turns the hub's replay command into a restart of the open level, paid for with one life.
 */
#include "Features/Lives/PendingReplay.h"

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Platform/Scene/Scene.h"

void PendingReplay::OnCreate() { EventManager::OnRunPendingReplayCommandEvent += {this, &PendingReplay::RunReplay}; }

void PendingReplay::OnDestroy() { EventManager::OnRunPendingReplayCommandEvent -= {this, &PendingReplay::RunReplay}; }

void PendingReplay::RunReplay() {
    if (!SceneManager::ByName(GameConstants::GAME_SCENE)) return;
    // The life is taken before anything restarts, so a refusal ends here with the level left as it
    // was.
    if (!EventManager::DoFireOnLivesUsedEvent(1)) return;
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    EventManager::DoFireReplayLevel();
    EventManager::DoFireLevelRetryInGame();
}
