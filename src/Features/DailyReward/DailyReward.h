#pragma once

#include <string>

#include "Features/SeasonPass/RewardType.h"
#include "Platform/Core/Fields.h"

/// The reward of one slot of the daily reward ladder, as its slot hands it over when claimed.
struct DailyReward {
    /// The slot's icon, by its name under assets/Icons/.
    std::string sp;
    /// Coins, boosters, or minutes of unlimited lives.
    int amount = 0;
    RewardType amountType = RewardType::Coins;
    /// The slot shows no progress bar.
    bool hideBar = false;

    bool operator==(const DailyReward&) const = default;

    NAMED_FIELDS(DailyReward, sp, amount, amountType, hideBar)
};

/// Where a slot of the ladder stands today.
enum class DailyRewardState : int32_t { Locked = 0, Claim = 1, Claimed = 2 };
