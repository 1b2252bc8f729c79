#pragma once

#include <memory>

#include "Kit/Market/BaseMarketItemView.h"
#include "Kit/Market/ITimeBasedCoins.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Routine.h"

class UserResourcesObserver;

namespace Casual::Market {

/// The claim times of the market's timed coins, kept in the scrambled store so that a restart does not reset them.
class MarketState {
public:
    static constexpr const char* FreeCoinsClaimTimeKey = "FreeCoinsClaimTimeKey";
    static constexpr const char* AdCoinsMultiplierClaimTimeKey = "AdCoinsMultiplierClaimTimeKey";

    static DateTime GetFreeCoinsClaimTime(DateTime defaultValue);
    static void FreeCoinsClaimTime(DateTime value);
    static DateTime GetAdCoinsMultiplierClaimTime(DateTime defaultValue);
    static void AdCoinsMultiplierClaimTime(DateTime value);
};

class FreeCoinsInAppItemView;

/// The free coins, claimable once every `MarketFreeCoinsRewardTime` seconds of the wall clock, and the advert
/// multiplier's coins on a timer of their own. Setting the clock back lengthens the wait; nothing pays twice.
class TimeBasedCoinsController : public ITimeBasedCoins {
public:
    /// A player who never claimed finds the free coins ready.
    TimeBasedCoinsController(FreeCoinsInAppItemView* view, const MarketItemData& data);

    bool IsAvailable() const override { return RemainingTime() <= 0; }
    float RemainingTime() const override;
    bool AdCoinMultIsAvailable() const override { return AdCoinMultRemainingTime() <= 0; }
    float AdCoinMultRemainingTime() const override;
    /// Flies the coins to the counter; they reach the player's coins 1.25 s later (at once if the app leaves
    /// first). The claim time is kept at once.
    void FreeCoinsClaimReward() override;
    void AdCoinsMultiplierClaimReward(float mult) override;

    /// Gives the multiplier its offer and interval, and reads its last claim from the store (none: ready now).
    void SetAdCoinsMultiplier(const MarketItemData& data, float interval);

    DateTime FreeCoinsLastClaimTime;
    DateTime AdCoinsMultiplierLastClaimTime;

private:
    FreeCoinsInAppItemView* _freeCoinsView = nullptr;
    MarketItemData _freeCoinsItemData;
    MarketItemData _adCoinsMultItemData;
    float _rewardInterval = 0;
    float _adCoinMultRewardInterval = 0;
};

/// The market's free coins: "Claim" while they are ready, a countdown on the button until they are again.
class FreeCoinsInAppItemView : public BaseMarketItemView {
public:
    void PreInitialize() override;
    void Initialize() override {}
    void UpdateData() override;
    void BuyItem() override;
    void ShowHideNotifDot(bool) {}

    /// The countdown's text for `remaining` seconds: minutes wrapped at the hour, whole seconds cut down, so it
    /// never reads 60.
    static std::string CountdownText(float remaining);
    ITimeBasedCoins* Controller() const { return _timeBasedCoins.get(); }

    UserResourcesObserver* userResourcesObserver = nullptr;

private:
    Routine Countdown();

    std::unique_ptr<ITimeBasedCoins> _timeBasedCoins;
    RoutineId _countdown;
};

/// Coins for an advert: nothing offers them yet, so the item stays unavailable.
class IAdsBasedCoins {
public:
    virtual ~IAdsBasedCoins() = default;
    virtual bool IsAvailable() const = 0;
    virtual int Count() const = 0;
    virtual void WatchAd() = 0;
};

class WatchAdCoinsInAppItemView;

class AdsBasedCoinsController : public IAdsBasedCoins {
public:
    AdsBasedCoinsController(WatchAdCoinsInAppItemView* view, const MarketItemData& data)
        : _view(view), _itemData(data) {}
    bool IsAvailable() const override { return _isAvailable; }
    int Count() const override { return _count; }
    void WatchAd() override {}

private:
    WatchAdCoinsInAppItemView* _view;
    MarketItemData _itemData;
    bool _isAvailable = false;
    int _count = 0;
};

class WatchAdCoinsInAppItemView : public BaseMarketItemView {
public:
    void PreInitialize() override { Initialize(); }
    void Initialize() override;
    /// "Watch Ad", on a button that works only while an advert is offered.
    void UpdateData() override;
    void BuyItem() override;

private:
    std::unique_ptr<IAdsBasedCoins> _adsBasedCoins;
};

}  // namespace Casual::Market
