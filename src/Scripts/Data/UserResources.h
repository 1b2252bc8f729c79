#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Fields.h"

/// The player's saved coins, booster counts and lives, stored under "User Resources" as
/// {"CoinQuantity": number, "BoosterQuantities": [ints], "Lives": int}.
///
/// The file knows the record by its property names, not its field names. A record read from the file starts from a
/// new record and takes the saved members over it: one without "BoosterQuantities" keeps the five zero counts of a
/// new record.
struct UserResources {
    /// A new record has one count fewer than there are boosters; loading lengthens it.
    static constexpr int kNewRecordBoosterCount = 5;
    /// The coin balance; fractions come from rewards collected in pieces, and it may go below zero.
    float coinQuantity = 0;
    /// How many of each booster the player owns, indexed by GameEnum::BoosterType.
    std::vector<int> boosterQuantities = std::vector<int>(kNewRecordBoosterCount, 0);
    /// A lives count kept with the resources; the lives themselves live in the lives record.
    int lives = GameConstants::DEFAULT_LIVES;

    float CoinQuantity() const { return coinQuantity; }
    void SetCoinQuantity(float value) { coinQuantity = value; }
    const std::vector<int>& BoosterQuantities() const { return boosterQuantities; }
    void SetBoosterQuantities(std::vector<int> value) { boosterQuantities = std::move(value); }
    int Lives() const { return lives; }
    void SetLives(int value) { lives = value; }

    /// The stored members, under the property names that saved records use.
    static constexpr auto Fields() {
        using fields_detail::Field;
        return std::make_tuple(
            Field<float UserResources::*>{"CoinQuantity", &UserResources::coinQuantity},
            Field<std::vector<int> UserResources::*>{"BoosterQuantities", &UserResources::boosterQuantities},
            Field<int UserResources::*>{"Lives", &UserResources::lives});
    }
    bool operator==(const UserResources&) const = default;
};
