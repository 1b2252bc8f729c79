#pragma once

#include "Kit/Market/InAppItemData.h"
#include "Kit/Market/SpecialOfferItemData.h"

namespace Casual::Market {

/// What a bought offer pays, one controller per kind of offer.
template <class T>
class IInAppReward {
public:
    virtual ~IInAppReward() = default;
    virtual void GiveReward(const T& data) = 0;
};

/// A coin pack's coins for the kit store. The counters that are open count them up first; the store is credited
/// once, by the counter that takes the credit over or, when none does, here at once.
class MarketCoinsController : public IInAppReward<MarketItemData> {
public:
    void GiveReward(const MarketItemData& data) override;
};

class SpecialOfferCoinsController : public IInAppReward<SpecialOfferItemData> {
public:
    void GiveReward(const SpecialOfferItemData& data) override;
};

/// The piggy bank's coins, straight into the kit store.
class BankCoinsController : public IInAppReward<BankItemData> {
public:
    void GiveReward(const BankItemData& data) override;
};

/// A bundle's lines are the game shop's business; the market's bundle controllers pay nothing of them.
class MarketBundlesController : public IInAppReward<MarketItemData> {
public:
    void GiveReward(const MarketItemData&) override {}
};

class SpecialOfferBundlesController : public IInAppReward<SpecialOfferItemData> {
public:
    void GiveReward(const SpecialOfferItemData&) override {}
};

/// Pays `coins` into the kit store through the animate-cash contract: credited at once unless a counter takes the
/// credit over. Less than one coin pays nothing.
void GrantKitCoins(double coins);

}  // namespace Casual::Market
