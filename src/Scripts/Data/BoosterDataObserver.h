#pragma once

#include <vector>

#include "Platform/Core/Data.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Fields.h"
#include "Scripts/Data/GameEnum.h"

/// The coin price of each booster, indexed by its BoosterType. The last price doubles as the older revive popup's.
class BoosterDataObserver {
public:
    std::vector<int> boosterCosts;

    const std::vector<int>& BoosterCosts() const { return boosterCosts; }

    /// Every booster must have its price, or buying it would read past the table.
    void CheckLoaded(const DataCursor& root) const {
        if (int(boosterCosts.size()) != EnumCount<GameEnum::BoosterType>())
            root.Member("boosterCosts")
                .Fault(fmt::format("needs one price per booster ({}), has {}", EnumCount<GameEnum::BoosterType>(),
                                   boosterCosts.size()));
    }

    NAMED_FIELDS(BoosterDataObserver, boosterCosts)
};
