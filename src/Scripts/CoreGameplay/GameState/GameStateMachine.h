#pragma once

#include <memory>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/Data/FailState.h"

class BlockManager;
class ScrewBoxesObserver;

/// The level's referee: playing from each level start and each revive, won when the last block is gone, lost when
/// the time runs out, a bomb goes off or every block left waits on closed gates. A win and a loss never replace each
/// other, and a second of either is ignored. Entering a state shows its view.
class GameStateMachine : public Component {
public:
    /// The level's block count, asked again after each revive.
    Handle<BlockManager> blockManager;
    /// Seconds between entering play and giving the fingers the board back.
    float delayToEnableInputAfterRevived = 0.3f;
    /// The screw puzzle's box counters; the block game does not use them.
    ::ScrewBoxesObserver* screwBoxesObserver = nullptr;

    /// The input may take touches again (true) or must not (false).
    static inline Event<bool> enableInputEvent;

    ::ScrewBoxesObserver* ScrewBoxesObserver() const { return screwBoxesObserver; }
    ::GameState CurrentState() const { return currentState ? currentState->GameState() : ::GameState::Playing; }
    /// The cause of the last loss reported, whether or not it ended the level.
    FailState CurrentFailState() const { return _currentFailState; }
    void SetCurrentFailState(FailState state) { _currentFailState = state; }

    /// Enters `newState` when it allows it now; otherwise nothing happens.
    void ChangeState(std::unique_ptr<BaseGameState> newState);
    void EnterPlayingState();
    void EnterWinState();
    void EnterLoseState(FailState failState);
    void OnRevived(GameEnum::BoosterType boosterType);
    void OnReviveOnBomb(FailState failState);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void EnableInput() { enableInputEvent.Invoke(true); }
    void RecountBlocks();

    std::unique_ptr<BaseGameState> currentState;
    FailState _currentFailState = FailState::TimeEnded;
};
