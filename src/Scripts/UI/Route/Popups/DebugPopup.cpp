/*
 * Wires the developer buttons to small actions on the saved player data. The advert switch goes
 * through UserData, while boosters and coins are changed in the resources record and then saved.
 * Its label is set once at awake and again after each flip, so it follows the flag.
 */
#include "Scripts/UI/Route/Popups/DebugPopup.h"

#include "Kit/Utility/InvariantText.h"
#include "Platform/Scene/Routine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Data/UserResourcesObserver.h"

UserResourcesObserver& DebugPopup::Resources() const {
    // The fallback is looked up on each call, so a holder set later takes effect at once.
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}

void DebugPopup::SetAdsLabel(bool removed) {
    // The label names what the next press does, not the present state: with adverts removed it
    // reads "Enable Ads".
    if (debugAdsText) debugAdsText->SetText(removed ? "Enable Ads" : "Disable Ads");
}

void DebugPopup::MoreActionInAwake() { SetAdsLabel(UserData::IsRemoveAds()); }

void DebugPopup::RegisterMoreEvent() {
    const std::pair<Handle<Button>, void (DebugPopup::*)()> buttons[] = {
        {debugPlayLevelButton, &DebugPopup::DebugPlayLevel}, {debugNextLevelButton, &DebugPopup::NextLevel},
        {debugPrevLevelButton, &DebugPopup::PrevLevel},      {debugWinLevelButton, &DebugPopup::DebugWinLevel},
        {debugAdsButton, &DebugPopup::DebugAdsButton},       {debugAddBoostersButton, &DebugPopup::AddBooster},
        {debugAddCoinButton, &DebugPopup::AddCoin},
    };
    // Buttons left unset are skipped, so a layout may carry just some of them.
    for (const auto& [button, handler] : buttons)
        if (button) button->onClick.AddListener(this, handler);
}

void DebugPopup::DebugPlayLevel() {
    // The number is tested but not used to pick a level; text that doesn't parse leaves the popup
    // open.
    if (levelInput && InvariantText::ToInt(levelInput->GetText())) Hide();
}

void DebugPopup::NextLevel() { Hide(); }

void DebugPopup::PrevLevel() { Hide(); }

// The level is won from the debug view; of that step only its half-second wait is left here, and it ends with
// nothing after it.
void DebugPopup::DebugWinLevel() {
    Hide();
    Routines::After(
        static_cast<const Tracked&>(*this), kWinStepSeconds, [] {}, true);
}

void DebugPopup::DebugAdsButton() {
    // The new value is worked out once, so the saved flag and the label can't disagree.
    const bool removed = !UserData::IsRemoveAds();
    UserData::SetIsRemoveAds(removed);
    SetAdsLabel(removed);
}

void DebugPopup::AddBooster() {
    UserResourcesObserver& resources = Resources();
    // The loop changes the counts in place by reference; one save after it covers every booster.
    for (int& count : resources.userResources.boosterQuantities) count += kBoostersAdded;
    resources.Save();
}

void DebugPopup::AddCoin() {
    UserResourcesObserver& resources = Resources();
    resources.userResources.coinQuantity += kCoinsAdded;
    resources.Save();
}
