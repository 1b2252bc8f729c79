#pragma once

#include <string>
#include <vector>

#include "Features/SeasonPass/RewardType.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Fields.h"

/// One piece of the spin wheel: the reward it pays and how likely it is to be picked.
struct WheelPiece {
    /// The piece's icon, by its name under assets/Icons/.
    std::string Icon;
    float iconSize = 1;
    RewardType rewardType = RewardType::Coins;
    /// Coins, boosters, or minutes of unlimited lives.
    int Amount = 0;
    /// The piece's weight against the others; 0 is never picked.
    float Chance = 100;

    // Set when the wheel wakes.
    int Index = 0;
    /// The weights of the pieces up to and including this one.
    double _weight = 0;

    NAMED_FIELDS(WheelPiece, Icon, iconSize, rewardType, Amount, Chance)
};

/// The pieces of the shipped wheel, in the order they stand round it.
class WheelPieces {
public:
    static constexpr const char* kResource = "Data/SpinWheelPieces";
    static constexpr int kMinPieces = 2, kMaxPieces = 12;

    std::vector<WheelPiece> pieces;

    /// From two to twelve pieces, each paying something it can pay, with a picture and a weight of 0 or more.
    void CheckLoaded(const DataCursor& root) const;

    NAMED_FIELDS(WheelPieces, pieces)
};
