#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// The formats of the always-started network's adverts.
enum class AdFormat : int32_t { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4 };
inline constexpr std::array<std::string_view, 5> kAdFormatNames{"Banner", "MREC", "Interstitial", "Rewarded",
                                                                "AppOpen"};
constexpr std::span<const std::string_view> EnumNames(AdFormat) { return kAdFormatNames; }

/// Which advert a paid event is for: its unit and its format.
struct AdImpressionData {
    std::string AdUnit;
    AdFormat Format = AdFormat::Banner;
};

/// What one paid event earned: micros of the currency.
struct AdValue {
    int64_t Value = 0;
    std::string CurrencyCode = "USD";
};
