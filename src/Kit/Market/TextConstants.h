#pragma once

namespace Casual::Market {

/// Texts of the kit's market views, as translation keys.
struct TextConstants {
    /// The bank's description; its place takes the coins needed to open it.
    static constexpr const char* PIGGY_BANK_DESCRIPTION = "Bank.Description";
    static constexpr const char* TapToStart = "Market.TapToStart";
};

}  // namespace Casual::Market
