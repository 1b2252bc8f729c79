#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// The handler shape an observer list is made for; its name appears in the warning when a list refuses a handler.
enum class ObserverType : int32_t {
    Default = 0,               // an action without arguments
    Callback = 1,              // a function without arguments that answers a value
    Parameter = 2,             // an action that takes the payload
    CallbackAndParameter = 3,  // a function that takes an argument and answers a value
};

inline constexpr std::array<std::string_view, 4> kObserverTypeNames{"Default", "Callback", "Parameter",
                                                                    "CallbackAndParameter"};
constexpr std::span<const std::string_view> EnumNames(ObserverType) { return kObserverTypeNames; }
