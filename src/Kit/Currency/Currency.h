#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// The kit's currencies, as the currency bars and the purchase events name them.
enum class Currency : int32_t { Coins = 0, Lives = 1 };

inline constexpr std::array<std::string_view, 2> kCurrencyNames{"Coins", "Lives"};
constexpr std::span<const std::string_view> EnumNames(Currency) { return kCurrencyNames; }
