#pragma once

namespace Casual::Market {

/// A coin reward that comes back after a while: the market's free coins, and the advert coin multiplier's reward.
class ITimeBasedCoins {
public:
    virtual ~ITimeBasedCoins() = default;

    /// The free coins can be claimed now.
    virtual bool IsAvailable() const = 0;
    /// Seconds until they can; 0 or less once they can.
    virtual float RemainingTime() const = 0;
    /// The same two for the advert multiplier's reward.
    virtual bool AdCoinMultIsAvailable() const = 0;
    virtual float AdCoinMultRemainingTime() const = 0;
    /// Pays the free coins and starts their wait again.
    virtual void FreeCoinsClaimReward() = 0;
    /// Pays the multiplier's coins times `mult` and starts its wait again.
    virtual void AdCoinsMultiplierClaimReward(float mult) = 0;
};

}  // namespace Casual::Market
