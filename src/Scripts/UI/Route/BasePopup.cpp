/*
 * Popups of the older screens open and close here in answer to one shared stream of route events.
 * A route reaches OnRouteSwitched, which calls Show or Hide; these start the transition animation,
 * raise the static events and set the two flags that decide what is accepted next. The flag for a
 * running transition is cleared only by the animation's completion callback, so until then further
 * shows and hides are dropped. Presses outside the panel and the close button lead to the same
 * Hide.
 */
#include "Scripts/UI/Route/BasePopup.h"

#include <algorithm>

#include "Kit/UIView/IWendrelUIAnimation.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/UIRect.h"
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopup.h"
#include "Scripts/UI/Route/GameplayScreen.h"
#include "Scripts/UI/Route/Lives/LivesShopPopup.h"
#include "Scripts/UI/Route/Lives/ReplenishLifeManager.h"
#include "Scripts/UI/Route/Lives/UserLivesUI.h"
#include "Scripts/UI/Route/MenuScreen.h"
#include "Scripts/UI/Route/Popups/PausePopup.h"
#include "Scripts/UI/Route/Popups/ReplayPopup.h"
#include "Scripts/UI/Route/Popups/ReturnHomePopup.h"
#include "Scripts/UI/Route/Popups/RevivePopup.h"
#include "Scripts/UI/Route/Popups/SettingPopup.h"
#include "Scripts/UI/Route/Shop/IAPShopPopup.h"
#include "Scripts/UI/Route/SwitchRouteButton.h"
#include "Scripts/UI/Route/TopBar.h"
#include "Scripts/Utility/CommonUtil.h"

// Adding and removing go through one list, so whatever OnCreate subscribes OnDestroy also removes.
// A new class that raises routes must be entered here, or no popup will react to it.
void BasePopup::SubscribeRoutes(bool subscribe) {
    // Every raiser of a route, in a fixed order, so that popups hear a route in the order they were made.
    Event<GameEnum::ScreenRoute>* const routeEvents[] = {
        &SwitchRouteButton::switchRouteEvent,    &TopBar::showPopupEvent,
        &MenuScreen::switchRouteEvent,           &GameplayScreen::switchRouteEvent,
        &SettingPopup::switchRouteEvent,         &IAPShopPopup::switchRouteEvent,
        &BuyBoosterPopup::switchRouteEvent,      &RevivePopup::switchRouteEvent,
        &UserLivesUI::switchRouteEvent,          &LivesShopPopup::switchRouteEvent,
        &ReplenishLifeManager::switchRouteEvent, &ReplayPopup::switchRouteEvent,
        &PausePopup::switchRouteEvent,           &ReturnHomePopup::switchRouteEvent,
    };
    for (auto* routeEvent : routeEvents) {
        if (subscribe)
            *routeEvent += {this, &BasePopup::OnRouteSwitched};
        else
            *routeEvent -= {this, &BasePopup::OnRouteSwitched};
    }
}

// Subclass hooks run at two points: RegisterMoreEvent before the transition is looked up and the
// node's state is set, MoreActionInAwake after both. Work that depends on the popup's starting
// state belongs in the second.
void BasePopup::OnCreate() {
    SubscribeRoutes(true);
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { Hide(); });
    RegisterMoreEvent();
    _tweens.clear();
    // Show and Hide call this animation without testing it, so the component has to sit on the
    // popup's own node.
    _transitionAnimation = node().Get<IWendrelUIAnimation>();
    node().SetActive(isRouteActiveFromStart);
    // The flag must match the node's state. A popup that starts open but was marked closed would
    // ignore every Hide, because Hide returns early when the popup is not shown.
    _isShown = isRouteActiveFromStart;
    MoreActionInAwake();
}

void BasePopup::OnDestroy() {
    SubscribeRoutes(false);
    UnregisterMoreEvent();
    CommonUtil::StopAllTweens(_tweens);
    MoreActionOnDestroy();
}

void BasePopup::OnUpdate() { HideOnClickOutside(); }

void BasePopup::Show(Action onCompletedAction) {
    // Only a running transition blocks a show; an open popup passes this test and plays its
    // opening again, raising the events once more.
    if (_isInTransition) return;
    node().SetActive(true);
    _transitionAnimation->Show([this, onCompletedAction = std::move(onCompletedAction)] {
        // The flag is cleared before the caller's action runs, so that action already finds the
        // popup out of its transition.
        _isInTransition = false;
        if (onCompletedAction) onCompletedAction();
    });
    popupShowEvent.Invoke();
    _isShown = true;
    _isInTransition = true;
    enableSwipingScreenEvent.Invoke(false);
}

void BasePopup::Hide(Action onCompletedAction) {
    // A closed popup stops here, so a route meant for another popup does not make it raise
    // popupHideEvent or turn swiping back on.
    if (_isInTransition || !_isShown) return;
    // The node is switched off only in this callback, because the closing animation still needs it
    // visible. The events, the flags and AfterHide below do not wait for that, so AfterHide runs
    // while the panel is still on screen.
    _transitionAnimation->Hide([this, onCompletedAction = std::move(onCompletedAction)] {
        _isInTransition = false;
        if (onCompletedAction) onCompletedAction();
        node().SetActive(false);
    });
    popupHideEvent.Invoke();
    _isShown = false;
    _isInTransition = true;
    AfterHide();
    enableSwipingScreenEvent.Invoke(true);
}

void BasePopup::Hide() { Hide(Action{}); }

// No transition flag is set on this path, so a Show straight afterwards is accepted.
void BasePopup::HideImmediately() {
    if (_isInTransition || !_isShown) return;
    node().SetActive(false);
    popupHideEvent.Invoke();
    _isShown = false;
    AfterHide();
    enableSwipingScreenEvent.Invoke(true);
}

void BasePopup::OnRouteSwitched(GameEnum::ScreenRoute switchedRoute) {
    if (switchedRoute == route)
        Show(Action{});
    else
        Hide();
}

// Runs every frame through OnUpdate. Only the first touch in the list counts, and only in the
// frame it begins, so dragging off the panel does not close the popup.
void BasePopup::HideOnClickOutside() {
    if (!isAbleToHideOnClickOutside || !container) return;
    const Touch* primary = Input::Touches().empty() ? nullptr : &Input::Touches().front();
    if (!primary || primary->phase != TouchPhase::Began) return;
    // Everything under the finger counts, not just the top element: a press on a label that lies on the panel
    // still falls on the panel.
    const auto hits = EventSystem::HitAllGraphics(primary->windowPosition);
    const Node* panel = &container->node();
    // The match is on the panel's own node, not its children, so that node needs a graphic the hit
    // test can report. A press that hits nothing gives an empty list, for which none_of is true,
    // and the popup closes.
    if (std::none_of(hits.begin(), hits.end(), [panel](const Graphic* hit) { return &hit->node() == panel; })) Hide();
}
