/*
 * Keeps the switches and the language list in step with the stored game settings. A switch writes
 * its setting and, for music and sound, announces the change; a loading announcement works the
 * other way and sets the switches from the settings. The language list opens and folds through
 * tweens kept in _tweens, which an open or a close stops before starting its own, and
 * _listButtonOpens decides which of the two the list button does. Choosing a language applies it,
 * folds the list, stores the choice and renames the button.
 */
#include "Scripts/UI/Route/Popups/SettingPopup.h"

#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/Common/GameLanguage.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Loading/GameVariableInitializer.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Theme/Buttons.h"

GameSetting& SettingPopup::Settings() const { return gameSetting ? *gameSetting : SharedAssets::GameSettings(); }

void SettingPopup::MoreActionInAwake() {
    // Settings loaded before the popup woke are not announced to it again, so the switches are set
    // here too.
    OnGameSettingLoaded();
    if (chooseLanguageContainer) chooseLanguageContainer->node().SetActive(false);
    ShowLanguageName();
}

// The settings are loaded as the scene starts, which may be after the popup woke: it hears either announcement.
void SettingPopup::RegisterMoreEvent() {
    GameVariableInitializer::gameSettingLoadedEvent += {this, &SettingPopup::OnGameSettingLoaded};
    DataAssetInitializer::gameSettingLoadedEvent += {this, &SettingPopup::OnGameSettingLoaded};
    if (turnMusicToggle) turnMusicToggle->RegisterOnSwitchedEvent([this](bool on) { SettingGameMusic(on); });
    if (turnSoundToggle) turnSoundToggle->RegisterOnSwitchedEvent([this](bool on) { SettingGameSound(on); });
    if (vibrationToggle) vibrationToggle->RegisterOnSwitchedEvent([this](bool on) { EnableVibration(on); });
    if (rateButton) rateButton->onClick.AddListener(this, &SettingPopup::Rate);
    if (openLanguageDropdownButton) openLanguageDropdownButton->onClick.AddListener(this, &SettingPopup::OnListButton);
    // The shorter of the two lists sets the limit: with 12 buttons and 10 languages, the last two
    // buttons get no listener. The index is captured by value, since the loop is long over when a
    // button is pressed.
    for (size_t i = 0; i < chooseLanguageButtons.size() && i < GameConstants::AvailableLanguages.size(); ++i)
        if (auto* button = chooseLanguageButtons[i].Get())
            button->onClick.AddListener(*this, [this, i] { ChangeLanguage(GameConstants::AvailableLanguages[i]); });
}

void SettingPopup::UnregisterMoreEvent() {
    // The loading events are static and may fire after the popup has gone, so its handlers must be
    // removed.
    GameVariableInitializer::gameSettingLoadedEvent -= {this, &SettingPopup::OnGameSettingLoaded};
    DataAssetInitializer::gameSettingLoadedEvent -= {this, &SettingPopup::OnGameSettingLoaded};
}

void SettingPopup::OnGameSettingLoaded() {
    const GameSetting& settings = Settings();
    if (turnMusicToggle) turnMusicToggle->SetState(settings.IsTurnOnBackgroundMusic());
    if (turnSoundToggle) turnSoundToggle->SetState(settings.IsTurnOnSound());
    if (vibrationToggle) vibrationToggle->SetState(settings.IsVibrate());
}

void SettingPopup::SettingGameMusic(bool isTurnOn) {
    // Stored before it is announced, so a listener that reads the settings finds the new value.
    Settings().SetIsTurnOnBackgroundMusic(isTurnOn);
    enableBackgroundMusicEvent.Invoke(isTurnOn);
}

void SettingPopup::SettingGameSound(bool isTurnOn) {
    Settings().SetIsTurnOnSound(isTurnOn);
    enableGameSoundEvent.Invoke(isTurnOn);
}

void SettingPopup::EnableVibration(bool isTurnOn) { Settings().SetIsVibrate(isTurnOn); }

void SettingPopup::Rate() { switchRouteEvent.Invoke(GameEnum::ScreenRoute::Rate); }

// The language list ------------------------------------------------------------------------------------------------

void SettingPopup::OnListButton() {
    if (_listButtonOpens)
        OpenLanguageDropdown();
    else
        CloseLanguageDropdown();
}

float SettingPopup::ListScaleY() const {
    // Without a list the scale reads as 1, that of a list fully open.
    return chooseLanguageContainer ? chooseLanguageContainer->node().LocalScale().y : 1;
}

void SettingPopup::SetListScaleY(float y) {
    if (!chooseLanguageContainer) return;
    Node& list = chooseLanguageContainer->node();
    // Only the height changes; the other two axes keep their scale.
    list.SetLocalScale(Vec3(list.LocalScale().x, y, list.LocalScale().z));
}

void SettingPopup::OpenLanguageDropdown() {
    if (!chooseLanguageContainer) return;
    // An open that cuts a fold short starts from a whole, opaque list.
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    if (chooseLanguageContainerCanvasGroup) chooseLanguageContainerCanvasGroup->alpha = 1;
    chooseLanguageContainer->node().SetActive(true);
    // The list starts flat and unfolds to full height, also when it was caught halfway through a
    // fold.
    chooseLanguageContainer->node().SetLocalScale(Vec3(1, 0, 1));
    _tweens.push_back(Tween::To(
        *this, [this] { return ListScaleY(); }, [this](float y) { SetListScaleY(y); }, 1, kListDropSeconds));
    // Switched at once and not when the tween ends, so a press during the unfolding already closes
    // the list.
    _listButtonOpens = false;
    const std::string& current = Settings().CurrentLanguage();
    // Marks the language in use. A background beyond the last language is switched off, as it can
    // match none.
    for (size_t i = 0; i < chooseLanguageButtonBackground.size(); ++i)
        if (auto* background = chooseLanguageButtonBackground[i].Get())
            background->SetEnabled(i < GameConstants::AvailableLanguages.size() &&
                                   GameConstants::AvailableLanguages[i] == current);
    // While the list is open, a press outside does not close the whole popup.
    isAbleToHideOnClickOutside = false;
}

void SettingPopup::CloseLanguageDropdown() {
    if (!chooseLanguageContainer) return;
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    // The callbacks hold their own handles and test them, because the list or its group may be
    // gone when a tween reports.
    Handle<CanvasGroup> group = chooseLanguageContainerCanvasGroup;
    Handle<UIRect> list = chooseLanguageContainer;
    auto faded = [this, group, list] {
        if (group) group->alpha = 1;
        if (list) list->node().SetActive(false);
        // The button opens again only after the fade; a press before that restarts the closing.
        _listButtonOpens = true;
    };
    if (group) {
        // A close that interrupts an earlier fade starts again from full opacity.
        group->alpha = 1;
        _tweens.push_back(Tween::Virtual(*this, 1, 0, kListFadeSeconds, [group](float a) {
                              if (group) group->alpha = a;
                          }).OnComplete(faded));
    } else {
        // With no group to fade, a plain delay of the same length still switches the list off and
        // hands the button back.
        _tweens.push_back(Tween::DelayedCall(*this, kListFadeSeconds, faded));
    }
    // The fold runs beside the fade. At its end the height goes from 0 back to 1, so the list is
    // not left flat.
    _tweens.push_back(
        Tween::To(
            *this, [this] { return ListScaleY(); }, [this](float y) { SetListScaleY(y); }, 0, kListDropSeconds)
            .OnComplete([this] { SetListScaleY(1); }));
    isAbleToHideOnClickOutside = true;
}

void SettingPopup::ChangeLanguage(std::string_view language) {
    GameLanguage::Apply(language);
    CloseLanguageDropdown();
    // Has to precede ShowLanguageName, which reads the language back from the settings.
    Settings().SetCurrentLanguage(std::string(language));
    ShowLanguageName();
}

// The list's button reads the language in use, in that language's own name.
void SettingPopup::ShowLanguageName() {
    if (!openLanguageDropdownButton) return;
    Text* label = Theme::LabelOf(*openLanguageDropdownButton);
    if (!label) return;
    auto* localized = label->Get<LocalizedText>();
    // Added on the first call only; later calls find the component and just change its key.
    if (!localized) localized = &label->node().Add<LocalizedText>();
    // The language code completes the key: "en" gives Settings.Language.en.
    localized->SetKey("Settings.Language." + Settings().CurrentLanguage());
}
