#pragma once

// The app-wide event hub: features announce what happened and ask for values through it, without holding each other.
// Each event is a field of `EventManager` with a raiser named DoFire...:
//
//     EventManager::OnShowView += {this, &MainMenuView::HandleShow};  // when shown
//     EventManager::OnShowView -= {this, &MainMenuView::HandleShow};  // when hidden
//     EventManager::DoFireShowViewEvent({Views::Shop});
//     int top = EventManager::DoFireGetTopViewEvent();
//
// Every raise runs its handlers at once and catches nothing. A file that needs one family includes only its header.

#include "Kit/Events/AppEvents.h"
#include "Kit/Events/BlockEvents.h"
#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Events/EventCatalogue.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/MetaEvents.h"
#include "Kit/Events/ViewEvents.h"
