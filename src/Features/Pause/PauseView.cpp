/*
 * Drives the pause popup from showing to leaving. Show raises the pause event, sets the switches
 * from the stored settings and puts the give-up warning back to its first step; after that the
 * switches write straight into the settings and pass the new value on. There are two ways out:
 * CloseView resumes the level, while Leave goes to the menu. ReturnHome picks between leaving at
 * once and the give-up panel, where GiveUp may stop for the streak warning before ActualGiveUp
 * takes the life. hasShownStreakDialogue carries that step from one press to the next.
 */
#include "Features/Pause/PauseView.h"

#include <string>

#include "Features/Lives/LivesController.h"
#include "Features/Navigation/RoadHome.h"
#include "Features/Pause/LevelRetry.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Monetization/Ads/AdsManager.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Node.h"
#include "Platform/Services/Device.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/DataAssetInitializer.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/GameSetting.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/UI/Widgets/WendrelToggle.h"

namespace {
void SetShown(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
// The text shows a localization key, not a fixed string, so a text without a LocalizedText
// component is given one first. An empty handle is ignored.
void SetKey(const Handle<Text>& text, std::string key) {
    if (!text) return;
    auto* localized = text->Get<LocalizedText>();
    if (!localized) localized = &text->node().Add<LocalizedText>();
    localized->SetKey(std::move(key));
}
}  // namespace

// Gives a usable object even when the refs are missing, so the switch handlers can write through
// it without a check.
GameSetting& PauseView::Settings() const {
    return _ViewRefs && _ViewRefs->gameSetting ? *_ViewRefs->gameSetting : SharedAssets::GameSettings();
}

void PauseView::OnCreate() {
    // Refs that are set already are kept; otherwise they are looked up on the view's own node.
    // Without them there are no switches to hook up.
    if (!_ViewRefs) _ViewRefs = Get<PauseViewRefs>();
    if (!_ViewRefs) return;
    // The switches are hooked here and not in RegisterEvents, and UnregisterEvents leaves them
    // alone. The lambdas hold this view, so they count on it living as long as its switches.
    if (auto* music = _ViewRefs->turnMusicToggle.Get())
        music->RegisterOnSwitchedEvent([this](bool on) { EnableGameMusic(on); });
    if (auto* sound = _ViewRefs->turnSoundToggle.Get())
        sound->RegisterOnSwitchedEvent([this](bool on) { EnableGameSound(on); });
    if (auto* vibration = _ViewRefs->vibrationToggle.Get())
        vibration->RegisterOnSwitchedEvent([this](bool on) { EnableVibration(on); });
}

void PauseView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    // Over the menu no level is open, so the button is hidden there; it is hidden too in a level
    // below the menu start level.
    if (refs.returnHomeButton)
        refs.returnHomeButton->node().SetActive(LevelRetry::IsLevelOpen() && LevelRetry::IsAtOrPastMenuStart());
    EventManager::DoFirePauseGame();
    OnGameSettingLoaded();
    if (refs.txtVersion) refs.txtVersion->SetText("v" + Device::AppVersion());
    // Read once, so the icon and the text below cannot disagree. One of the two icons is shown,
    // never both. The answer is not refreshed while the popup stays open.
    const bool infinite = LivesController::IsInfiniteLives();
    SetShown(refs.infinityLives, infinite);
    SetShown(refs.minusOneLive, !infinite);
    SetKey(refs.txtDescription, infinite ? "Pause.InfiniteLives" : "Pause.LoseHeart");
    // The streak warning counts per showing: a player who saw it last time sees it again.
    ResetStreakInfo();
}

// Runs from Show and again when the settings report that they have loaded, so the switches end up
// right whichever comes first.
void PauseView::OnGameSettingLoaded() {
    if (!_ViewRefs) return;
    const GameSetting& settings = Settings();
    if (auto* music = _ViewRefs->turnMusicToggle.Get()) music->SetState(settings.IsTurnOnBackgroundMusic());
    if (auto* sound = _ViewRefs->turnSoundToggle.Get()) sound->SetState(settings.IsTurnOnSound());
    if (auto* vibration = _ViewRefs->vibrationToggle.Get()) vibration->SetState(settings.IsVibrate());
}

void PauseView::RegisterEvents() {
    // Subscribed before the refs check, and UnregisterEvents removes it before its own check, so
    // the pair stays balanced even for a view without refs.
    DataAssetInitializer::gameSettingLoadedEvent += {this, &PauseView::OnGameSettingLoaded};
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    // Skips a button that the layout left empty.
    auto listen = [this](const Handle<Button>& button, void (PauseView::*method)()) {
        if (button) button->onClick.AddListener(this, method);
    };
    listen(refs.returnHomeButton, &PauseView::ReturnHome);
    listen(refs.btnClose, &PauseView::CloseView);
    listen(refs.btnPrivacyPolicy, &PauseView::OpenPrivacyPolicy);
    listen(refs.viewDebugButton, &PauseView::OnDebugButtonTap);
    listen(refs.btnGameDebug, &PauseView::OpenDebugView);
    listen(refs.btnMaxDebug, &PauseView::ShowAdvertsDebug);
    listen(refs.btnGiveUp, &PauseView::GiveUp);
    listen(refs.btnCloseGiveUp, &PauseView::CloseGiveUp);
}

void PauseView::UnregisterEvents() {
    DataAssetInitializer::gameSettingLoadedEvent -= {this, &PauseView::OnGameSettingLoaded};
    if (!_ViewRefs) return;
    auto& refs = *_ViewRefs;
    // Listeners are removed by owner, whatever method they call. A button added to RegisterEvents
    // has to be added to this list too, or its listener stays behind. The list holds pointers, so
    // no handle is copied.
    for (const Handle<Button>* button :
         {&refs.returnHomeButton, &refs.btnClose, &refs.btnPrivacyPolicy, &refs.viewDebugButton, &refs.btnGameDebug,
          &refs.btnMaxDebug, &refs.btnGiveUp, &refs.btnCloseGiveUp})
        if (*button) (*button)->onClick.RemoveListeners(*this);
}

void PauseView::CloseView() {
    // Answers the pause event raised in Show; hiding the view by itself would not raise a resume.
    EventManager::DoFireResumeGame();
    EventManager::DoFireHideViewEvent(Views::Pause);
}

// Switches ---------------------------------------------------------------------------------------------------------

void PauseView::EnableGameMusic(bool value) {
    // Stored before the event goes out, so a listener that reads the setting back finds the new
    // value. The sound switch keeps the same order.
    Settings().SetIsTurnOnBackgroundMusic(value);
    EventManager::DoFireOnEnableBackgroundMusicEvent(value);
}

void PauseView::EnableGameSound(bool value) {
    Settings().SetIsTurnOnSound(value);
    EventManager::DoFireOnEnableGameSoundEvent(value);
}

void PauseView::EnableVibration(bool value) {
    Settings().SetIsVibrate(value);
    // Vibration raises no event. The value is kept in two places, the settings and this static
    // flag, and both have to change together.
    GamePersistentVariable::IsVibrate = value;
}

// The developer panel ------------------------------------------------------------------------------------------------

void PauseView::OnDebugButtonTap() {
    // With a required count of 5, taps 1 to 4 just count and tap 5 shows the panel; later taps
    // show it again, which changes nothing. OnDisable sets the count back to zero, so taps from
    // two showings do not add up. Missing refs give an empty handle, which SetShown ignores.
    if (++_debugTapCount >= DebugTapRequiredCount) SetShown(_ViewRefs ? _ViewRefs->debugs : Handle<Node>{}, true);
}

void PauseView::OpenDebugView() { EventManager::DoFireShowViewEvent({Views::Debug}); }

// This platform's advert services have no debugger screen of their own: the panel reports what the facade holds.
void PauseView::ShowAdvertsDebug() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        Log::Info("Adverts: no advert facade is running");
        return;
    }
    Log::Info("Adverts: interstitial {}, rewarded {}", ads->IsInterstitialAdLoaded() ? "loaded" : "not loaded",
              ads->IsRewardedAdLoaded() ? "loaded" : "not loaded");
}

void PauseView::OpenPrivacyPolicy() { Device::OpenUrl(kPrivacyPolicyUrl); }

// The way home -------------------------------------------------------------------------------------------------------

void PauseView::ShowPanel(bool giveUp) {
    // The two panels exclude each other, so one flag sets both.
    if (!_ViewRefs) return;
    SetShown(_ViewRefs->pnlSettings, !giveUp);
    SetShown(_ViewRefs->pnlGiveUp, giveUp);
}

void PauseView::ResetStreakInfo() {
    if (_ViewRefs) {
        SetShown(_ViewRefs->giveUpHeartInfo, true);
        SetShown(_ViewRefs->giveUpStreakInfo, false);
    }
    // Cleared together with the panels, since the flag must match the warning on screen: if it
    // stayed true, GiveUp would go ahead without the streak warning.
    hasShownStreakDialogue = false;
}

void PauseView::ReturnHome() {
    // A played level is not left yet: the give-up panel opens with the currencies beside it, and
    // CloseGiveUp undoes both. An untouched level is left at once and no life is taken.
    if (GamePersistentVariable::isLevelDirty) {
        ShowPanel(true);
        EventManager::DoFireShowAllCurrencies();
        return;
    }
    EventManager::DoFireLevelQuit();
    Leave();
}

void PauseView::GiveUp() {
    // With a loadout active and a streak at stake, the first press swaps the heart warning for the
    // streak one and returns; the second finds the flag set and gives up. If either condition is
    // missing, the first press gives up.
    if (LevelRetry::IsLoadoutActive() && LevelRetry::IsStreakAtStake() && !hasShownStreakDialogue) {
        if (_ViewRefs) {
            SetShown(_ViewRefs->giveUpHeartInfo, false);
            SetShown(_ViewRefs->giveUpStreakInfo, true);
        }
        hasShownStreakDialogue = true;
        return;
    }
    ActualGiveUp();
}

// A give-up whose life cannot be taken (none left) still leaves the level.
void PauseView::ActualGiveUp() {
    // The lives display is told to update just when a life was really taken.
    if (LevelRetry::UseOneLife()) EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    // Raised on this path alone; the free way home in ReturnHome raises the level quit without it.
    EventManager::DoFireGotoHome();
    EventManager::DoFireLevelQuit();
    Leave();
}

void PauseView::CloseGiveUp() {
    ShowPanel(false);
    // Cancelling also forgets the streak warning, so the next try at giving up starts from the
    // heart again.
    ResetStreakInfo();
    EventManager::DoFireHideAllCurrencies();
}

// The panels are put back now: the view is kept, hidden, for its next showing.
void PauseView::Leave() {
    // Show does not choose a panel, so without this the next showing would open on the give-up
    // panel.
    ShowPanel(false);
    RoadHome::ReturnToMenu();
}
