/*
 * Decides whether a level is in play, won or lost by turning events from the loader, blocks,
 * timer, bombs and gates into state changes. Every change goes through ChangeState, where the new
 * state may refuse; an accepted win or loss then announces itself from its Enter. Revives lead
 * back to play and ask for the blocks to be counted again.
 */
#include "Scripts/CoreGameplay/GameState/GameStateMachine.h"

#include <fmt/core.h>

#include "Kit/Events/AppEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Analytics/AnalyticsManager.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Common/Logger.h"
#include "Scripts/CoreGameplay/Blocks/BlockManager.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/CoreGameplay/SpecialElements/TimingBomb.h"
#include "Scripts/CoreGameplay/Timer/LevelTimeCounter.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"

bool LevelEndState::CanTransitionTo() {
    // This is asked before the switch, so it sees the state about to be left. With no state yet,
    // CurrentState reports Playing and the end is allowed.
    const ::GameState now = _gameStateMachine.CurrentState();
    return now != ::GameState::Win && now != ::GameState::Lose;
}

void GameStateWin::Enter() {
    EventManager::DoFireShowViewEvent({Views::LevelComplete});
    winLevelEvent.Invoke();
    AnalyticsManager::LogLevelCompletedEvent(UserData::CurrentLevel());
    EventManager::DoFireLevelComplete();
}

void GameStateLose::Enter() {
    // The cause is read from the machine, so it has to be stored there before this state is
    // entered.
    EventManager::DoFireShowViewEvent({Views::Revive, _gameStateMachine.CurrentFailState()});
}

void GameStateMachine::OnCreate() {
    if (!screwBoxesObserver) screwBoxesObserver = &SharedAssets::ScrewBoxes();
    LevelLoader::startLevelEvent += {this, &GameStateMachine::EnterPlayingState};
    BlockManager::winLevelEvent += {this, &GameStateMachine::EnterWinState};
    LevelTimeCounter::loseLevelEvent += {this, &GameStateMachine::EnterLoseState};
    TimingBomb::loseLevelEvent += {this, &GameStateMachine::EnterLoseState};
    EventManager::OnGateClosedFail += {this, &GameStateMachine::EnterLoseState};
    EventManager::OnReviveEvent += {this, &GameStateMachine::OnRevived};
    EventManager::OnReviveOnBombEvent += {this, &GameStateMachine::OnReviveOnBomb};
    EventManager::OnGateFailReviveEvent += {this, &GameStateMachine::OnReviveOnBomb};
    EventManager::OnDebugWinLevelEvent += {this, &GameStateMachine::EnterWinState};
    // The first state is set directly rather than through EnterPlayingState, so no input event is
    // scheduled here; that comes with the level start event.
    ChangeState(std::make_unique<GameStatePlaying>());
    EventManager::DoFireShowViewEvent({Views::GameplayHud});
}

void GameStateMachine::OnDestroy() {
    // These lines mirror the subscriptions in OnCreate, so a new one has to be added in both
    // places.
    LevelLoader::startLevelEvent -= {this, &GameStateMachine::EnterPlayingState};
    BlockManager::winLevelEvent -= {this, &GameStateMachine::EnterWinState};
    LevelTimeCounter::loseLevelEvent -= {this, &GameStateMachine::EnterLoseState};
    TimingBomb::loseLevelEvent -= {this, &GameStateMachine::EnterLoseState};
    EventManager::OnGateClosedFail -= {this, &GameStateMachine::EnterLoseState};
    EventManager::OnReviveEvent -= {this, &GameStateMachine::OnRevived};
    EventManager::OnReviveOnBombEvent -= {this, &GameStateMachine::OnReviveOnBomb};
    EventManager::OnGateFailReviveEvent -= {this, &GameStateMachine::OnReviveOnBomb};
    EventManager::OnDebugWinLevelEvent -= {this, &GameStateMachine::EnterWinState};
}

void GameStateMachine::ChangeState(std::unique_ptr<BaseGameState> newState) {
    // A refusal must come before Exit, so that the current state stays untouched. The new state
    // has to be non-null.
    if (!newState->CanTransitionTo()) return;
    if (currentState) currentState->Exit();
    // The new state is in place before its Enter runs, so listeners to the events it fires already
    // read it from CurrentState. The old state is destroyed here, after its Exit.
    currentState = std::move(newState);
    currentState->Enter();
}

void GameStateMachine::EnterPlayingState() {
    ChangeState(std::make_unique<GameStatePlaying>());
    Tween::DelayedCall(*this, delayToEnableInputAfterRevived, [this] { EnableInput(); });
}

void GameStateMachine::EnterWinState() { ChangeState(std::make_unique<GameStateWin>(*this)); }

void GameStateMachine::EnterLoseState(FailState failState) {
    Logger::Log(fmt::format("EnterLoseState: {}", EnumName(failState)));
    // Stored ahead of the change because GameStateLose::Enter passes it to the revive view. A bomb
    // reported after a time-out is refused as a loss but still replaces the stored cause.
    _currentFailState = failState;
    ChangeState(std::make_unique<GameStateLose>(*this));
}

// A win refused while the level stood lost is found again by the recount, now that the level is back in play.
void GameStateMachine::OnRevived(GameEnum::BoosterType) {
    EnterPlayingState();
    RecountBlocks();
}

void GameStateMachine::RecountBlocks() {
    if (blockManager) blockManager->Recount();
}

void GameStateMachine::OnReviveOnBomb(FailState) {
    // Play has to resume before the recount, since a win found while the state is still Lose would
    // be refused. The cause passed in makes no difference.
    EnterPlayingState();
    RecountBlocks();
}
