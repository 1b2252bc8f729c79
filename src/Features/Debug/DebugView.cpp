/*
 * Carries out the developer panel's buttons. RegisterEvents ties each button that exists to one
 * method and notes the pair in _listeners, from which UnregisterEvents takes them off again. The
 * level commands fire an event and hide the panel, the booster and coin commands change the
 * resource record and save it, and the advert command flips a setting kept in two places. The
 * methods get the panel's parts through Refs() and check them before use.
 */
#include "Features/Debug/DebugView.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "Kit/Ads/AdsState.h"
#include "Kit/Events/AppEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Kit/Utility/InvariantText.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/LocalizedText.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/GameEnum.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"

namespace {

// Accepts null refs, so boosters and coins can be added to the shared record even when the panel
// has no refs.
UserResourcesObserver& Resources(const DebugViewRefs* refs) {
    return refs && refs->userResourcesObserver ? *refs->userResourcesObserver : UserResourcesObserver::Shared();
}

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

void DebugView::RegisterEvents() {
    DebugViewRefs* refs = Refs();
    if (!refs) return;
    // A new button needs just a row here: the loop below registers it, and UnregisterEvents works
    // from the recorded pairs.
    const std::pair<Handle<Button>, void (DebugView::*)()> buttons[] = {
        {refs->debugPlayLevelButton, &DebugView::DebugPlayLevel},
        {refs->debugNextLevelButton, &DebugView::NextLevel},
        {refs->debugPrevLevelButton, &DebugView::PrevLevel},
        {refs->debugWinLevelButton, &DebugView::DebugWinLevel},
        {refs->debugAdsButton, &DebugView::DebugAdsButton},
        {refs->debugAddBoostersButton, &DebugView::AddBooster},
        {refs->debugAddCoinButton, &DebugView::AddCoin},
        {refs->btnClose, &DebugView::CloseView},
        {refs->btnShowRC, &DebugView::OpenRCPanel},
        {refs->btnCloseRC, &DebugView::CloseRCPanel},
    };
    for (const auto& [button, handler] : buttons)
        if (button) _listeners.emplace_back(button, button->onClick.AddListener(this, handler));
}

void DebugView::UnregisterEvents() {
    // The handle is tested again because a button may have gone since it was registered.
    for (const auto& [button, id] : _listeners)
        if (button) button->onClick.RemoveListener(id);
    // Emptied so that the next registration starts afresh and no old id is removed a second time.
    _listeners.clear();
}

// A level below the first would be saved and leave an empty board at every launch: it is not taken.
void DebugView::DebugPlayLevel() {
    DebugViewRefs* refs = Refs();
    if (!refs || !refs->levelInput) return;
    const auto level = InvariantText::ToInt(refs->levelInput->GetText());
    // Returns before CloseView, so the panel stays open for another try when the text yields no
    // level or one such as 0.
    if (!level || *level < 1) return;
    EventManager::DoFireDebugLoadLevel(*level);
    CloseView();
}

void DebugView::NextLevel() {
    EventManager::DoFireDebugNextLevel();
    CloseView();
}

void DebugView::PrevLevel() {
    // On level 1 no event is fired, as there is no level before it, but the panel closes all the
    // same.
    if (UserData::CurrentLevel() > 1) EventManager::DoFireDebugPrevLevel();
    CloseView();
}

// The view is hidden at once, which would end a routine of its own: the wait belongs to the run.
void DebugView::DebugWinLevel() {
    CloseView();
    // Static, so the routine's owner outlives both this call and the view.
    static Tracked owner;
    Routines::Start(owner, WinAfterClosing());
}

// Uses no member of the view, just a static constant and a static event, so it can finish while
// the panel is hidden.
Routine DebugView::WinAfterClosing() {
    auto wait = RealSeconds(kWinDelaySeconds);
    co_await wait;
    EventManager::DoFireDebugWinLevel();
}

void DebugView::DebugAdsButton() {
    const bool removed = UserData::IsRemoveAds();
    UserData::SetIsRemoveAds(!removed);
    // The player's record and the advert state get the same new value; changing one alone would
    // leave them in disagreement.
    AdsState::SetRemoveAds(!removed);
    DebugViewRefs* refs = Refs();
    if (!refs || !refs->debugAdsText) return;
    // The flag read before the flip decides the label: if adverts were removed, this press has
    // brought them back, so the next one disables them.
    const char* next = removed ? "Debug.DisableAds" : "Debug.EnableAds";
    // A localized label is given a key, so its words come from the translations; a plain one gets
    // the English text.
    if (auto* localized = refs->debugAdsText->Get<LocalizedText>())
        localized->SetKey(next);
    else
        refs->debugAdsText->SetText(removed ? "Disable Ads" : "Enable Ads");
}

void DebugView::AddBooster() {
    UserResourcesObserver& store = Resources(Refs());
    // Works on a copy, which is handed back through the setter: a count of 3 becomes 102, and Save
    // then keeps it.
    auto quantities = store.userResources.BoosterQuantities();
    for (int& count : quantities) count += kBoostersAdded;
    store.userResources.SetBoosterQuantities(std::move(quantities));
    store.Save();
}

void DebugView::AddCoin() {
    UserResourcesObserver& store = Resources(Refs());
    store.userResources.coinQuantity += kCoinsAdded;
    store.Save();
}

void DebugView::CloseView() { EventManager::DoFireHideViewEvent(Views::Debug); }

void DebugView::OpenRCPanel() {
    DebugViewRefs* refs = Refs();
    if (!refs) return;
    if (refs->rcValuesPanel) refs->rcValuesPanel->SetActive(true);
    // Built anew at each opening, so the list shows the values in force at that moment.
    if (refs->rcValues) refs->rcValues->SetText(RemoteValuesText());
}

void DebugView::CloseRCPanel() {
    if (DebugViewRefs* refs = Refs(); refs && refs->rcValuesPanel) refs->rcValuesPanel->SetActive(false);
}

// Can still be null when the node has no refs component, so callers test the result.
DebugViewRefs* DebugView::Refs() { return _ViewRefs ? _ViewRefs.Get() : Get<DebugViewRefs>(); }

std::string DebugView::RemoteValuesText() {
    using RC = RemoteConfig;
    std::string text = "\n>>>> RC:  " + RC::ab_test_group;
    // The shared shape of every entry, which number and flag also go through. The break comes
    // before the label: number("BannerStartLevel", 5) appends a space, a new line and
    // "BannerStartLevel 5".
    auto line = [&text](std::string_view label, const std::string& value) {
        text += fmt::format(" \n{} {}", label, value);
    };
    auto number = [&line](std::string_view label, int value) { line(label, std::to_string(value)); };
    auto flag = [&line](std::string_view label, bool value) { line(label, Flag(value)); };
    number("InterDelay", RC::interstitialAdDelay);
    number("QuickInterDelay", RC::interstitialQuickAdDelay);
    number("AppOpenDelay", RC::appOpenDelay);
    number("AdStart level", RC::ad_start_level);
    flag("Enable AppOpen", RC::enableappopen);
    flag("Require Internet", RC::requireInternetAvailability);
    number("RateUsStart", RC::rateUsStartLevel);
    flag("ShowInterOnRetry", RC::showInterOnRetry);
    number("Reward2xStartLevel", RC::reward2xStartLevel);
    number("BannerStartLevel", RC::bannerStartLevel);
    number("MenuStartLevel", RC::menuStartLevel);
    number("SpinWheelStartLevel", RC::spinWheelStartLevel);
    number("DailyRewardStartLevel", RC::dailyRewardStartLevel);
    number("SeasonPassStatLevel", RC::seasonPassStartLevel);
    flag("BannerCrossButton", RC::enableBannerClose);
    number("RemoveAdsOfferAfterInter", RC::removeAdsOfferAfterInter);
    number("RemoveAdsOfferInterval", RC::removeAdsOfferAfterInterInterval);
    line("LevelsTime", RC::levelsTime);
    flag("EnableAdBreak", RC::enableAdBreak);
    number("LoadOutStartLevel", RC::loadOutStartLevel);
    number("StreakStartLevel", RC::streakStartLevel);
    // The list is joined into one entry, so 3, 5 and 8 read "3, 5, 8" after the label.
    line("LoadOutBoosterStartLevels", fmt::format("{}", fmt::join(RC::loadOutBoosterStartLevels, ", ")));
    return text;
}
