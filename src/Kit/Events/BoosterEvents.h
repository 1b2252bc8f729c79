#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Scripts/Data/FailState.h"
#include "Scripts/Data/GameEnum.h"

class Sprite;

/// The hub's events of the boosters, of revives after a loss, and of the pre-level loadout and win streak.
namespace EventManager {

// Boosters ----------------------------------------------------------------------------------------------------------

/// The freeze booster was used.
extern Event<> OnFreezeBoosterUsed;
/// The hammer booster was used.
extern Event<> OnHammerBoosterUsed;
/// The magnet booster was used.
extern Event<> OnMagnetBoosterUsed;
/// The rocket booster was used.
extern Event<> OnRocketBoosterUsed;
/// Apply a booster that was just bought.
extern Event<GameEnum::BoosterType> OnUseBoosterEvent;
/// The count of the booster with that index changed.
extern Event<int> OnUpdateBoosterQuantityEvent;
/// The coin count changed to this.
extern Event<float> OnUpdateCoinTextEvent;
/// Offer that booster for sale.
extern Event<GameEnum::BoosterType> OnShowBuyBoosterPopupEvent;
/// The tutorial of that booster was completed.
extern Event<GameEnum::BoosterType> OnCompletedBoosterTutorial;

void DoFireFreezeBoosterUsed();
void DoFireHammerBoosterUsed();
void DoFireMagnetBoosterUsed();
void DoFireRocketBoosterUsed();
void DoFireUseBoosterEvent(GameEnum::BoosterType boosterType);
void DoFireUpdateBoosterQuantityEvent(int boosterIndex);
void DoFireUpdateCoinTextEvent(float coin);
void DoFireShowBuyBoosterPopupEvent(GameEnum::BoosterType boosterType);
void DoFireCompletedBoosterTutorial(GameEnum::BoosterType boosterType);

// Revive and fail ---------------------------------------------------------------------------------------------------

/// Revive after the time ran out, with the booster given along.
extern Event<GameEnum::BoosterType> OnReviveEvent;
/// Revive after a bomb exploded.
extern Event<FailState> OnReviveOnBombEvent;
/// Revive after the metal gates closed on every block.
extern Event<FailState> OnGateFailReviveEvent;
/// The player refused the revive.
extern Event<> OnReviveRefusedEvent;
/// Every block left waits on closed metal gates: the level is lost.
extern Event<FailState> OnGateClosedFail;

void DoFireOnReviveEvent(GameEnum::BoosterType boosterType);
void DoFireOnReviveOnBombEvent(FailState failState);
void DoFireGateFailReviveEvent(FailState failState);
void DoFireOnReviveRefusedEvent();
void DoFireGateClosedFail(FailState failState);

// Loadout and streak ------------------------------------------------------------------------------------------------

/// Query: whether the loadout is active.
extern Event<bool()> OnGetLoadoutStatus;
/// Query: whether the win streak is active.
extern Event<bool()> OnGetStreakStatus;
/// Query: whether that booster is in the selected loadout.
extern Event<bool(GameEnum::BoosterType)> OnGetLoadoutBoosterStatus;
/// Query: the icon of the current streak step.
extern Event<const Sprite*()> OnGetCurrentStreakIcon;
/// The player put that booster in the loadout.
extern Event<GameEnum::BoosterType> OnSelectLoadoutBooster;
/// The player took that booster out of the loadout.
extern Event<GameEnum::BoosterType> OnDeselectLoadoutBooster;
/// Play was pressed on the loadout.
extern Event<> OnLoadOutPlayBtnClicked;
/// The loadout's rewards were given.
extern Event<> OnLoadoutSelected;
/// Add that many seconds to the level.
extern Event<float> OnAddTimeToLevel;
/// Launch that many rockets before the level.
extern Event<int> OnRocketLaunchPreLevel;
/// The player goes home from the level.
extern Event<> OnGotoHome;
/// The win streak ended at that length.
extern Event<int> OnStreakEnd;

// The three loadout queries have no default: they are raised only where the loadout controller answers. Raised with
// nobody to answer, each counts a failed handler and gives false.
bool DoFireIsLoadoutActive();
bool DoFireIsStreakActive();
bool DoFireIsLoadoutBoosterActive(GameEnum::BoosterType booster);
/// The last handler's icon; nullptr while nothing is subscribed.
const Sprite* DoFireGetCurrentStreakIcon();
void DoFireSelectLoadoutBooster(GameEnum::BoosterType boosterType);
void DoFireDeselectLoadoutBooster(GameEnum::BoosterType boosterType);
void DoFireLoadOutPlayBtnClicked();
void DoFireLoadoutSelected();
void DoFireAddTimeToLevel(float time);
void DoFireRocketLaunchPreLevel(int rockets);
void DoFireGotoHome();
void DoFireStreakEnd(int streak);

}  // namespace EventManager
