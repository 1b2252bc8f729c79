#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "Features/Settings/SettingsViewRefs.h"
#include "Kit/UIView/BaseUIViewController.h"
#include "Platform/Tween/Tween.h"

class GameSetting;

/// The settings popup: music, sound and vibration switches, the language list that drops down under its button,
/// and the way to rate the game. A new language shows at once on every text and is saved.
class SettingsView : public BaseUIViewController<SettingsViewRefs> {
public:
    static constexpr float kListDropSeconds = 0.3f;
    static constexpr float kListFadeSeconds = 0.2f;

    void SettingGameMusic(bool value);
    void SettingGameSound(bool value);
    /// Stores the vibration setting alone: the run's haptics switch is the pause view's.
    void EnableVibration(bool value);
    /// Drops the language list down, the language in use highlighted.
    void OpenLanguageDropdown();
    /// Folds the list away and fades it out.
    void CloseLanguageDropdown();
    /// Shows every text in `language`, closes the list and saves the choice (even when it is the one in use).
    void ChangeLanguage(std::string_view language);
    /// Sets the switches from the stored settings.
    void OnGameSettingLoaded();

    /// The list is shown (including while it folds away).
    bool IsLanguageListShown() const;
    /// The list's button would open the list (false while it is open or still fading out).
    bool ListButtonOpens() const { return _listButtonOpens; }

protected:
    void OnCreate() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    void OnListButton();
    void CloseView();
    void OpenRateUs();
    void SetListScaleY(float y);
    float ListScaleY() const;
    void ShowLanguageName();
    GameSetting& Settings() const;

    bool _listButtonOpens = true;
    std::vector<TweenHandle> _tweens;
};
