#include "Scripts/UI/Route/RouteLevelDirector.h"

#include "Kit/Events/BoosterEvents.h"
#include "Kit/Events/LevelEvents.h"
#include "Kit/Events/ViewEvents.h"
#include "Scripts/CoreGameplay/Booster/BuyBoosterPopup.h"
#include "Scripts/CoreGameplay/GameState/GameStates.h"
#include "Scripts/UI/Route/Popups/LosePopup.h"
#include "Scripts/UI/Route/Popups/ReplayPopup.h"
#include "Scripts/UI/Route/Popups/RevivePopup.h"

namespace {
using Self = RouteLevelDirector;
}  // namespace

void RouteLevelDirector::OnCreate() {
    EventManager::OnShowView += {this, &Self::OnViewAsked};
    RevivePopup::reviveEvent += {this, &Self::Revive};
    LosePopup::replayLevelEvent += {this, &Self::Replay};
    ReplayPopup::replayLevelEvent += {this, &Self::Replay};
    BuyBoosterPopup::useBoosterEvent += {this, &Self::UseBooster};
    BuyBoosterPopup::updateBoosterQuantityEvent += {this, &Self::ShowBoosterQuantity};
}

void RouteLevelDirector::OnDestroy() {
    EventManager::OnShowView -= {this, &Self::OnViewAsked};
    RevivePopup::reviveEvent -= {this, &Self::Revive};
    LosePopup::replayLevelEvent -= {this, &Self::Replay};
    ReplayPopup::replayLevelEvent -= {this, &Self::Replay};
    BuyBoosterPopup::useBoosterEvent -= {this, &Self::UseBooster};
    BuyBoosterPopup::updateBoosterQuantityEvent -= {this, &Self::ShowBoosterQuantity};
}

// No view controller stands here, so the views that the level asks for by id are this scene's popups.
void RouteLevelDirector::OnViewAsked(UIViewDataModel model) {
    if (model.ViewId == Views::Revive) {
        if (const auto* cause = std::any_cast<FailState>(&model.ViewModel)) OpenRevivePopup(*cause);
    } else if (model.ViewId == Views::Booster) {
        OpenBoosterPopup();
    }
}

// The lose state asks for the revive view with the cause; the revive popup waits for an event that the block game
// never raises. The cause is kept, for the revive that may follow.
void RouteLevelDirector::OpenRevivePopup(FailState failState) {
    _failState = failState;
    GameStateLose::showRevivePopupEvent.Invoke(GameEnum::BoosterType::FreezeTime);
}

// The bar opens the buy view first and names the booster after it; the booster popup, opened by its route, hears
// the name itself.
void RouteLevelDirector::OpenBoosterPopup() {
    BuyBoosterPopup::switchRouteEvent.Invoke(GameEnum::ScreenRoute::Booster);
}

// The revive popup announces a paid revive and nobody takes it up: it goes to the level as the revive view sends it,
// by the cause of the loss, and counts as a revive for the next one's price.
void RouteLevelDirector::Revive(GameEnum::BoosterType boosterType) {
    EventManager::DoFireResumeGame();
    switch (_failState) {
        case FailState::GateClosed: EventManager::DoFireGateFailReviveEvent(FailState::GateClosed); break;
        case FailState::BombExploded: EventManager::DoFireOnReviveOnBombEvent(FailState::BombExploded); break;
        case FailState::TimeEnded: EventManager::DoFireOnReviveEvent(boosterType); break;
    }
    EventManager::DoFireGetMoreTime();
}

// The lose and replay popups ask for the level again and nobody listens; the level loader hears the hub's replay.
void RouteLevelDirector::Replay() { EventManager::DoFireReplayLevel(); }

// A booster bought in the popup is to be used at once, as the buy view has the bar do it.
void RouteLevelDirector::UseBooster(GameEnum::BoosterType boosterType) {
    EventManager::DoFireUseBoosterEvent(boosterType);
}

// The popup's count change reaches the bar's buttons, which show the bought booster in place of their "+".
void RouteLevelDirector::ShowBoosterQuantity(int boosterIndex) {
    EventManager::DoFireUpdateBoosterQuantityEvent(boosterIndex);
}
