/*
 * Numbers the reward kinds and names them; saved gifts store the number, so existing values must
 * not change.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// What a season-pass tier, a chest or a daily reward gives.
enum class RewardType : int32_t {
    Coins = 0,
    Freeze = 1,
    Hammer = 2,
    Magnet = 3,
    Lives = 4,
    Rocket = 5,
    Chest = 6,
    GoldenTicket = 7,
    LoadoutTime = 8,
    LoadoutRocket = 9,
};

// Position equals enum value: a new type needs its name at the same index.
inline constexpr std::array<std::string_view, 10> kRewardTypeNames{
    "Coins", "Freeze", "Hammer", "Magnet", "Lives", "Rocket", "Chest", "GoldenTicket", "LoadoutTime", "LoadoutRocket"};
constexpr std::span<const std::string_view> EnumNames(RewardType) { return kRewardTypeNames; }
