#pragma once

#include <memory>

#include "Kit/Market/BaseMarketItemView.h"
#include "Kit/Market/ITimeBasedCoins.h"

class Node;

/// The market's entry to the advert coin multiplier: its picture while the reward can be had, another with a
/// countdown while it waits. With no reward source set it shows the reward as unavailable, with nothing to count.
class AdCoinMultiplierButtonView : public Casual::Market::BaseMarketItemView {
public:
    /// Gives the button the reward it shows; empty takes it away.
    void SetTimeBasedCoins(std::shared_ptr<Casual::Market::ITimeBasedCoins> timeBasedCoins);

    void PreInitialize() override {}
    void Initialize() override {}
    void BuyItem() override { PlayButtonImpact(); }
    /// Writes the coins and "FULL", and shows the picture of whether the reward can be had.
    void UpdateData() override;

    bool IsCountingDown() const { return _counting; }

    Handle<Node> iconImage;
    Handle<Node> ImageWhenAvailable;
    Handle<Node> ImageWhenUnavailable;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    std::shared_ptr<Casual::Market::ITimeBasedCoins> _timeBasedCoins;
    bool _counting = false;
};
