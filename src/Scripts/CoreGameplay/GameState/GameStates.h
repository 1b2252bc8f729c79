#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/Data/GameEnum.h"

class GameStateMachine;

/// Where a level stands.
enum class GameState : int32_t { Playing = 0, Win = 1, Lose = 2 };

inline constexpr std::array<std::string_view, 3> kGameStateNames{"Playing", "Win", "Lose"};
constexpr std::span<const std::string_view> EnumNames(GameState) { return kGameStateNames; }

/// One state of the level's referee: whether it may be entered now, and what entering and leaving it do.
class BaseGameState {
public:
    virtual ~BaseGameState() = default;
    virtual ::GameState GameState() const = 0;
    virtual bool CanTransitionTo() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;
};

/// The level is being played. It can always be entered: a level start or a revive leaves a win or a loss.
class GameStatePlaying : public BaseGameState {
public:
    ::GameState GameState() const override { return ::GameState::Playing; }
    bool CanTransitionTo() override { return true; }
    void Enter() override {}
    void Exit() override {}
    void Update() override {}
};

/// A state that ends the level. Neither can be entered over the other, nor twice: whichever ends the level first
/// decides it.
class LevelEndState : public BaseGameState {
public:
    explicit LevelEndState(GameStateMachine& gameStateMachine) : _gameStateMachine(gameStateMachine) {}
    bool CanTransitionTo() override;
    void Exit() override {}
    void Update() override {}

protected:
    GameStateMachine& _gameStateMachine;
};

/// The last block is gone: the level-complete view shows and the win is reported once.
class GameStateWin : public LevelEndState {
public:
    static inline Event<> winLevelEvent;

    using LevelEndState::LevelEndState;
    ::GameState GameState() const override { return ::GameState::Win; }
    void Enter() override;
};

/// The time ran out, a bomb went off or the gates closed for good: the revive view shows with the cause.
class GameStateLose : public LevelEndState {
public:
    static inline Event<> loseLevelEvent;
    static inline Event<GameEnum::BoosterType> showRevivePopupEvent;

    using LevelEndState::LevelEndState;
    ::GameState GameState() const override { return ::GameState::Lose; }
    void Enter() override;
};
