/*
 * Decides between replaying now and sending the player for lives first. Both paths meet in
 * ActualReplay, called directly or by the lives shop's event.
 */
#include "Scripts/UI/Route/Popups/ReplayPopup.h"

#include "Features/Lives/LivesData.h"
#include "Platform/UI/Button.h"
#include "Scripts/Ads/Helper/RemoteConfigController.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"
#include "Scripts/UI/Route/Popups/LevelPopupExits.h"

namespace {
using Self = ReplayPopup;
}  // namespace

void ReplayPopup::MoreActionInAwake() {
    // Removed in MoreActionOnDestroy; the two must stay paired, as the event is static.
    LivesShopPopup::runPendingReplayCommandEvent += {this, &Self::ActualReplay};
    if (replayLevelButton) replayLevelButton->onClick.AddListener(this, &Self::Replay);
}

void ReplayPopup::MoreActionOnDestroy() { LivesShopPopup::runPendingReplayCommandEvent -= {this, &Self::ActualReplay}; }

void ReplayPopup::Replay() {
    const auto& lives = GamePersistentVariable::livesData;
    // Missing lives data counts as no life and leads to the shop.
    if (lives && lives->currentLives > 0) {
        if (!RemoteConfigController::GetBoolConfig(kInterstitialSwitch, false)) ActualReplay();
        Hide();
        return;
    }
    // Set before the route changes, so the shop can already find the replay pending when it opens.
    GamePersistentVariable::isPendingReplay = true;
    switchRouteEvent.Invoke(GameEnum::ScreenRoute::LivesShop);
}

void ReplayPopup::ActualReplay() {
    // Reported before the replay event, while the records still describe the attempt being given
    // up.
    LevelPopupExits::ReportLevelLose(currentLevel, levelObserver, levelBoosterObserver,
                                     GameEnum::EndLevelReason::Replay);
    replayLevelEvent.Invoke();
    changeLivesNumberEvent.Invoke(-1);
}
