#pragma once

#include <any>
#include <string_view>

#include "Features/Pause/PauseViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"

/// The pause popup, over a level (from the HUD) and over the menu (from the home view's settings): the music, sound
/// and vibration switches, the version, the privacy policy and a hidden developer panel. Over a level at or past the
/// menu start level it also offers the way home, free while the level is untouched and for a life once it has been
/// played (a win streak at stake is warned about first). The level holds while it is open.
class PauseView : public BaseUIViewController<PauseViewRefs> {
public:
    /// Taps on the version that open the developer panel.
    static constexpr int DebugTapRequiredCount = 5;
    static constexpr std::string_view kPrivacyPolicyUrl = "https://tintgate.example/privacy";

    void Show(const std::any& model) override;

    /// Resumes the level and closes.
    void CloseView();
    void EnableGameMusic(bool value);
    void EnableGameSound(bool value);
    void EnableVibration(bool value);
    /// Counts a tap on the hidden target; the developer panel opens on the tap that reaches the required count.
    void OnDebugButtonTap();
    /// The way home: free from an untouched level, else through the give-up panel.
    void ReturnHome();
    /// Gives the level up for a life, after the streak warning when a streak is at stake.
    void GiveUp();
    void ActualGiveUp();
    /// Back from the give-up panel to the settings.
    void CloseGiveUp();
    /// Sets the switches from the stored settings.
    void OnGameSettingLoaded();

    int DebugTapCount() const { return _debugTapCount; }

protected:
    void OnCreate() override;
    void OnDisable() override { _debugTapCount = 0; }
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void ResetStreakInfo();
    void ShowPanel(bool giveUp);
    void Leave();
    void OpenPrivacyPolicy();
    void OpenDebugView();
    void ShowAdvertsDebug();
    GameSetting& Settings() const;

    bool hasShownStreakDialogue = false;
    int _debugTapCount = 0;
};
