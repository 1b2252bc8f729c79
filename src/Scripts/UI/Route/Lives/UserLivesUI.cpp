/*
 * Turns what the refill publishes into the counter's two texts, and keeps the last count to decide
 * where a tap leads. Nothing is polled: until the first count arrives, the stored one is 0.
 */
#include "Scripts/UI/Route/Lives/UserLivesUI.h"

#include <fmt/format.h>

#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/ViewEvents.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Route/Lives/ReplenishLifeManager.h"

void UserLivesUI::OnCreate() {
    ReplenishLifeManager::updateLivesReplenishTimeEvent += {this, &UserLivesUI::UpdateLivesReplenishTime};
    ReplenishLifeManager::updateLivesNumberEvent += {this, &UserLivesUI::UpdateLivesNumber};
    if (openLivesShopPopupButton) openLivesShopPopupButton->onClick.AddListener(this, &UserLivesUI::OpenLivesShopPopup);
}

// The two events are static and outlive this component, so the subscriptions made in OnCreate have
// to be taken back.
void UserLivesUI::OnDestroy() {
    ReplenishLifeManager::updateLivesReplenishTimeEvent -= {this, &UserLivesUI::UpdateLivesReplenishTime};
    ReplenishLifeManager::updateLivesNumberEvent -= {this, &UserLivesUI::UpdateLivesNumber};
}

void UserLivesUI::UpdateLivesReplenishTime(const std::string& text) {
    if (replenishLifeTimeText) replenishLifeTimeText->SetText(text);
}

void UserLivesUI::UpdateLivesNumber(int lives) {
    if (numLivesText) numLivesText->SetText(fmt::format("{}", lives));
    // "Full" stays until the next published time overwrites it.
    if (lives == GameConstants::DEFAULT_LIVES && replenishLifeTimeText) replenishLifeTimeText->SetText("Full");
    _numLives = lives;
}

void UserLivesUI::OpenLivesShopPopup() {
    // Before the first published count _numLives is 0, so a tap then opens the lives view.
    if (_numLives < GameConstants::DEFAULT_LIVES)
        EventManager::DoFireShowViewEvent({Views::Lives});
    else
        switchRouteEvent.Invoke(GameEnum::ScreenRoute::Notification);
}
