#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// The special elements a level can bring in, each with its own one-time explanation panel. The names are what a
/// level file writes to ask for a panel.
enum class SpecialElement : int32_t {
    Frozen,
    Wooden,
    Locked,
    Tied,
    Bomb,
    Shutter,
    Obstacle,
    Star,
    Arrow,
    Double,
    Glued,
    IceGate,
    Barrier,
    Jumper,
    OneColour,
};
inline constexpr std::array<std::string_view, 15> kSpecialElementNames{
    "Frozen", "Wooden", "Locked", "Tied",    "Bomb",    "Shutter", "Obstacle",  "Star",
    "Arrow",  "Double", "Glued",  "IceGate", "Barrier", "Jumper",  "OneColour",
};
constexpr std::span<const std::string_view> EnumNames(SpecialElement) { return kSpecialElementNames; }

/// The picture of each element's panel, under assets/Icons/, by SpecialElement.
inline constexpr std::array<std::string_view, 15> kSpecialElementIcons{
    "el-frozen", "el-wooden", "el-locked", "el-tied",    "bomb",       "el-shutter", "el-obstacle",  "el-star",
    "el-arrow",  "el-double", "el-glued",  "el-icegate", "el-barrier", "el-jumper",  "el-onecolour",
};
