/*
 * Keeps the player's lives and refills them over time. All changes work on one shared record,
 * found by SharedRecord and written back by SaveAndShare, so that other holders and the saved data
 * agree. A routine checks the clock at a fixed interval while lives are below the maximum, and
 * events from elsewhere change the count through ChangeLivesNumber. Each path ends by announcing
 * the new count or countdown.
 */
#include "Scripts/UI/Route/Lives/ReplenishLifeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Features/Lives/LivesController.h"
#include "Features/Lives/LivesData.h"
#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Configurations/GameConstants.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"
#include "Platform/Scene/Scene.h"
#include "Scripts/Data/GamePersistentVariable.h"
#include "Scripts/UI/Route/Popups/ReturnHomePopup.h"
#include "Scripts/Utility/DataUtility.h"

namespace {
using Self = ReplenishLifeManager;

/// When the wait for the next life began.
DateTime ClockStart(const LivesData& record) {
    // The start is stored in two places, the record and a separate key, and the later one wins:
    // with 10:00 in the record and 10:05 under the key, the wait runs from 10:05.
    const DateTime own = record.LastReplenishTime();
    if (!DatabaseManager::HasKey(TimeBasedLivesController::kFreeLivesTimeKey)) return own;
    return std::max(own, DatabaseManager::GetTime(TimeBasedLivesController::kFreeLivesTimeKey, own));
}

// Both stored times are set together, because ClockStart takes the later one and a stale value
// could otherwise win. The record itself is not saved here; the caller must do that with
// SaveAndShare.
void Restart(LivesData& record, DateTime now) {
    record.SetLastReplenishTime(now);
    DatabaseManager::SetTime(TimeBasedLivesController::kFreeLivesTimeKey, now);
}

void SaveAndShare(const std::shared_ptr<LivesData>& record) {
    DataUtility::Save(GameConstants::USER_LIVES_DATA, *record);
    GamePersistentVariable::livesData = record;
}
}  // namespace

// The order matters: the live controller's record comes first, then the one already shared in
// memory, and only then the saved data. Loading from disk while a shared record exists would
// create a second copy whose changes could overwrite the first. A player with nothing saved starts
// with full lives.
std::shared_ptr<LivesData> ReplenishLifeManager::SharedRecord() {
    if (LivesController* controller = LivesController::Instance(); controller && controller->Data())
        return controller->Data();
    if (GamePersistentVariable::livesData) return GamePersistentVariable::livesData;
    auto record = std::make_shared<LivesData>(
        DataUtility::Load(GameConstants::USER_LIVES_DATA, LivesData(MaxLives, Time::Wall())));
    SaveAndShare(record);
    return record;
}

void ReplenishLifeManager::ChangeSharedLives(int value) {
    const std::shared_ptr<LivesData> record = SharedRecord();
    const int before = record->currentLives;
    record->currentLives += value;
    // The wait starts only when the count drops from full to below it. Losing another life while a
    // countdown runs leaves the clock alone, so the player does not lose the time already waited.
    if (before >= MaxLives && record->currentLives < MaxLives) Restart(*record, Time::Wall());
    SaveAndShare(record);
    updateLivesNumberEvent.Invoke(record->currentLives);
    // The lives controller shares the record again and the kit's counters read it.
    EventManager::DoFireUpdateCurrencyEvent(Currency::Lives);
}

// A started second counts as a whole one, so that the countdown reads 00:00 only when the life is due.
std::string ReplenishLifeManager::FormatRemaining(double seconds) {
    // 61.2 seconds becomes 62 and reads 01:02, and 0.3 reads 00:01. Overdue, negative values are
    // raised to zero first.
    const auto whole = int64_t(std::ceil(std::max(seconds, 0.0)));
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

void ReplenishLifeManager::OnCreate() {
    ReturnHomePopup::changeLivesNumberEvent += {this, &Self::ChangeLivesNumber};
    EventManager::OnChangeLivesNumberEvent += {this, &Self::ChangeLivesNumber};
    EventManager::OnDeductLives += {this, &Self::ChangeLivesNumber};
    SceneManager::AddSceneLoadedListener(*this, [this](Scene& scene, LoadMode mode) { OnSceneChanged(scene, mode); });
}

void ReplenishLifeManager::OnDestroy() {
    ReturnHomePopup::changeLivesNumberEvent -= {this, &Self::ChangeLivesNumber};
    EventManager::OnChangeLivesNumberEvent -= {this, &Self::ChangeLivesNumber};
    EventManager::OnDeductLives -= {this, &Self::ChangeLivesNumber};
    SceneManager::RemoveSceneLoadedListeners(*this);
}

void ReplenishLifeManager::OnStart() {
    _livesData = SharedRecord();
    SaveAndShare(_livesData);
    Routines::Start(*this, Counting());
    updateLivesNumberEvent.Invoke(_livesData->currentLives);
}

Routine ReplenishLifeManager::Counting() {
    while (true) {
        // The record is fetched again on each round, since another holder may have put a different
        // one in its place during the pause.
        _livesData = SharedRecord();
        if (_livesData->currentLives < MaxLives) UpdateRemainingReplenishLife();
        co_await Seconds(kCheckSeconds);
    }
}

void ReplenishLifeManager::UpdateRemainingReplenishLife() {
    _livesData = SharedRecord();
    const DateTime now = Time::Wall();
    // What is left is the full wait minus the time since its start, so time spent with the game
    // closed counts too. Zero or less means a life is due.
    const double remaining = ReplenishTime - now.SecondsSince(ClockStart(*_livesData));
    updateLivesReplenishTimeEvent.Invoke(FormatRemaining(remaining));
    // One life per check, with no catching up: after a long absence the next life follows a whole wait later.
    if (remaining <= 0) {
        ++_livesData->currentLives;
        // The next wait starts from now, not from the moment the life was due, so any time beyond
        // the wait is not carried over.
        Restart(*_livesData, now);
        updateLivesNumberEvent.Invoke(_livesData->currentLives);
    }
    SaveAndShare(_livesData);
}

void ReplenishLifeManager::ChangeLivesNumber(int value) {
    ChangeSharedLives(value);
    // Fetched again because ChangeSharedLives raises events, after which the shared record may be
    // a different one.
    _livesData = SharedRecord();
    // Only lives below the full count refill; a count above it keeps the last countdown.
    if (_livesData->currentLives < MaxLives) UpdateRemainingReplenishLife();
    // Sent again after the check above, which may itself have added a life that was due.
    updateLivesNumberEvent.Invoke(_livesData->currentLives);
}

void ReplenishLifeManager::OnSceneChanged(Scene&, LoadMode) {
    // A newly loaded scene's counters have missed earlier events, so the count is repeated for
    // them. Before OnStart there is no record yet and nothing is sent.
    if (_livesData) updateLivesNumberEvent.Invoke(_livesData->currentLives);
}
