/*
 * Ties three switches to the game settings in both directions: the settings set the switches at
 * awake and again whenever they are loaded, and a flipped switch writes back to the settings.
 * Music and sound then raise an event with the new state, while vibration updates a global flag.
 * Leaving and replaying are passed on through static events.
 */
#include "Scripts/UI/Route/Popups/PausePopup.h"

#include "Platform/UI/Button.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/Route/Popups/LevelPopupExits.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"

namespace {
using Self = PausePopup;
}  // namespace

GameSetting& PausePopup::Settings() const { return gameSetting ? *gameSetting : SharedAssets::GameSettings(); }

// Covers settings that were loaded before this popup subscribed; the loaded event covers those
// that come later.
void PausePopup::MoreActionInAwake() { OnGameSettingLoaded(); }

void PausePopup::RegisterMoreEvent() {
    DataAssetInitializer::gameSettingLoadedEvent += {this, &Self::OnGameSettingLoaded};
    if (returnHomeButton) returnHomeButton->onClick.AddListener(this, &Self::ReturnHome);
    if (replayLevelButton) replayLevelButton->onClick.AddListener(this, &Self::Replay);
    if (turnMusicToggle) turnMusicToggle->RegisterOnSwitchedEvent([this](bool on) { EnableGameMusic(on); });
    if (turnSoundToggle) turnSoundToggle->RegisterOnSwitchedEvent([this](bool on) { EnableGameSound(on); });
    if (vibrationToggle) vibrationToggle->RegisterOnSwitchedEvent([this](bool on) { EnableVibration(on); });
}

void PausePopup::UnregisterMoreEvent() {
    DataAssetInitializer::gameSettingLoadedEvent -= {this, &Self::OnGameSettingLoaded};
}

void PausePopup::OnGameSettingLoaded() {
    // Reads through Settings(), so the switches show the same object that the Enable methods write
    // to.
    const GameSetting& settings = Settings();
    if (turnMusicToggle) turnMusicToggle->SetState(settings.IsTurnOnBackgroundMusic());
    if (turnSoundToggle) turnSoundToggle->SetState(settings.IsTurnOnSound());
    if (vibrationToggle) vibrationToggle->SetState(settings.IsVibrate());
}

// Only raises the route event; this method doesn't hide the popup itself.
void PausePopup::ReturnHome() { switchRouteEvent.Invoke(GameEnum::ScreenRoute::ReturnHome); }

void PausePopup::ActualReplay() {
    // The report comes first, so it reads the attempt's progress and boosters before a listener
    // starts the level again.
    LevelPopupExits::ReportLevelLose(currentLevel, levelObserver, levelBoosterObserver,
                                     GameEnum::EndLevelReason::Replay);
    replayLevelEvent.Invoke();
}

void PausePopup::EnableGameMusic(bool isTurnOn) {
    Settings().SetIsTurnOnBackgroundMusic(isTurnOn);
    enableBackgroundMusicEvent.Invoke(isTurnOn);
}

void PausePopup::EnableGameSound(bool isTurnOn) {
    Settings().SetIsTurnOnSound(isTurnOn);
    enableGameSoundEvent.Invoke(isTurnOn);
}

void PausePopup::EnableVibration(bool isTurnOn) {
    // The setting and the global flag are two copies of one state and must change together.
    Settings().SetIsVibrate(isTurnOn);
    GamePersistentVariable::IsVibrate = isTurnOn;
}
