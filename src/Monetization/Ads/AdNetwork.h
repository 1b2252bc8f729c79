#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

/// Which network acted on an advert, as the analytics reports it: the mediation network alone, the other network
/// where it runs alone, either before one is chosen while the mediation network runs, or the other network on a
/// device where the mediation network runs too.
enum class AdNetwork : int32_t { MaxAdNetwork = 0, AdmobOnly = 1, MaxAndAdmob = 2, AdmobAdNetwork = 3 };

inline constexpr std::array<std::string_view, 4> kAdNetworkNames{"MaxAdNetwork", "AdmobOnly", "MaxAndAdmob",
                                                                 "AdmobAdNetwork"};
constexpr std::span<const std::string_view> EnumNames(AdNetwork) { return kAdNetworkNames; }
