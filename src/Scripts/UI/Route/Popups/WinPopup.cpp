/*
 * Runs the level-complete popup from the win event to the next level number. A win opens the popup
 * and starts a short wait, after which AdvanceLevel pays the coins, reports the win and raises the
 * saved level. Going home cuts the wait short and calls AdvanceLevel directly. Both ways share the
 * _advancePending flag, so a win is counted by whichever comes first and not again by the other.
 */
#include "Scripts/UI/Route/Popups/WinPopup.h"

#include <fmt/core.h>

#include "Kit/Events/AppEvents.h"
#include "Monetization/Analytics/WendrelTracking.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/Data/CoinLedger.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/LevelBoosterObserver.h"
#include "Scripts/Data/LevelDataContainer.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/LevelComplete/ConfettiBurst.h"
#include "Scripts/UI/Route/Popups/LevelPopupExits.h"
#include "Scripts/Utility/DataUtility.h"

namespace {
using Self = WinPopup;
}  // namespace

void WinPopup::RegisterMoreEvent() {
    GameStateWin::winLevelEvent += {this, &Self::OnLevelWinAsync};
    EventManager::OnDebugWinLevelEvent += {this, &Self::OnLevelWinAsync};
    if (continueButton) continueButton->onClick.AddListener(this, &Self::Continue);
    if (returnHomeButton) returnHomeButton->onClick.AddListener(this, &Self::ReturnHome);
}

void WinPopup::UnregisterMoreEvent() {
    GameStateWin::winLevelEvent -= {this, &Self::OnLevelWinAsync};
    EventManager::OnDebugWinLevelEvent -= {this, &Self::OnLevelWinAsync};
}

// Reads the record through this one place, so that tracking and advancing use the same counter
// whether or not a builder has set one.
IntVariable& WinPopup::Level() const { return currentLevel ? *currentLevel : SharedAssets::CurrentLevel(); }

// The win ------------------------------------------------------------------------------------------------------------

void WinPopup::OnLevelWinAsync() {
    if (coinText) coinText->SetText("0");
    // The button stays at zero scale until the coin count completes. With the default timing it
    // begins to grow 1.5 seconds after the win and is full size at 2.5.
    if (continueButton) continueButton->node().SetLocalScale(0);
    Show();
    if (fireworkFx) fireworkFx->Play();
    // A debug win arrives twice (the hub's event, then the win state's): the wait starts over, and the level moves
    // on once.
    Routines::Stop(_win);
    _advancePending = true;
    _win = Routines::Start(*this, AdvanceAfterWin());
}

Routine WinPopup::AdvanceAfterWin() {
    auto wait = RealSeconds(kAdvanceSeconds);
    co_await wait;
    AdvanceLevel();
}

void WinPopup::AdvanceLevel() {
    if (!_advancePending) return;
    // Cleared before the work starts, so that a second call finds nothing left to count.
    _advancePending = false;
    CollectCoin(kCoins);
    // Has to come before the level is raised below, because it reads the counter to learn which
    // level was won.
    TrackLevelWin();
    IntVariable& level = Level();
    const LevelDataContainer& levels = levelDataContainer ? *levelDataContainer : SharedAssets::LevelData();
    const int loops = UserData::NumLevelLoop();
    // Compares the level just won, before it is raised. With maxLevel 50 and no loops, winning 49
    // changes nothing here; winning 50 makes loops 1 and the level 51. Winning 51 gives 51 - 1 =
    // 50, so loops becomes 2, and the difference stays at 50 from then on.
    if (level.Value() - loops >= levels.maxLevel) UserData::SetNumLevelLoop(loops + 1);
    level.SetValue(level.Value() + 1);
    level.Save();
}

void WinPopup::CollectCoin(int numCoin) {
    if (coinText) coinText->SetText("0");
    // The coins land when the count ends; through the ledger, so that leaving mid-count still pays them.
    CoinLedger::Grant(float(numCoin), timeCollectCoin);
    _tweens.push_back(Tween::Virtual(*this, 0, float(numCoin), timeCollectCoin, [this](float value) {
                          if (coinText) coinText->SetText(fmt::format("{}", int(value)));
                      }).OnComplete([this] {
        // Chained to the end of the count, so the button does not appear while the number is still
        // rising.
        if (continueButton) _tweens.push_back(Tween::Scale(*continueButton, 1, timeCollectCoin));
    }));
}

void WinPopup::TrackLevelWin() {
    const int level = Level().Value();
    const LevelBoosterObserver& boosters = levelBoosterObserver ? *levelBoosterObserver : SharedAssets::LevelBoosters();
    const std::string key = fmt::format("{}_{}", GameConstants::IS_FIRST_WIN_LEVEL, level);
    // A missing key loads as true, so a level number with nothing stored counts as a first win.
    // That win sends both reports; later wins of the same number send only the general one.
    if (DataUtility::Load(key, true)) {
        WendrelTracking::TrackLevelFirstWin(level, boosters);
        DataUtility::Save(key, false);
    }
    WendrelTracking::TrackLevelWin(level, boosters);
}

// The ways on --------------------------------------------------------------------------------------------------------

// Home loads the menu at the start of the next frame, which ends this popup: a win not yet counted counts now.
void WinPopup::ReturnHome() {
    Routines::Stop(_win);
    // Does nothing if the wait has already run out, so leaving late does not pay or advance a
    // second time.
    AdvanceLevel();
    LevelPopupExits::LoadMenuScene(menuScene);
}

void WinPopup::OnInterstitialAdCompleted() {
    _tweens.push_back(Tween::Delay(*this, kHideAfterAdvertSeconds).OnComplete([this] { HideImmediately(); }));
    goLevelEvent.Invoke(Level().Value());
}
