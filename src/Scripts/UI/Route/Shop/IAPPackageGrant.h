#pragma once

#include <string_view>
#include <vector>

#include "Kit/ObserverSystem/Event.h"

/// What a package of the older shop gives once the store has sold it.
///
/// The boosters and the advert removal are the player's at once; the coins are only reported, with the rest, to
/// the resources-earned popup, which pays them when the player claims them.
class IAPPackageGrant {
public:
    /// The package that removes the adverts and gives nothing else.
    static constexpr std::string_view kRemoveAdsProductId = "tintgate.pack.remove_ads";

    /// A package was granted: its coins, its three booster amounts (for booster indexes 0, 1 and 2) and whether it
    /// removed the adverts.
    static inline Event<int, std::vector<int>, bool> resourcesEarnedEvent;

    /// Grants the package `productId`; an identifier that is neither the advert removal nor in the catalogue grants
    /// nothing.
    static void Grant(std::string_view productId);
};
