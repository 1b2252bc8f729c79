#pragma once

#include <string>

#include "Kit/ObserverSystem/Event.h"
#include "Kit/ObserverSystem/Observable.h"
#include "Kit/UIView/UICameraModel.h"
#include "Kit/UIView/UIViewDataModel.h"
#include "Kit/UIView/Views.h"

/// The hub's view, menu, notice and connectivity events. The view events and queries are answered by the view
/// controller, which subscribes when it is first shown: before that, the queries give their defaults.
namespace EventManager {

// Views, menu and notices ------------------------------------------------------------------------------------------

/// Open a view on top, handing it the model.
extern Observable<UIViewDataModel> OnShowView;
/// Close the top view.
extern Observable<> OnHideView;
/// Close the given view.
extern Observable<Views> OnHideViewWithId;
/// Close every open view, top first.
extern Observable<> OnHideAllViews;
/// Query: how many views are open.
extern Observable<int> OnGetOpenViewsCount;
/// Query: the `Views` value of the top view, -1 when none is open.
extern Observable<int> OnGetTopView;
/// Query: whether that view is open.
extern Observable<Views, bool> OnGetViewActiveStatus;
/// Query: the camera that draws the views.
extern Observable<UICameraModel> OnGetUICamera;
/// The game menu moves to that panel.
extern Observable<int> OnShowGameMenuView;
/// The game menu moved or snapped to a panel.
extern Observable<> OnScrollSnap;
/// The game menu moved to the panel with that index.
extern Observable<int> OnScrollSnapIndex;
/// Show the main menu.
extern Observable<> OnShowMainMenu;
/// The main menu should lay itself out again.
extern Delegate<void()> OnUpdateMainMenu;
/// Show a notice with a title and a message (the notification view must be open to hear it).
extern Event<std::string, std::string> OnShowNotification;
/// The player chose to rate the app: start the store's review.
extern Event<> OnLaunchRateApp;

void DoFireShowViewEvent(const UIViewDataModel& uIViewDataModel);
/// Hides the top view.
void DoFireHideViewEvent();
/// Hides the view with that id.
void DoFireHideViewEvent(Views id);
void DoFireHideAllViewsEvent();
int DoFireGetOpenViewsCountEvent();
/// The top view's id; 0 (MainMenu) while the view controller has not subscribed, -1 when nothing is open.
int DoFireGetTopViewEvent();
bool DoFireGetViewActiveStatusEvent(Views id);
UICameraModel DoFireGetUICameraEvent();
void DoFireShowGameMenuViewEvent(int index);
void DoFireScrollSnapEvent();
void DoFireScrollSnapIndex(int index);
void DoFireShowMainMenuEvent();
void DoFireUpdateMainMenuEvent();
void DoFireShowNotification(const std::string& title, const std::string& message);
void DoFireRateApp();

// Connectivity ------------------------------------------------------------------------------------------------------

/// Query: whether the internet can be reached.
extern Observable<bool> OnCheckInternetConnectivity;
/// Start polling the connection.
extern Observable<> OnStartConnectionUpdate;
/// Stop polling the connection.
extern Observable<> OnStopConnectionUpdate;

bool DoFireCheckInternetConnectivityEvent();
void DoFireStartConnectionUpdateEvent();
void DoFireStopConnectionUpdate();

}  // namespace EventManager
