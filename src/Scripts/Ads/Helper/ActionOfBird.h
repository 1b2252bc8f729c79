#pragma once

#include <string_view>

/// The animation states of the kit's bird characters, as paths in their animators.
struct ActionOfBird {
    static constexpr std::string_view IDLE = "GAMEPLAY/idle";
    static constexpr std::string_view EAT = "EATING/EATING";
    static constexpr std::string_view SHOWER_SHAKING = "SHOWER/SHAKING";
    static constexpr std::string_view SHOWER_ARGRY = "SHOWER/ANGRY";
};
