#pragma once

#include "Features/SeasonPass/RewardType.h"

class Sprite;

/// The reward of one day of the daily reward ladder, as its item hands it over when claimed.
struct DailyReward {
    const Sprite* sp = nullptr;
    int amount = 0;
    RewardType amountType = RewardType::Coins;
    bool hideBar = false;

    bool operator==(const DailyReward&) const = default;
};
