#pragma once

#include "Kit/ObserverSystem/Event.h"

/// The hub's events of a level's life cycle and of its timer.
namespace EventManager {

// Level life cycle --------------------------------------------------------------------------------------------------

/// The level's object is in place.
extern Event<> OnLevelLoaded;
/// A scene transition has finished.
extern Event<> OnLoadTransitionComplete;
/// The player touched a block for the first time in this level: timers and bombs may count.
extern Event<> OnLevelStart;
/// A view covers the level: timers and bombs hold.
extern Event<> OnPauseGame;
/// The covering view closed, or play goes on after a loss.
extern Event<> OnResumeGame;
/// The player continued after a loss.
extern Event<> OnGetMoreTime;
/// The level holds that many blocks.
extern Event<int> OnSetLevelTotalBlocks;
/// That many blocks remain.
extern Event<int> OnUpdateRemainingBlocks;
/// The level is won.
extern Event<> OnLevelComplete;
/// The player quit the level to go home.
extern Event<> OnLevelQuit;
/// The player retried the level from within it.
extern Event<> OnLevelRetryInGame;
/// The player declined a revive.
extern Event<> OnLevelReviveCancel;
/// Play the level again.
extern Event<> OnReplayLevel;
/// Play the level again (older request).
extern Event<> OnReplayLevelEvent;
/// Load that level.
extern Event<int> OnGoLevelEvent;
/// Load the next level.
extern Event<> OnNextLevelEvent;
/// The advert break is over.
extern Event<> OnAdBreakOver;

void DoFireLevelLoaded();
void DoFireLoadTransitionComplete();
void DoFireStartLevel();
void DoFirePauseGame();
void DoFireResumeGame();
void DoFireGetMoreTime();
void DoFireSetLevelTotalBlocks(int blocks);
void DoFireUpdateRemainingBlocks(int blocks);
void DoFireLevelComplete();
void DoFireLevelQuit();
void DoFireLevelRetryInGame();
void DoFireLevelReviveCancel();
void DoFireReplayLevel();
void DoFireOnReplayLevelEvent();
void DoFireGoLevelEvent(int level);
void DoFireNextLevelEvent();
void DoFireOnAdBreakOver();

// Level timer -------------------------------------------------------------------------------------------------------

/// A shown second from 15 down to 0 passed.
extern Event<> onTimerRedWarn;
/// 30 or 29 seconds are left.
extern Event<> onTimerRedBeep;
/// Query: the level's total time in seconds.
extern Event<int()> OnGetLevelTotalTime;
/// Query: the time the level itself allows, in seconds.
extern Event<int()> OnGetLevelTime;
/// Query: the seconds left.
extern Event<int()> OnGetLevelRemainingTime;

void DoFireTimerRedWarn();
void DoFireTimerRedBeep();
// The three time queries have no default: they are raised only inside a level, where the timer answers. Raised with
// nobody to answer, each counts a failed handler and gives 0.
int DoFireGetLevelTotalTime();
int DoFireGetLevelTime();
int DoFireGetLevelRemainingTime();

}  // namespace EventManager
