/*
 * Converts an item's hours to seconds and fires the infinite-lives purchase event: 2 hours become
 * 7200.
 */
#include "Features/Lives/LivesRewardController.h"

#include "Kit/Events/CurrencyEvents.h"
#include "Kit/Market/InAppItemData.h"

using namespace Casual::Market;

void LivesRewardController::GiveReward(const MarketItemData& data) {
    EventManager::DoFirePurchasedInfiniteLivesEvent(float(data.Coins) * kSecondsPerHour);
}
