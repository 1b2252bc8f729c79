#pragma once

#include <memory>

#include "Features/Lives/TimeBasedLivesController.h"
#include "Kit/Currency/Currency.h"
#include "Platform/Scene/Component.h"

struct LivesData;
class UserResourcesObserver;

/// The owner of the lives the block game spends: it loads the saved lives record when its scene starts, shares it
/// as GamePersistentVariable::livesData, and answers the hub's lives events (spend, buy, infinite lives) while it
/// is enabled. One per run: a second one destroys its own node.
class LivesController : public Component {
public:
    /// The full lives count while the gold season pass is on.
    static constexpr int kGoldPassLives = 8;
    /// Seconds of infinite lives that each life above the full count is worth at start.
    static constexpr float kSecondsPerExtraLife = 300;

    /// The live controller, or nullptr.
    static LivesController* Instance();
    /// Infinite lives are running (false while there is no controller).
    static bool IsInfiniteLives();
    /// Raises the full lives count and a refill's lives to the gold pass's while it is on.
    static void ApplyGoldPassLives();

    /// The game's resource record; the shared holder unless a builder sets another.
    UserResourcesObserver* userResourcesObserver = nullptr;

    /// Spends `deductAmount` lives: true when they were spent or lives are infinite, false (nothing spent) when
    /// there are too few. Spending from full lives starts the free-life countdown.
    bool DeductLivesCountIfNotInfinite(int deductAmount);
    /// Adds lives, past the full count if need be, and saves.
    void BuyLives(int amount);
    /// Starts or lengthens infinite lives by `seconds`, fills the lives to the full count and saves; answers 0.
    int BuyInfiniteLivesForTime(float seconds);
    /// Shares the record again after the lives changed elsewhere.
    void HandleUpdateCurrencyEvent(Currency currency);

    /// The record the controller holds.
    const std::shared_ptr<LivesData>& Data() const { return _livesData; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Publish();
    void Save();
    UserResourcesObserver& Resources() const;

    std::unique_ptr<TimeBasedLivesController> _tlc_infinite;
    std::shared_ptr<LivesData> _livesData;
};
