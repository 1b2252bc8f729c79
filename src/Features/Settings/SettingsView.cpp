/*
 * Keeps the settings popup in step with the stored GameSetting. Values come in through
 * OnGameSettingLoaded, at creation and again on either load event, and go out through the switch
 * callbacks and ChangeLanguage. Opening and closing the language list share _tweens and
 * _listButtonOpens: each stops the running tweens before it starts its own, and the flag decides
 * which of the two the list's button runs next.
 */
#include "Features/Settings/SettingsView.h"

#include <string>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Scene/Node.h"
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

namespace {
/// The translation key of a language's own name, as the list and its button show it.
std::string LanguageNameKey(std::string_view language) { return "Settings.Language." + std::string(language); }
}  // namespace

// Settings placed in the refs win; without them, or without refs at all, the shared ones are used,
// so callers get a valid reference either way.
GameSetting& SettingsView::Settings() const {
    return _ViewRefs && _ViewRefs->gameSetting ? *_ViewRefs->gameSetting : SharedAssets::GameSettings();
}

// The view wakes with the stored switches and the list folded away.
void SettingsView::OnCreate() {
    if (!_ViewRefs) _ViewRefs = Get<SettingsViewRefs>();
    if (!_ViewRefs) return;
    OnGameSettingLoaded();
    if (_ViewRefs->chooseLanguageContainer) _ViewRefs->chooseLanguageContainer->node().SetActive(false);
    ShowLanguageName();
}

void SettingsView::OnGameSettingLoaded() {
    if (!_ViewRefs) return;
    const GameSetting& settings = Settings();
    // Each switch is optional: a layout that leaves one out is simply skipped here and in
    // RegisterEvents.
    if (auto* music = _ViewRefs->turnMusicToggle.Get()) music->SetState(settings.IsTurnOnBackgroundMusic());
    if (auto* sound = _ViewRefs->turnSoundToggle.Get()) sound->SetState(settings.IsTurnOnSound());
    if (auto* vibration = _ViewRefs->vibrationToggle.Get()) vibration->SetState(settings.IsVibrate());
}

void SettingsView::RegisterEvents() {
    // Two sources can announce loaded settings and both lead to the same method; if both fire, the
    // switches are just set to the stored values again.
    GameVariableInitializer::gameSettingLoadedEvent += {this, &SettingsView::OnGameSettingLoaded};
    DataAssetInitializer::gameSettingLoadedEvent += {this, &SettingsView::OnGameSettingLoaded};
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    if (auto* music = refs.turnMusicToggle.Get())
        music->RegisterOnSwitchedEvent([this](bool on) { SettingGameMusic(on); });
    if (auto* sound = refs.turnSoundToggle.Get())
        sound->RegisterOnSwitchedEvent([this](bool on) { SettingGameSound(on); });
    if (auto* vibration = refs.vibrationToggle.Get())
        vibration->RegisterOnSwitchedEvent([this](bool on) { EnableVibration(on); });
    if (refs.closeBtn) refs.closeBtn->onClick.AddListener(this, &SettingsView::CloseView);
    if (refs.rateButton) refs.rateButton->onClick.AddListener(this, &SettingsView::OpenRateUs);
    if (refs.openLanguageDropdownButton)
        refs.openLanguageDropdownButton->onClick.AddListener(this, &SettingsView::OnListButton);
    // The loop stops at the shorter of the two lists, so a button without a language gets no
    // listener. The index is captured by value, which lets each button keep its own language after
    // the loop has ended.
    for (size_t i = 0; i < refs.chooseLanguageButtons.size() && i < GameConstants::AvailableLanguages.size(); ++i)
        if (auto* button = refs.chooseLanguageButtons[i].Get())
            button->onClick.AddListener(*this, [this, i] { ChangeLanguage(GameConstants::AvailableLanguages[i]); });
    // Repeated on each registration, so the label picks up a language stored since the last one.
    ShowLanguageName();
}

// Every listener goes, the language buttons' too: the view is shown again and again, and each show adds them anew.
void SettingsView::UnregisterEvents() {
    GameVariableInitializer::gameSettingLoadedEvent -= {this, &SettingsView::OnGameSettingLoaded};
    DataAssetInitializer::gameSettingLoadedEvent -= {this, &SettingsView::OnGameSettingLoaded};
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    // Listeners are removed by their owner, so the lambdas on the language buttons need no stored
    // ids.
    for (const Handle<Button>* button : {&refs.closeBtn, &refs.rateButton, &refs.openLanguageDropdownButton})
        if (*button) (*button)->onClick.RemoveListeners(*this);
    for (const Handle<Button>& button : refs.chooseLanguageButtons)
        if (button) button->onClick.RemoveListeners(*this);
}

void SettingsView::CloseView() { EventManager::DoFireHideViewEvent(Views::Settings); }

void SettingsView::OpenRateUs() { EventManager::DoFireShowViewEvent({Views::RateUs}); }

// Switches -----------------------------------------------------------------------------------------------------------

void SettingsView::SettingGameMusic(bool value) {
    // Stored before the event fires, so a listener that reads the settings already finds the new
    // value. The sound switch keeps the same order.
    Settings().SetIsTurnOnBackgroundMusic(value);
    EventManager::DoFireOnEnableBackgroundMusicEvent(value);
}

void SettingsView::SettingGameSound(bool value) {
    Settings().SetIsTurnOnSound(value);
    EventManager::DoFireOnEnableGameSoundEvent(value);
}

void SettingsView::EnableVibration(bool value) { Settings().SetIsVibrate(value); }

// The language list ------------------------------------------------------------------------------------------------

bool SettingsView::IsLanguageListShown() const {
    return _ViewRefs && _ViewRefs->chooseLanguageContainer && _ViewRefs->chooseLanguageContainer->node().ActiveSelf();
}

// The flag turns true again only when the fade has ended. A tap during those 0.2 s therefore
// starts the close over, with alpha back at 1, instead of opening a half-faded list.
void SettingsView::OnListButton() {
    if (_listButtonOpens)
        OpenLanguageDropdown();
    else
        CloseLanguageDropdown();
}

float SettingsView::ListScaleY() const {
    return _ViewRefs && _ViewRefs->chooseLanguageContainer ? _ViewRefs->chooseLanguageContainer->node().LocalScale().y
                                                           : 1;
}

// Only y changes; x and z are read back from the node, so the tween leaves them as they are.
void SettingsView::SetListScaleY(float y) {
    if (!_ViewRefs || !_ViewRefs->chooseLanguageContainer) return;
    Node& list = _ViewRefs->chooseLanguageContainer->node();
    list.SetLocalScale(Vec3(list.LocalScale().x, y, list.LocalScale().z));
}

void SettingsView::OpenLanguageDropdown() {
    if (!_ViewRefs || !_ViewRefs->chooseLanguageContainer) return;
    auto& refs = *_ViewRefs;
    // An open that cuts a fold short starts from a whole, opaque list.
    CommonUtil::StopAllTweens(_tweens);
    // The handles go as well, so _tweens holds nothing but the animation now running.
    _tweens.clear();
    if (refs.chooseLanguageContainerCanvasGroup) refs.chooseLanguageContainerCanvasGroup->alpha = 1;
    refs.chooseLanguageContainer->node().SetActive(true);
    // The tween reads its start through ListScaleY, so this zero is what makes the list grow from
    // nothing to full height in 0.3 s.
    refs.chooseLanguageContainer->node().SetLocalScale(Vec3(1, 0, 1));
    _tweens.push_back(
        Tween::To(
            *this, [this] { return ListScaleY(); }, [this](float y) { SetListScaleY(y); }, 1, kListDropSeconds)
            .SetUpdate(true));
    // Set while the list is still dropping: a quick second tap closes it from whatever height it
    // has reached.
    _listButtonOpens = false;
    const std::string& current = Settings().CurrentLanguage();
    // Every highlight is switched on or off, not just the current one, so the previous language's
    // goes out. A highlight beyond the last language is turned off.
    for (size_t i = 0; i < refs.chooseLanguageButtonBackground.size(); ++i)
        if (auto* background = refs.chooseLanguageButtonBackground[i].Get())
            background->SetEnabled(i < GameConstants::AvailableLanguages.size() &&
                                   GameConstants::AvailableLanguages[i] == current);
    refs.isAbleToHideOnClickOutside = false;
}

// The fade (0.2 s) and the fold (0.3 s) run side by side. The fade ends first and hides the list;
// the fold then finishes on a hidden node.
void SettingsView::CloseLanguageDropdown() {
    if (!_ViewRefs || !_ViewRefs->chooseLanguageContainer) return;
    auto& refs = *_ViewRefs;
    CommonUtil::StopAllTweens(_tweens);
    _tweens.clear();
    // The group's handle is copied into the callbacks and tested there, since they run after this
    // method has returned and the group may have gone by then.
    Handle<CanvasGroup> group = refs.chooseLanguageContainerCanvasGroup;
    auto fadeEnded = [this, group] {
        if (group) group->alpha = 1;
        if (_ViewRefs && _ViewRefs->chooseLanguageContainer)
            _ViewRefs->chooseLanguageContainer->node().SetActive(false);
        _listButtonOpens = true;
    };
    if (group) {
        group->alpha = 1;
        _tweens.push_back(Tween::Virtual(*this, 1, 0, kListFadeSeconds,
                                         [group](float a) {
                                             if (group) group->alpha = a;
                                         })
                              .SetUpdate(true)
                              .OnComplete(fadeEnded));
    } else {
        // With no group to fade, a plain delay of the same length still hides the list and lets
        // the button open it again.
        _tweens.push_back(Tween::DelayedCall(*this, kListFadeSeconds, fadeEnded, true));
    }
    // The full scale comes back at 0.3 s, 0.1 s after the list was hidden, so the list is not seen
    // springing back to its full height.
    _tweens.push_back(
        Tween::To(
            *this, [this] { return ListScaleY(); }, [this](float y) { SetListScaleY(y); }, 0, kListDropSeconds)
            .SetUpdate(true)
            .OnComplete([this] { SetListScaleY(1); }));
    refs.isAbleToHideOnClickOutside = true;
}

// The label comes last because its key is built from the stored language; refreshed before
// SetCurrentLanguage, it would still name the old one.
void SettingsView::ChangeLanguage(std::string_view language) {
    GameLanguage::Apply(language);
    CloseLanguageDropdown();
    Settings().SetCurrentLanguage(std::string(language));
    ShowLanguageName();
}

void SettingsView::ShowLanguageName() {
    if (!_ViewRefs || !_ViewRefs->openLanguageDropdownButton) return;
    Text* label = Theme::LabelOf(*_ViewRefs->openLanguageDropdownButton);
    if (!label) return;
    // The LocalizedText is added on the first call if the label has none and reused afterwards, so
    // later calls only change the key. A stored language "French" would give
    // "Settings.Language.French".
    auto* localized = label->Get<LocalizedText>();
    if (!localized) localized = &label->node().Add<LocalizedText>();
    localized->SetKey(LanguageNameKey(Settings().CurrentLanguage()));
}
