#pragma once

#include "Kit/ObserverSystem/Event.h"

class Node;
class Text;

/// The hub's events of the sound switches, start-up, consent and adverts, the debug view, and the older gameplays.
namespace EventManager {

// Sound settings ----------------------------------------------------------------------------------------------------

/// A view's music switch: on to the settings manager.
extern Event<bool> OnEnableBackgroundMusicEvent;
/// The settings manager switches music on or off.
extern Event<bool> OnEnableBackgroundMusic;
/// A view's sound switch: on to the settings manager.
extern Event<bool> OnEnableGameSoundEvent;
/// The settings manager switches sound effects on or off.
extern Event<bool> OnEnableGameSound;

void DoFireOnEnableBackgroundMusicEvent(bool isEnable);
void DoFireOnEnableBackgroundMusic(bool isEnable);
void DoFireOnEnableGameSoundEvent(bool isEnable);
void DoFireOnEnableGameSound(bool isEnable);

// Start-up, consent and adverts -------------------------------------------------------------------------------------

/// The player gave privacy consent.
extern Event<> OnConsentGathered;
/// Consent was given before: start-up goes on as after OnConsentGathered.
extern Event<> OnAlreadyHasConsent;
/// The consent step of the advert network finished.
extern Event<> OnGdprConsentComplete;
/// The tracking-authorisation request was answered.
extern Event<> OnATTInitialized;
/// The remote configuration has been applied.
extern Event<> OnRemoteConfigUpdated;
/// Start the advert networks; true when personalised adverts are allowed.
extern Delegate<void(bool)> OnInitAds;
/// An interstitial advert closed.
extern Delegate<void()> OnAdmobInterAdClosed;
/// A rewarded advert closed.
extern Delegate<void()> OnAdmobRewardAdClosed;
/// A banner advert loaded.
extern Event<> onMaxBannerLoaded;

void DoFireConsentGathered();
void DoFireAlreadyHasConsent();
void DoFireGdprConsentComplete();
void DoFireATTInitialized();
void DoFireRemoteConfigUpdated();
void DoFireInitAds(bool state);
void DoFireAdmobInterAdClosed();
void DoFireAdmobRewardAdClosed();
void DoFireMaxBannerLoaded();

// Debug -------------------------------------------------------------------------------------------------------------

/// Load that level.
extern Event<int> OnDebugLoadLevel;
/// Load the next level.
extern Event<> OnDebugNextLevelEvent;
/// Load the previous level.
extern Event<> OnDebugPrevLevelEvent;
/// Win the level at once.
extern Event<> OnDebugWinLevelEvent;

void DoFireDebugLoadLevel(int level);
void DoFireDebugNextLevel();
void DoFireDebugPrevLevel();
void DoFireDebugWinLevel();

// Older gameplays ---------------------------------------------------------------------------------------------------

/// Unlock a screw box.
extern Event<> OnUnlockScrewBoxEvent;
/// The older gameplay screen's HUD was enabled.
extern Event<> OnGameplayHudEnabled;
/// The magnifier button was pressed.
extern Event<> OnMagnifierBtnClicked;
/// The super-magnifier button was pressed.
extern Event<> OnSuperMagnifierBtnClicked;
/// The compass button was pressed.
extern Event<> OnCompassBtnClicked;
/// Give a puzzle timer its box and label.
extern Event<Node*, Text*> OnAssignPuzzleTimerUI;

void DoFireUnlockScrewBoxEvent();
void DoFireGameplayHudEnabled();
void DoFireMagnifierBtnClicked();
void DoFireSuperMagnifierBtnClicked();
void DoFireCompassBtnClicked();
void DoFireAssignPuzzleTimerUI(Node* timerBox, Text* label);

}  // namespace EventManager
