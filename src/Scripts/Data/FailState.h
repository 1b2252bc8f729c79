#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// Why a level was lost: the timer ran out, a timing bomb exploded, or every block left waits on closed metal gates.
enum class FailState : int32_t { TimeEnded = 0, BombExploded = 1, GateClosed = 2 };

inline constexpr std::array<std::string_view, 3> kFailStateNames{"TimeEnded", "BombExploded", "GateClosed"};
constexpr std::span<const std::string_view> EnumNames(FailState) { return kFailStateNames; }
