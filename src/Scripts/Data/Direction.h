#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// The side of the board a gate faces and the way a block leaves through it: Up is +z, Down -z, Right +x, Left -x.
enum class Direction : int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };

inline constexpr std::array<std::string_view, 4> kDirectionNames{"Up", "Down", "Right", "Left"};
constexpr std::span<const std::string_view> EnumNames(Direction) { return kDirectionNames; }
