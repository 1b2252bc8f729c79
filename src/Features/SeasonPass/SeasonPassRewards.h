#pragma once

#include <vector>

#include "Features/SeasonPass/RewardType.h"

class Sprite;

/// One reward of a season-pass tier; a chest holds further rewards of its own.
struct SeasonPassRewards {
    RewardType rewardType = RewardType::Coins;
    const Sprite* rewardIcon = nullptr;
    int rewardValue = 0;
    bool isTimed = false;
    std::vector<SeasonPassRewards> chestRewards;
    int goldenKeysPerTier = 0;

    bool operator==(const SeasonPassRewards&) const = default;
};
