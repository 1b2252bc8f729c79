#pragma once

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class GameSetting;
class IntVariable;
class LevelBoosterObserver;
class LevelObserver;
class WendrelToggle;

/// The older screens' pause popup: the music, sound and vibration switches, saved as they change, and the way home
/// through the return-home popup. It does not hold the level: the timer goes on behind it. Its replay button does
/// nothing; the replay it carries runs only after an interstitial that nothing shows.
class PausePopup : public BasePopup {
public:
    Handle<Button> returnHomeButton;
    Handle<Button> replayLevelButton;
    Handle<WendrelToggle> turnMusicToggle;
    Handle<WendrelToggle> turnSoundToggle;
    Handle<WendrelToggle> vibrationToggle;
    /// The shared records unless a builder sets others.
    IntVariable* currentLevel = nullptr;
    GameSetting* gameSetting = nullptr;
    LevelObserver* levelObserver = nullptr;
    LevelBoosterObserver* levelBoosterObserver = nullptr;

    /// The switches' new states; nothing listens.
    static inline Event<bool> enableBackgroundMusicEvent;
    static inline Event<bool> enableGameSoundEvent;
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;
    /// The replay action has reported the loss: the level loader plays the level again.
    static inline Event<> replayLevelEvent;

    /// Opens the return-home popup in place of this one.
    void ReturnHome();
    void Replay() {}
    /// Reports the loss for a replay and asks for the level again.
    void ActualReplay();
    void OnInterstitialAdToReplayCompleted() { ActualReplay(); }
    void EnableGameMusic(bool isTurnOn);
    void EnableGameSound(bool isTurnOn);
    void EnableVibration(bool isTurnOn);
    /// Shows the switches as the settings stand.
    void OnGameSettingLoaded();

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;
    void MoreActionInAwake() override;

private:
    GameSetting& Settings() const;
};
