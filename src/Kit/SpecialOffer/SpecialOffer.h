#pragma once

#include <memory>
#include <string>

#include "Kit/Market/SpecialOfferItemData.h"
#include "Kit/SpecialOffer/OfferModel.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

namespace Casual::Market {

/// The clock of the special offer on sale: it runs out `Time` seconds after the offer's start.
class ITimeBasedOffer {
public:
    virtual ~ITimeBasedOffer() = default;
    virtual bool IsAvailable() const = 0;
    /// Seconds left; negative once it has run out.
    virtual double RemainingTime() const = 0;
};

class SpecialOfferTimeController : public ITimeBasedOffer {
public:
    explicit SpecialOfferTimeController(const SpecialOfferItemData& itemData) : _itemData(itemData) {}
    bool IsAvailable() const override { return RemainingTime() > 0; }
    double RemainingTime() const override { return GetRemainingTime(); }
    double GetRemainingTime() const;
    /// Starts the offer's clock now.
    void ResetTimer();
    DateTime GetStartTime() const;

private:
    SpecialOfferItemData _itemData;
};

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual SpecialOfferTimeController* Timer() = 0;
};

class IOfferData {
public:
    virtual ~IOfferData() = default;
    virtual const SpecialOfferItemData* OfferItemData() = 0;
};

/// The special offer on sale: its clock and its data.
class IOffer {
public:
    virtual ~IOffer() = default;
    virtual ITimer* iTimer() = 0;
    virtual IOfferData* iOfferItemData() = 0;
};

/// Which special offer is on sale and since when, kept in the scrambled store so the turn goes on across restarts.
class SpecialOfferState {
public:
    static constexpr const char* SpecialOfferIndexKey = "SpecialOfferIndexKey";
    /// Holds the offer's start time, whatever its name says.
    static constexpr const char* SpecialOfferRemainingTimeKey = "SpecialOfferRemainingTimeKey";

    static int GetSpecialOfferIndex(int defaultValue);
    static void SetSpecialOfferIndex(int value);
    static DateTime StartTime();
    static void SetStartTime(DateTime value);
};

/// Runs the special offers in turn: each is on sale for its own time, then (or once it is bought) the next one starts
/// its clock afresh. It answers the hub's query for the offer on sale, which is none while no offer is configured.
/// The list comes from the configuration, which refuses offers without a time.
class SpecialOfferController : public Component, public IOffer, public ITimer, public IOfferData {
public:
    ITimer* iTimer() override { return this; }
    IOfferData* iOfferItemData() override { return this; }
    SpecialOfferTimeController* Timer() override { return timer.get(); }
    const SpecialOfferItemData* OfferItemData() override { return timer ? &currentSpecialOfferData : nullptr; }

    /// The offer on sale; an empty model while there is none.
    OfferModel GetCurrentOffer();
    void Initialize() { LoadOffer(); }
    /// The offer was bought, or its time is up: the next one goes on sale now.
    void OfferClaimed() { LoadNewOffer(); }
    void OfferExpired() { LoadNewOffer(); }
    int CurrentOfferIndex() const { return currentOfferIndex; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadOffer();
    void LoadNewOffer();
    void LoadAvailableOffer();
    Routine CheckOffer();

    std::unique_ptr<SpecialOfferTimeController> timer;
    int currentOfferIndex = -1;
    SpecialOfferItemData currentSpecialOfferData;
    RoutineId timerRoutine;
    /// The check's pace, kept for every check.
    WaitForSeconds waitOneSec{1};
};

/// A time left as the special-offer view shows it: "1.02:03:04" from one day on, else "02:03:04"; whole seconds.
std::string OfferTimeText(double seconds);
/// The offer that a view was handed, or else the one on sale.
IOffer* OfferOrCurrent(IOffer* offer);
/// Marks the offer bought, so the next one goes on sale.
void ClaimOffer(IOffer* offer);

}  // namespace Casual::Market
