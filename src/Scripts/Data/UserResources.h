#pragma once

#include <vector>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Fields.h"

/// The player's saved coins, booster counts and lives, stored under "User Resources" as
/// {"CoinQuantity": number, "BoosterQuantities": [ints], "Lives": int}.
///
/// The members are named as they are stored, so a record read from the file starts from a new record and takes the
/// saved members over it: one without "BoosterQuantities" keeps the five zero counts of a new record.
struct UserResources {
    /// A new record has one count fewer than there are boosters; loading lengthens it.
    static constexpr int kNewRecordBoosterCount = 5;
    /// The coin balance; fractions come from rewards collected in pieces, and it may go below zero.
    float CoinQuantity = 0;
    /// How many of each booster the player owns, indexed by GameEnum::BoosterType.
    std::vector<int> BoosterQuantities = std::vector<int>(kNewRecordBoosterCount, 0);
    /// A lives count kept with the resources; the lives themselves live in the lives record.
    int Lives = GameConstants::DEFAULT_LIVES;

    NAMED_FIELDS(UserResources, CoinQuantity, BoosterQuantities, Lives)
    bool operator==(const UserResources&) const = default;
};
