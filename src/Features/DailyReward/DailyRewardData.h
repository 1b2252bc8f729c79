#pragma once

#include <vector>

#include "Features/DailyReward/DailyReward.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Fields.h"

/// The daily reward ladder, in the order its slots are claimed each day.
class DailyRewardData {
public:
    static constexpr const char* kResource = "Data/DailyRewardData";

    std::vector<DailyReward> dailyRewards;

    /// A ladder needs a slot, and every slot something to give and a picture to show.
    void CheckLoaded(const DataCursor& root) const;

    NAMED_FIELDS(DailyRewardData, dailyRewards)
};
