/*
 * Answers the questions shared by the views that stop a level, and replays it, by asking the event
 * hub, the saved data and the scene manager. Each question is asked afresh, so an answer holds
 * only for the moment of the call.
 */
#include "Features/Pause/LevelRetry.h"

#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesData.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/LoadoutPrefs.h"
#include "Scripts/Data/UserData.h"

namespace LevelRetry {

bool UseOneLife() { return EventManager::DoFireOnLivesUsedEvent(1); }

bool HasLife() {
    // Infinite lives are tested first, so they count even while livesData is unset; without them,
    // unset data means no life.
    if (LivesController::IsInfiniteLives()) return true;
    const auto& lives = GamePersistentVariable::livesData;
    return lives && lives->CurrentLives() >= 1;
}

// Asked of the hub directly: without a loadout in the scene the answer is plainly no, not a failed handler.
bool IsLoadoutActive() { return EventManager::OnGetLoadoutStatus.Invoke().value_or(false); }

bool IsStreakAtStake() {
    return EventManager::OnGetStreakStatus.Invoke().value_or(false) && LoadoutPrefs::Streak() > 0;
}

bool IsAtOrPastMenuStart() { return UserData::CurrentLevel() >= RemoteConfig::menuStartLevel; }

// The menu alone gives a count of 1, and a level over it gives 2.
bool IsLevelOpen() { return SceneManager::Count() > 1; }

void ReplayInPlace() {
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    EventManager::DoFireReplayLevel();
    EventManager::DoFireLevelRetryInGame();
}

Tracked& RunOwner() {
    // Built on the first call and shared by all callers.
    static Tracked owner;
    return owner;
}

}  // namespace LevelRetry
