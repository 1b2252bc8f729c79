#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The five kinds of advert a network serves.
enum class AdFormat : int32_t { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4 };

inline constexpr std::array<std::string_view, 5> kAdFormatNames{"Banner", "MREC", "Interstitial", "Rewarded",
                                                                "AppOpen"};
constexpr std::span<const std::string_view> EnumNames(AdFormat) { return kAdFormatNames; }

/// Which ad unit and format an advert came from, sent with each of its revenue reports.
struct AdImpressionData {
    std::string AdUnit;
    AdFormat Format = AdFormat::Banner;
};
