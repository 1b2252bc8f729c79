#pragma once

#include <string>

#include "Platform/Core/Fields.h"

/// The ad unit ids of the deployment, from assets/Services/ad_units.json, checked when read: the direct network's ids
/// look like "prefix-pub-" + 16 digits + "/" + 10 digits, the mediation network's are 16 lower-case hexadecimal digits,
/// the test device is 32 upper-case ones. An empty id is a format not served.
struct AdUnitIds {
    /// The network that serves every device.
    struct Direct {
        std::string interstitial, rewarded, banner, appOpen, mediumRectangle, testDevice;
        NAMED_FIELDS(Direct, interstitial, rewarded, banner, appOpen, mediumRectangle, testDevice)
    };
    /// The mediation network.
    struct Mediation {
        std::string interstitial, rewarded, banner, mediumRectangle;
        NAMED_FIELDS(Mediation, interstitial, rewarded, banner, mediumRectangle)
    };
    Direct direct;
    Mediation mediation;
    NAMED_FIELDS(AdUnitIds, direct, mediation)

    static constexpr const char* kFile = "Services/ad_units.json";
    /// The ids, read and checked once; a faulty id is logged naming its field and left empty.
    static const AdUnitIds& Get();
};
