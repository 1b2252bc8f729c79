/*
 * Keeps one booster button's padlock, count badge, "+" badge and face in step with the stored
 * counts and the level. Setup works out whether the button is locked, then Lock paints the face
 * and ShowCount settles which badge remains. Later events take shorter paths: a quantity change
 * only refreshes the badges, while a claimed tutorial stores its flags and repaints after a delay.
 * The count is read anew from the user's resources at each refresh and is not kept here.
 */
#include "Scripts/CoreGameplay/Booster/BoosterItemUI.h"

#include <fmt/core.h>

#include <exception>

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Localization.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/UI/Route/Popups/ResourceEarnPopup.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Scripts/Utility/Shown.h"
#include "Theme/Icons.h"
#include "Theme/Shapes.h"

namespace {
using Self = BoosterItemUI;

}  // namespace

// The index comes first, so booster 2 is stored under "2BoosterUnlocked". Saved progress depends
// on this exact form.
std::string BoosterItemUI::UnlockedKey(int index) { return fmt::format("{}BoosterUnlocked", index); }
std::string BoosterItemUI::TutorialShownKey(int index) { return fmt::format("{}TutorialShown", index); }

void BoosterItemUI::OnCreate() {
    // A source set beforehand is kept; the shared ones only fill the gaps.
    if (!userResourcesObserver) userResourcesObserver = &UserResourcesObserver::Shared();
    if (!currentLevel) currentLevel = &SharedAssets::CurrentLevel();
    // Two events lead to the same refresh: one from the event manager, the other raised by
    // BoosterUI when it spends a booster.
    EventManager::OnUpdateBoosterQuantityEvent += {this, &Self::UpdateQuantityText};
    BoosterUI::updateBoosterQuantityEvent += {this, &Self::UpdateQuantityText};
    LevelLoader::startLevelEvent += {this, &Self::OnLevelStarted};
    EventManager::OnCompletedBoosterTutorial += {this, &Self::UnlockBooster};
    ResourceEarnPopup::showResourcesEarnPopupEvent += {this, &Self::OnResourceEarnPopupShow};
    if (useBoosterButton) _clicks.push_back(useBoosterButton->onClick.AddListener(this, &Self::UseBoosterButton));
    // The "+" opens the buy view first, so that the view is there to hear which booster to offer.
    if (addButton) {
        _clicks.push_back(addButton->onClick.AddListener(this, &Self::OpenBuyView));
        _clicks.push_back(addButton->onClick.AddListener(this, &Self::ShowBuyBoosterPopup));
    }
    Setup();
}

// Takes back each subscription made in OnCreate, as the events are static and outlive the button.
void BoosterItemUI::OnDestroy() {
    EventManager::OnUpdateBoosterQuantityEvent -= {this, &Self::UpdateQuantityText};
    BoosterUI::updateBoosterQuantityEvent -= {this, &Self::UpdateQuantityText};
    LevelLoader::startLevelEvent -= {this, &Self::OnLevelStarted};
    EventManager::OnCompletedBoosterTutorial -= {this, &Self::UnlockBooster};
    ResourceEarnPopup::showResourcesEarnPopupEvent -= {this, &Self::OnResourceEarnPopupShow};
    for (const Handle<Button>* button : {&useBoosterButton, &addButton})
        if (*button) (*button)->onClick.RemoveListeners(*this);
    _clicks.clear();
}

int BoosterItemUI::Level() const { return currentLevel ? currentLevel->Value() : 1; }

int BoosterItemUI::Count() {
    if (!userResourcesObserver) return 0;
    userResourcesObserver->Load();
    const auto& counts = userResourcesObserver->UserResources().BoosterQuantities();
    // An index outside the list counts as 0. A negative one turns into a huge size_t and fails the
    // same test.
    return size_t(boosterIndex) < counts.size() ? counts[size_t(boosterIndex)] : 0;
}

void BoosterItemUI::Setup() {
    const int count = Count();
    // On the unlock level itself the padlock stays until the booster's tutorial has been claimed.
    const bool claimed = Preferences::GetInt(UnlockedKey(boosterIndex)) == 1;
    // With levelToUnlock 5, an unclaimed booster is locked on level 5 (5 < 6) and open from level
    // 6. Once claimed it is open on level 5 too, since 5 < 5 is false.
    const bool locked = claimed ? Level() < levelToUnlock : Level() < levelToUnlock + 1;
    Lock(locked);
    ShowCount(count, locked);
}

void BoosterItemUI::Lock(bool locked) {
    // Set before the try block, so IsLocked answers correctly even if painting the button throws.
    _isLocked = locked;
    try {
        SetShown(lockIcon, locked);
        SetShown(levelToUnlockContainer, locked);
        // When unlocked, both badges are shown here for the moment; the ShowCount call that
        // follows hides one of them.
        SetShown(quantityTextContainer, !locked);
        SetShown(addButtonRT, !locked);
        if (locked) {
            if (levelToUnlockText) levelToUnlockText->SetText(Localization::Get("Booster.Level", levelToUnlock));
            if (boosterBackground)
                Theme::SetGradient(*boosterBackground, disabledBoosterBackgroundSprites.top,
                                   disabledBoosterBackgroundSprites.bottom);
            SetShown(icon, false);
            return;
        }
        const auto difficulty = size_t(CommonUtil::GetLevelDifficulty(Level()));
        // The bounds-checked at() throws for a difficulty without a face. The catch below logs it,
        // and the button keeps its old background with the badges already set.
        const Face& face = boosterBackgroundSprites.at(difficulty);
        if (boosterBackground) Theme::SetGradient(*boosterBackground, face.top, face.bottom);
        SetShown(icon, true);
        if (icon && !activeIconSprites.empty()) icon->SetIcon(activeIconSprites);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// Call it after Lock. A count of 0 leaves the "+" if unlocked and no badge if locked; a count of 3
// leaves only the badge showing 3 if unlocked.
void BoosterItemUI::ShowCount(int count, bool locked) {
    if (count <= 0) {
        SetShown(quantityTextContainer, false);
        SetShown(addButtonRT, !locked);
        return;
    }
    // Lock has already hidden both badges, so there is nothing to change.
    if (locked) return;
    SetShown(quantityTextContainer, true);
    if (quantityText) quantityText->SetText(std::to_string(count));
    SetShown(addButtonRT, false);
}

void BoosterItemUI::UpdateQuantityText(int index) {
    if (index != boosterIndex) return;
    // The event carries only an index, so the count has to be stored before the event is raised.
    const int count = Count();
    if (count < 1) {
        SetShown(quantityTextContainer, false);
        SetShown(addButtonRT, Level() >= levelToUnlock);
        return;
    }
    SetShown(quantityTextContainer, true);
    if (quantityText) quantityText->SetText(std::to_string(count));
    SetShown(addButtonRT, false);
}

void BoosterItemUI::OnResourceEarnPopupShow(bool isShown) {
    // The popup does not say what was earned, so the button passes its own index to get through
    // the filter and reads its count again.
    if (!isShown) UpdateQuantityText(boosterIndex);
}

void BoosterItemUI::UnlockBooster(GameEnum::BoosterType type) {
    Tween::DelayedCall(
        *this, kUnlockDelay,
        [this, type] {
            // Each button hears each claim and starts the delay; the ones for other boosters drop
            // out here.
            if (int(type) != boosterIndex) return;
            // Setup reads the first flag to open the padlock on the unlock level, and
            // BoosterTutorial reads the second to stay hidden. Both are stored before the repaint.
            Preferences::SetInt(UnlockedKey(boosterIndex), 1);
            Preferences::SetInt(TutorialShownKey(boosterIndex), 1);
            const int count = Count();
            // The claim is known here, so this is the claimed half of Setup's test, without the
            // extra level.
            const bool locked = Level() < levelToUnlock;
            Lock(locked);
            ShowCount(count, locked);
        },
        true);
}

void BoosterItemUI::ShowUnlockHint() {
    if (!unlocksAtPanel) return;
    unlocksAtPanel->SetActive(true);
    if (unlocksAtPanelText) unlocksAtPanelText->SetText(Localization::Get("Booster.UnlocksAt", levelToUnlock));
    // Drops the hide still pending from an earlier tap. After taps at 0 s and 1.5 s the hint stays
    // until 3.5 s; without this it would vanish at 2 s.
    Tween::Kill(*unlocksAtPanel);
    // The call belongs to the panel, which is what lets the Kill above find it.
    Tween::DelayedCall(*unlocksAtPanel, kHintSeconds, [panel = unlocksAtPanel] {
        if (panel) panel->SetActive(false);
    });
}

void BoosterItemUI::OpenBuyView() { EventManager::DoFireShowViewEvent({Views::Booster}); }

void BoosterItemUI::ShowBuyBoosterPopup() {
    EventManager::DoFireShowBuyBoosterPopupEvent(GameEnum::BoosterType(boosterIndex));
}
