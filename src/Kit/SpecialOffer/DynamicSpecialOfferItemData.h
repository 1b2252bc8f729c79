#pragma once

#include <string>

class Sprite;

/// What a special offer grants besides its items: whether it removes adverts, and for how long it runs.
struct SpecialOfferItemData {
    bool RemoveAds = false;
    float Time = 0;
};

/// A special offer made up at run time, with the art and title it is shown with.
struct DynamicSpecialOfferItemData : SpecialOfferItemData {
    const Sprite* BundleArtAsset = nullptr;
    std::string BundleTitle;
};
