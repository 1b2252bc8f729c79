/*
 * Holds the block game's lives in one record and changes it in answer to hub events. OnCreate
 * claims the single instance, OnEnable subscribes, and OnStart loads the record; without a record,
 * spending is refused and bought lives are not added. Spending and buying publish the record and
 * then save it, while a grant of infinite lives saves it and lets the currency event publish it.
 * Infinite time is kept by the timer class, not in the record.
 */
#include "Features/Lives/LivesController.h"

#include "Features/Lives/LivesData.h"
#include "Kit/Configurations/Configs.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Core/Log.h"
#include "Scripts/Data/Constants.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/Data/UserResourcesObserver.h"
#include "Scripts/Utility/DataUtility.h"

namespace {
Handle<LivesController> instance;

// Worked out at each call, because ApplyGoldPassLives can raise InitialLives during the run.
double FullLives() { return Configs::GameConfigs ? Configs::GameConfigs->InitialLives : GameConstants::DEFAULT_LIVES; }
}  // namespace

LivesController* LivesController::Instance() { return instance.Get(); }

bool LivesController::IsInfiniteLives() {
    return instance && instance->_tlc_infinite && instance->_tlc_infinite->RemainingTimeInfiniteLives() > 0;
}

// Writes into the shared configuration itself, so FullLives here and the refill size in LivesView
// both follow; repeating the call changes nothing more.
void LivesController::ApplyGoldPassLives() {
    if (!Configs::GameConfigs || !Constants::GoldSeasonPassActivated()) return;
    Configs::GameConfigs->InitialLives = kGoldPassLives;
    Configs::GameConfigs->OutOfLivesBuyValue = kGoldPassLives;
}

void LivesController::OnCreate() {
    if (instance && instance.Get() != this) {
        Destroy(node());
        return;
    }
    instance = this;
}

void LivesController::OnEnable() {
    _tlc_infinite = std::make_unique<TimeBasedLivesController>(LivesTimerType::InfiniteLivesTimer);
    EventManager::OnLivesUsed += {this, &LivesController::DeductLivesCountIfNotInfinite};
    EventManager::OnBuyLivesWithCoins += {this, &LivesController::BuyLives};
    EventManager::OnPurchasedInfiniteLives += {this, &LivesController::BuyInfiniteLivesForTime};
    EventManager::OnUpdateCurrency += {this, &LivesController::HandleUpdateCurrencyEvent};
}

void LivesController::OnDisable() {
    EventManager::OnLivesUsed -= {this, &LivesController::DeductLivesCountIfNotInfinite};
    EventManager::OnBuyLivesWithCoins -= {this, &LivesController::BuyLives};
    EventManager::OnPurchasedInfiniteLives -= {this, &LivesController::BuyInfiniteLivesForTime};
    EventManager::OnUpdateCurrency -= {this, &LivesController::HandleUpdateCurrencyEvent};
}

void LivesController::OnDestroy() {
    // Only the registered controller clears the pointer, so the end of a duplicate leaves the live
    // one reachable.
    if (instance.Get() == this) instance = nullptr;
}

void LivesController::OnStart() {
    // The gold pass's full count must stand before extra lives are converted, or its lives would be taken for
    // extras and turned into minutes.
    ApplyGoldPassLives();
    const LivesData fresh(int(FullLives()), Time::Wall());
    _livesData = std::make_shared<LivesData>(DataUtility::Load<LivesData>(GameConstants::USER_LIVES_DATA, fresh));
    // Stored at once because LivesView reads its count from the saved record, not from this
    // object.
    Save();
    Publish();
    Resources().Load();

    // With 11 lives and a full count of 8, the 3 extras become 3 * 300 = 900 seconds; the grant
    // then sets the lives to 8, so the next start does not convert them again.
    const int extra = _livesData->currentLives - int(FullLives());
    if (extra > 0) BuyInfiniteLivesForTime(float(extra) * kSecondsPerExtraLife);
    // Lives below full with no countdown stored (an older save, a lost preference) would never refill.
    TimeBasedLivesController::EnsureFreeLivesCountdown(_livesData->currentLives, FullLives());
}

bool LivesController::DeductLivesCountIfNotInfinite(int deductAmount) {
    if (_tlc_infinite && _tlc_infinite->RemainingTimeInfiniteLives() > 0) return true;
    if (!_livesData || _livesData->currentLives < deductAmount) return false;
    // Tested before the deduction: going from 5 of 5 to 4 starts the clock, while going from 4 to
    // 3 leaves the running countdown alone, so the time already waited still counts.
    if (_livesData->currentLives == FullLives()) TimeBasedLivesController::StartFreeLivesCountdown();
    _livesData->currentLives -= deductAmount;
    Publish();
    Save();
    return true;
}

void LivesController::BuyLives(int amount) {
    if (!_livesData) return;
    _livesData->currentLives += amount;
    Publish();
    Save();
}

int LivesController::BuyInfiniteLivesForTime(float seconds) {
    Log::Info("BuyInfiniteLivesForTime {}", seconds);
    TimeBasedLivesController(LivesTimerType::InfiniteLivesTimer).AddTimeToInfiniteLives(seconds);
    if (_livesData) {
        _livesData->currentLives = int(FullLives());
        Save();
    }
    // This event comes back to HandleUpdateCurrencyEvent, which publishes the record, and it also
    // makes an open LivesView redraw.
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
    return 0;
}

void LivesController::HandleUpdateCurrencyEvent(Currency currency) {
    if (currency == Currency::Lives) Publish();
}

// Shares the pointer rather than a copy, so readers see later edits of the count too.
void LivesController::Publish() { GamePersistentVariable::livesData = _livesData; }

void LivesController::Save() {
    if (_livesData) DataUtility::Save(GameConstants::USER_LIVES_DATA, *_livesData);
}

UserResourcesObserver& LivesController::Resources() const {
    return userResourcesObserver ? *userResourcesObserver : UserResourcesObserver::Shared();
}
