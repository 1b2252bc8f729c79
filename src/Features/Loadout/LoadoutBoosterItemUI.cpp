/*
 * Draws one booster from state that is kept elsewhere: the count in the resource record, the
 * unlock level in the remote list, the selection behind a hub query. Enabling the item recomputes
 * all of it; after that, hub events and a repeating timer keep the badge current. Lock has to run
 * before ShowQuantity, because it shows the badge and the "+" together and ShowQuantity then picks
 * one of them. Taps leave as hub events.
 */
#include "Features/Loadout/LoadoutBoosterItemUI.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"
#include "Monetization/Analytics/WendrelTracking.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BoosterItemUI.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Scripts/Utility/Shown.h"
#include "Theme/Icons.h"
#include "Theme/Shapes.h"

namespace {
using Self = LoadoutBoosterItemUI;

}  // namespace

void LoadoutBoosterItemUI::OnCreate() {
    // A holder set beforehand is kept; the shared ones fill in only what is missing.
    if (!userResourcesObserver) userResourcesObserver = &UserResourcesObserver::Shared();
    if (!currentLevel) currentLevel = &SharedAssets::CurrentLevel();
    EventManager::OnUpdateBoosterQuantityEvent += {this, &Self::UpdateQuantityText};
    BoosterUI::updateBoosterQuantityEvent += {this, &Self::UpdateQuantityText};
    EventManager::OnCompletedBoosterTutorial += {this, &Self::UnlockBooster};
    EventManager::OnUseBoosterEvent += {this, &Self::OnBuyBooster};
    ResourceEarnPopup::showResourcesEarnPopupEvent += {this, &Self::OnResourceEarnPopupShow};
    if (useBoosterButton) _clicks.push_back(useBoosterButton->onClick.AddListener(this, &Self::UseBooster));
    if (addButton) _clicks.push_back(addButton->onClick.AddListener(this, &Self::ShowBuyBoosterPopup));
    const auto& levels = RemoteConfig::loadOutBoosterStartLevels;
    // An empty list, or an index outside it, leaves `levelToUnlock` as it was set; only the bad
    // index is logged.
    if (!levels.empty()) {
        if (boosterRemoteConfigIndex >= 0 && size_t(boosterRemoteConfigIndex) < levels.size())
            levelToUnlock = levels[size_t(boosterRemoteConfigIndex)];
        else
            Log::Error("RemoteConfig.loadOutBoosterStartLevels does not contain index {}", boosterRemoteConfigIndex);
    }
    Routines::Every(*this, kTimerRefreshSeconds, kTimerRefreshSeconds, [this] { RefreshUnlimitedTimer(); });
}

// The subscriptions last from creation to destruction, not from enable to disable, so what
// OnCreate adds has to be removed here or the hub would keep a handler of a destroyed item.
void LoadoutBoosterItemUI::OnDestroy() {
    EventManager::OnUpdateBoosterQuantityEvent -= {this, &Self::UpdateQuantityText};
    BoosterUI::updateBoosterQuantityEvent -= {this, &Self::UpdateQuantityText};
    EventManager::OnCompletedBoosterTutorial -= {this, &Self::UnlockBooster};
    EventManager::OnUseBoosterEvent -= {this, &Self::OnBuyBooster};
    ResourceEarnPopup::showResourcesEarnPopupEvent -= {this, &Self::OnResourceEarnPopupShow};
    for (const Handle<Button>* button : {&useBoosterButton, &addButton})
        if (*button) (*button)->onClick.RemoveListeners(*this);
    _clicks.clear();
}

void LoadoutBoosterItemUI::OnEnable() { Setup(); }

// Without a level holder the player counts as being on level 1.
int LoadoutBoosterItemUI::Level() const { return currentLevel ? currentLevel->Value() : 1; }

int LoadoutBoosterItemUI::Count() {
    if (!userResourcesObserver) return 0;
    // Loads the record first, so a count changed elsewhere is seen. An index past the list reads
    // 0, and so does a negative one, which becomes a huge number in the cast.
    userResourcesObserver->Load();
    const auto& counts = userResourcesObserver->UserResources().BoosterQuantities();
    return size_t(boosterIndex) < counts.size() ? counts[size_t(boosterIndex)] : 0;
}

bool LoadoutBoosterItemUI::IsUnlimited() const { return Constants::IsInfiniteBoosters(EnumName(boosterType)); }

void LoadoutBoosterItemUI::Setup() {
    // The level is loaded before the lock is decided, since Level() reads the holder's value
    // without loading it.
    if (currentLevel) currentLevel->Load();
    const int count = Count();
    Lock(Level() < levelToUnlock);
    if (!_isLocked) ShowQuantity(count);
    ShowSelection();
}

// Switches every part between its locked and unlocked look. Unlocking shows both the badge and the
// "+", so a caller follows it with ShowQuantity to settle which one stays.
void LoadoutBoosterItemUI::Lock(bool locked) {
    _isLocked = locked;
    SetShown(lockIcon, locked);
    SetShown(levelToUnlockContainer, locked);
    SetShown(boosterLockIcon, locked);
    SetShown(quantityTextContainer, !locked);
    SetShown(addButtonRT, !locked);
    if (CanvasGroup* group = canvasGroup.Get()) group->interactable = !locked;
    if (locked) {
        if (levelToUnlockText) levelToUnlockText->SetText(Localization::Get("Booster.Level", levelToUnlock));
        if (boosterBackground)
            Theme::SetGradient(*boosterBackground, disabledBoosterBackgroundSprites.top,
                               disabledBoosterBackgroundSprites.bottom);
        SetShown(icon, false);
        // A locked item has no use for a face by difficulty or an icon, so the rest is skipped.
        return;
    }
    // A difficulty past the last face takes the last one: with three faces, a value of 4 becomes
    // index 2.
    const auto difficulty =
        std::min(size_t(CommonUtil::GetLevelDifficulty(Level())), boosterBackgroundSprites.size() - 1);
    const Face& face = boosterBackgroundSprites[difficulty];
    if (boosterBackground) Theme::SetGradient(*boosterBackground, face.top, face.bottom);
    SetShown(icon, true);
    if (icon && !activeIconSprites.empty()) icon->SetIcon(activeIconSprites);
}

// Unlimited use shows its time left in place of a count, even when the count is 0: there is something to use.
void LoadoutBoosterItemUI::ShowQuantity(int count) {
    const bool usable = count > 0 || IsUnlimited();
    SetShown(quantityTextContainer, usable);
    // The level is tested again, so the "+" stays hidden below the unlock level whatever the
    // count.
    SetShown(addButtonRT, !usable && Level() >= levelToUnlock);
    if (usable && quantityText) quantityText->SetText(QuantityLabel(count));
}

std::string LoadoutBoosterItemUI::QuantityLabel(int count) const {
    if (!IsUnlimited()) return fmt::format("{}", count);
    // An end that has passed reads 00:00 rather than a negative time. Part seconds are dropped and
    // minutes are not folded into hours: 125.9 seconds reads 02:05, and 3725 seconds reads 62:05.
    const double left =
        std::max(0.0, Constants::GetInfiniteBoostersEndDate(EnumName(boosterType)).SecondsSince(Time::Wall()));
    const long long whole = (long long)std::floor(left);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void LoadoutBoosterItemUI::ShowSelection() {
    // When nobody answers the query, the booster counts as not selected.
    isBoosterSelected = EventManager::OnGetLoadoutBoosterStatus.Invoke(boosterType).value_or(false);
    SetShown(selectedBg, isBoosterSelected);
    SetShown(selectedTick, isBoosterSelected);
}

void LoadoutBoosterItemUI::RefreshUnlimitedTimer() {
    // This runs on every tick of the timer, so it leaves early unless a countdown is on show.
    if (_isLocked || !IsUnlimited() || !quantityText) return;
    quantityText->SetText(QuantityLabel(Count()));
}

void LoadoutBoosterItemUI::UseBooster() {
    if (_isLocked) {
        ShowBoosterUnlockingPopup();
        return;
    }
    if (Count() > 0 || IsUnlimited()) {
        // The item flips its own flag and marks at once, then announces the change. The flag is
        // only a copy: ShowSelection replaces it with the hub's answer at the next Setup.
        isBoosterSelected = !isBoosterSelected;
        SetShown(selectedBg, isBoosterSelected);
        SetShown(selectedTick, isBoosterSelected);
        if (isBoosterSelected)
            EventManager::DoFireSelectLoadoutBooster(boosterType);
        else
            EventManager::DoFireDeselectLoadoutBooster(boosterType);
        return;
    }
    // The buy view hears which booster to offer only while it is shown.
    EventManager::DoFireShowViewEvent({Views::Booster});
    EventManager::DoFireShowBuyBoosterPopupEvent(boosterType);
}

void LoadoutBoosterItemUI::ShowBuyBoosterPopup() {
    EventManager::DoFireShowViewEvent({Views::Booster});
    // Built from `boosterIndex`, while the toggle sends `boosterType`, so both fields have to name
    // the same booster.
    EventManager::DoFireShowBuyBoosterPopupEvent(GameEnum::BoosterType(boosterIndex));
}

void LoadoutBoosterItemUI::UpdateQuantityText(int index) {
    // A locked item is skipped because ShowQuantity would bring its badge back over the locked
    // look.
    if (index != boosterIndex || _isLocked) return;
    ShowQuantity(Count());
}

// The enum's value doubles as the index into the counts.
void LoadoutBoosterItemUI::OnBuyBooster(GameEnum::BoosterType type) { UpdateQuantityText(int(type)); }

void LoadoutBoosterItemUI::OnResourceEarnPopupShow(bool isShown) {
    // Only the closing matters; the opening is ignored.
    if (!isShown) UpdateQuantityText(boosterIndex);
}

void LoadoutBoosterItemUI::UnlockBooster(GameEnum::BoosterType type) {
    // Each item that hears the claim starts this delay, and the type is compared only when it
    // ends.
    Tween::DelayedCall(
        *this, kUnlockDelay,
        [this, type] {
            if (int(type) != boosterIndex) return;
            Preferences::SetInt(BoosterItemUI::UnlockedKey(boosterIndex), 1);
            Preferences::SetInt(BoosterItemUI::TutorialShownKey(boosterIndex), 1);
            // The level still decides: after the claim is stored, an item below its unlock level
            // stays locked.
            Lock(Level() < levelToUnlock);
            if (!_isLocked) ShowQuantity(Count());
        },
        true);
}

void LoadoutBoosterItemUI::ShowBoosterUnlockingPopup() {
    if (!_isLocked || !unlocksAtPanel) return;
    unlocksAtPanel->SetActive(true);
    if (unlocksAtPanelText) unlocksAtPanelText->SetText(Localization::Get("Booster.UnlocksAt", levelToUnlock));
    // Drops the hide left over from an earlier tap, so the hint gets its full time again. Without
    // this, taps at 0 and 1.5 seconds would hide it at 2 instead of 3.5.
    Tween::Kill(*unlocksAtPanel);
    Tween::DelayedCall(*unlocksAtPanel, kHintSeconds, [panel = unlocksAtPanel] {
        // The panel may be gone by the time the delay ends, so the captured handle is checked
        // again.
        if (panel) panel->SetActive(false);
    });
}

void LoadoutBoosterItemUI::ConsumeBooster() {
    if (!userResourcesObserver) return;
    userResourcesObserver->ConsumeBooster(boosterIndex);
    UpdateQuantityText(boosterIndex);
    WendrelTracking::TrackBoosterUsage(boosterType);
}
