#pragma once

#include <string>

#include "Kit/Market/SpecialOfferItemData.h"

class Sprite;

namespace Casual::Market {

/// A special offer made up at run time, with the art and title it is shown with.
struct DynamicSpecialOfferItemData : SpecialOfferItemData {
    const Sprite* BundleArtAsset = nullptr;
    std::string BundleTitle;
};

}  // namespace Casual::Market
