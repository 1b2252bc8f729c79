/*
 * Listens, while enabled, for the command to run a waiting replay and for two replay events that
 * cancel the wait.
 */
#include "Features/Pause/PendingReplay.h"

#include "Features/Pause/LevelRetry.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Scripts/Data/GamePersistentVariable.h"

void PendingReplay::OnEnable() {
    EventManager::OnRunPendingReplayCommandEvent += {this, &PendingReplay::RunPendingReplay};
    EventManager::OnReplayLevel += {this, &PendingReplay::ClearPending};
    EventManager::OnReplayLevelEvent += {this, &PendingReplay::ClearPending};
}

void PendingReplay::OnDisable() {
    EventManager::OnRunPendingReplayCommandEvent -= {this, &PendingReplay::RunPendingReplay};
    EventManager::OnReplayLevel -= {this, &PendingReplay::ClearPending};
    EventManager::OnReplayLevelEvent -= {this, &PendingReplay::ClearPending};
}

void PendingReplay::RunPendingReplay() {
    // Cleared before the life is asked for, so a replay that finds no life does not stay waiting.
    GamePersistentVariable::isPendingReplay = false;
    if (!LevelRetry::UseOneLife()) return;
    LevelRetry::ReplayInPlace();
}

void PendingReplay::ClearPending() { GamePersistentVariable::isPendingReplay = false; }
