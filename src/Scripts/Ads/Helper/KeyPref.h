#pragma once

#include <string_view>

/// Preference keys of the kit's server choice.
struct KeyPref {
    static constexpr std::string_view SERVER_INDEX = "SERVER_INDEX";
};
