#pragma once

#include <string_view>
#include <vector>

#include "Kit/ObserverSystem/Event.h"
#include "Platform/Core/Handle.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/UI/Route/BasePopup.h"

class Button;
class CanvasGroup;
class GameSetting;
class Image;
class UIRect;
class WendrelToggle;

/// The older settings popup: music, sound and vibration switches, a language list that drops down under its
/// button, and the way to the rating popup. A new language shows at once on every text and is saved.
class SettingPopup : public BasePopup {
public:
    static constexpr float kListDropSeconds = 0.3f;
    static constexpr float kListFadeSeconds = 0.2f;

    /// The music and sound switches were turned; nothing listens.
    static inline Event<bool> enableBackgroundMusicEvent;
    static inline Event<bool> enableGameSoundEvent;
    /// Asks for the rating popup.
    static inline Event<GameEnum::ScreenRoute> switchRouteEvent;

    Handle<WendrelToggle> turnMusicToggle;
    Handle<WendrelToggle> turnSoundToggle;
    Handle<WendrelToggle> vibrationToggle;
    Handle<UIRect> chooseLanguageContainer;
    Handle<CanvasGroup> chooseLanguageContainerCanvasGroup;
    Handle<Button> openLanguageDropdownButton;
    /// One per language, in the order of the available languages; the lit background marks the one in use.
    std::vector<Handle<Button>> chooseLanguageButtons;
    std::vector<Handle<Image>> chooseLanguageButtonBackground;
    Handle<Button> rateButton;
    /// The settings; the game's shared settings when left unset.
    GameSetting* gameSetting = nullptr;

    void SettingGameMusic(bool isTurnOn);
    void SettingGameSound(bool isTurnOn);
    /// Stores the vibration setting alone: the run's haptics switch belongs to the pause popups.
    void EnableVibration(bool isTurnOn);
    /// Sets the switches from the stored settings.
    void OnGameSettingLoaded();
    /// Drops the list down, the language in use lit; presses in the list no longer close the popup.
    void OpenLanguageDropdown();
    /// Fades and folds the list away.
    void CloseLanguageDropdown();
    /// Shows every text in `language`, closes the list and saves the choice.
    void ChangeLanguage(std::string_view language);
    /// Asks for the rating popup.
    void Rate();

    /// The language button would open the list (false while it is open or still fading out).
    bool ListButtonOpens() const { return _listButtonOpens; }

protected:
    void RegisterMoreEvent() override;
    void UnregisterMoreEvent() override;
    void MoreActionInAwake() override;

private:
    void OnListButton();
    float ListScaleY() const;
    void SetListScaleY(float y);
    void ShowLanguageName();
    GameSetting& Settings() const;

    bool _listButtonOpens = true;
};
