#pragma once

namespace Casual::Market {
struct MarketItemData;
}

/// The market's lives reward: an item's `Coins` holds hours of infinite lives.
class LivesRewardController {
public:
    static constexpr float kSecondsPerHour = 3600;

    /// Grants `data.Coins` hours of infinite lives through the hub.
    void GiveReward(const Casual::Market::MarketItemData& data);
};
