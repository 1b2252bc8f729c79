/*
 * Keeps one time-limited offer on sale and moves through the configured list in a circle. Two
 * stored values, the index and the start time, carry the turn; the timer is rebuilt from them, and
 * a null timer means that nothing is on sale. Enabling picks up the stored offer, a routine checks
 * its clock every second, and expiry or a claim stores the next index with a fresh start. Views
 * find the offer through an event query.
 */
#include "Kit/SpecialOffer/SpecialOffer.h"

#include <fmt/format.h>

#include <vector>

#include "Kit/Configurations/Configs.h"
#include "Kit/Database/DatabaseManager.h"
#include "Kit/Events/CurrencyEvents.h"

namespace Casual::Market {

// Stored state --------------------------------------------------------------------------------------------------------

int SpecialOfferState::GetSpecialOfferIndex(int defaultValue) {
    return DatabaseManager::GetInt(SpecialOfferIndexKey, defaultValue);
}
void SpecialOfferState::SetSpecialOfferIndex(int value) { DatabaseManager::SetInt(SpecialOfferIndexKey, value); }
// With no start stored yet, the present time is used, so such an offer counts as just begun.
DateTime SpecialOfferState::StartTime() { return DatabaseManager::GetTime(SpecialOfferRemainingTimeKey, Time::Wall()); }
void SpecialOfferState::SetStartTime(DateTime value) { DatabaseManager::SetTime(SpecialOfferRemainingTimeKey, value); }

// The clock -----------------------------------------------------------------------------------------------------------

double SpecialOfferTimeController::GetRemainingTime() const {
    // An offer started at 12:00:00 with a Time of 3600 has 30 seconds left at 12:59:30 and -30 at
    // 13:00:30.
    return SpecialOfferState::StartTime().AddSeconds(_itemData.Time).SecondsSince(Time::Wall());
}
void SpecialOfferTimeController::ResetTimer() { SpecialOfferState::SetStartTime(Time::Wall()); }
DateTime SpecialOfferTimeController::GetStartTime() const { return SpecialOfferState::StartTime(); }

// The rotation --------------------------------------------------------------------------------------------------------

namespace {
const std::vector<SpecialOfferItemData>& Offers() {
    static const std::vector<SpecialOfferItemData> none;
    return Configs::GameConfigs ? Configs::GameConfigs->SpecialOfferItemDatas : none;
}

/// An offer without a time would go on and off sale every second; the configuration reports it, and the list
/// holding one is not used.
bool UsableOffers() {
    const auto& offers = Offers();
    if (offers.empty()) return false;
    for (const auto& offer : offers)
        if (!(offer.Time > 0)) return false;
    return true;
}
}  // namespace

void SpecialOfferController::OnEnable() {
    EventManager::OnGetCurrentOfferModel += {this, &SpecialOfferController::GetCurrentOffer};
    LoadOffer();
}

void SpecialOfferController::OnDisable() {
    EventManager::OnGetCurrentOfferModel -= {this, &SpecialOfferController::GetCurrentOffer};
    // Only the check stops; the stored start stays, so the offer's time runs on while the
    // controller is disabled.
    Routines::Stop(timerRoutine);
}

OfferModel SpecialOfferController::GetCurrentOffer() { return {timer ? static_cast<IOffer*>(this) : nullptr}; }

void SpecialOfferController::LoadOffer() {
    const int stored = SpecialOfferState::GetSpecialOfferIndex(-1);
    // An index left by a longer list starts the turn again from the first offer.
    if (stored < 0 || stored >= int(Offers().size()))
        LoadNewOffer();
    else
        LoadAvailableOffer();
}

void SpecialOfferController::LoadNewOffer() {
    Routines::Stop(timerRoutine);
    if (!UsableOffers()) {
        timer.reset();
        currentOfferIndex = -1;
        return;
    }
    const int count = int(Offers().size());
    int stored = SpecialOfferState::GetSpecialOfferIndex(-1);
    if (stored >= count) stored = -1;
    // With three offers, -1 leads to 0, 1 to 2, and 2 back to 0.
    const int index = (stored + 1) % count;
    // Both values are stored before LoadAvailableOffer reads the index back and starts the clock
    // check. The event comes last, so listeners find the new offer in place.
    SpecialOfferState::SetSpecialOfferIndex(index);
    SpecialOfferState::SetStartTime(Time::Wall());
    LoadAvailableOffer();
    EventManager::DoFireOnUpdateNewOffer();
}

void SpecialOfferController::LoadAvailableOffer() {
    Routines::Stop(timerRoutine);
    if (!UsableOffers()) {
        timer.reset();
        currentOfferIndex = -1;
        return;
    }
    // The index is within the list here: LoadOffer has checked it, or LoadNewOffer has just
    // written it.
    currentOfferIndex = SpecialOfferState::GetSpecialOfferIndex(0);
    currentSpecialOfferData = Offers()[size_t(currentOfferIndex)];
    timer = std::make_unique<SpecialOfferTimeController>(currentSpecialOfferData);
    timerRoutine = Routines::Start(*this, CheckOffer());
}

Routine SpecialOfferController::CheckOffer() {
    while (timer) {
        // Tested before the first wait, so an offer that ran out while the game was closed is
        // replaced without a second's delay.
        if (!timer->IsAvailable()) {
            // The next offer's routine replaces this one, which ends here.
            LoadNewOffer();
            co_return;
        }
        co_await waitOneSec;
    }
}

// Shared by the views ----------------------------------------------------------------------------------------------

std::string OfferTimeText(double seconds) {
    // 93784.9 seconds are cut to 93784, which gives "1.02:03:04"; a negative time shows as
    // "00:00:00".
    const long whole = seconds > 0 ? long(seconds) : 0;
    const long days = whole / 86'400;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

IOffer* OfferOrCurrent(IOffer* offer) { return offer ? offer : EventManager::DoFireGetCurrentOfferModel().Model; }

void ClaimOffer(IOffer* offer) {
    // The cast yields null for a null offer or another kind of offer, and then nothing happens.
    if (auto* controller = dynamic_cast<SpecialOfferController*>(offer)) controller->OfferClaimed();
}

}  // namespace Casual::Market
