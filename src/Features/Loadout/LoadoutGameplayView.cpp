/*
 * Connects the play and close buttons of the view and turns a tap on either into a fixed run of
 * events. Show writes the current level into the title and shows the life mark only while lives
 * are finite. Both actions start by testing that the view's node is active, so a tap that arrives
 * after it closed does nothing.
 */
#include "Features/Loadout/LoadoutGameplayView.h"

#include <fmt/core.h>

#include "Features/Lives/LivesController.h"
#include "Features/Navigation/RoadHome.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/Scene/Node.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/UI/KitViews/KitText.h"

void LoadoutGameplayView::RegisterEvents() {
    if (!_ViewRefs) _ViewRefs = Get<LoadoutGameplayViewRefs>();
    if (!_ViewRefs) return;
    if (_ViewRefs->PlayButton) _ViewRefs->PlayButton->onClick.AddListener(this, &LoadoutGameplayView::Replay);
    if (_ViewRefs->CloseButton) _ViewRefs->CloseButton->onClick.AddListener(this, &LoadoutGameplayView::GoHome);
}

void LoadoutGameplayView::UnregisterEvents() {
    if (!_ViewRefs) return;
    if (_ViewRefs->PlayButton) _ViewRefs->PlayButton->onClick.RemoveListeners(*this);
    if (_ViewRefs->CloseButton) _ViewRefs->CloseButton->onClick.RemoveListeners(*this);
}

void LoadoutGameplayView::Show(const std::any& model) {
    BaseUIViewController::Show(model);
    if (!_ViewRefs) return;
    KitText::SetKey(_ViewRefs->Title.Get(), _ViewRefs->TitleText, {fmt::format("{}", UserData::CurrentLevel())});
    // Read again on each Show, so infinite lives that began or ran out between two openings are
    // reflected in the mark.
    isInfinityLives = LivesController::IsInfiniteLives();
    if (_ViewRefs->liveMinusOne) _ViewRefs->liveMinusOne->SetActive(!isInfinityLives);
}

// Both buttons act once: the view is gone after the first tap, so a second one in its wake changes nothing.
void LoadoutGameplayView::Replay() {
    if (!IsOpen()) return;
    // Set ahead of the events, so a listener of any of them already finds it true.
    GamePersistentVariable::isPendingReplay = true;
    EventManager::DoFireLevelReviveCancel();
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    EventManager::DoFireReplayLevel();
    EventManager::DoFireResumeGame();
    EventManager::DoFireHideViewEvent(Views::LoadoutGameplay);
}

void LoadoutGameplayView::GoHome() {
    // This path fires no hide event of its own, so the view may still be active at a second tap;
    // the test for a journey under way turns that tap back.
    if (!IsOpen() || RoadHome::IsUnderWay()) return;
    EventManager::DoFireGotoHome();
    RoadHome::ReturnToMenu();
}

void LoadoutGameplayView::OnInfoClicked() { EventManager::DoFireShowViewEvent({Views::Streak}); }
