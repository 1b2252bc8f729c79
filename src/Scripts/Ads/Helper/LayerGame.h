#pragma once

#include <string_view>

/// The physics layers of the kit's bird characters and their perches.
struct LayerGame {
    static constexpr std::string_view BIRD = "Bird";
    static constexpr std::string_view BIRD_FLY = "BirdFly";
    static constexpr std::string_view BIRD_SLOT = "BirdSlot";
};
