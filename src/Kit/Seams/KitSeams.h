#pragma once

/// What the kit's views read from the advert state, which arrives with the monetisation layer: one function, so
/// that it becomes a single call to its owner then. It already reads the same stored flags.
namespace KitSeams {

/// Whether adverts are removed: the advert state's "REMOVE_ADS", else its "REMOVE_ADS_TIME", is 1.
bool AdsRemoved();

}  // namespace KitSeams
