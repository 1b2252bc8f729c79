/*
 * Holds ten milestones as twenty strings, an iOS and an Android one for each, and maps them to
 * data through one field table. DataAssets fills them by name when ConfigsInjector loads the
 * configuration, and readers then go through the accessors. A milestone therefore lives in three
 * places that must agree: its pair of strings, its accessor and its entries in the table.
 */
#pragma once

#include <string>

#include "Platform/Core/Fields.h"

/// The advert-attribution event tokens, one per milestone of adverts watched (interstitials 8 to 13, rewarded 2 to
/// 5), each for iOS and for Android. The game runs on Android, so the properties give the Android tokens.
struct AppConfig {
    // A member absent from the file leaves its string empty, since no field here has another
    // default; a caller that needs a token has to allow for that.
    std::string _adjustWatchedInter8IosEventId;
    std::string _adjustWatchedInter8AndroidEventId;
    std::string _adjustWatchedInter9IosEventId;
    std::string _adjustWatchedInter9AndroidEventId;
    std::string _adjustWatchedInter10IosEventId;
    std::string _adjustWatchedInter10AndroidEventId;
    std::string _adjustWatchedInter11IosEventId;
    std::string _adjustWatchedInter11AndroidEventId;
    std::string _adjustWatchedInter12IosEventId;
    std::string _adjustWatchedInter12AndroidEventId;
    std::string _adjustWatchedInter13IosEventId;
    std::string _adjustWatchedInter13AndroidEventId;
    // The rewarded milestones keep their own numbering, separate from the interstitial ones above,
    // and follow the same pairing.
    std::string _adjustWatchedRewarded2IosEventId;
    std::string _adjustWatchedRewarded2AndroidEventId;
    std::string _adjustWatchedRewarded3IosEventId;
    std::string _adjustWatchedRewarded3AndroidEventId;
    std::string _adjustWatchedRewarded4IosEventId;
    std::string _adjustWatchedRewarded4AndroidEventId;
    std::string _adjustWatchedRewarded5IosEventId;
    std::string _adjustWatchedRewarded5AndroidEventId;

    // Each accessor returns a reference into this object, not a copy: it is valid as long as the
    // object lives and shows any value written into the field later. The instance reached through
    // Configs is kept for the whole run.
    const std::string& AdjustWatchedInter8EventId() const { return _adjustWatchedInter8AndroidEventId; }
    const std::string& AdjustWatchedInter9EventId() const { return _adjustWatchedInter9AndroidEventId; }
    const std::string& AdjustWatchedInter10EventId() const { return _adjustWatchedInter10AndroidEventId; }
    const std::string& AdjustWatchedInter11EventId() const { return _adjustWatchedInter11AndroidEventId; }
    const std::string& AdjustWatchedInter12EventId() const { return _adjustWatchedInter12AndroidEventId; }
    const std::string& AdjustWatchedInter13EventId() const { return _adjustWatchedInter13AndroidEventId; }
    // As with the interstitials, the iOS strings are loaded but have no accessor.
    const std::string& AdjustWatchedRewarded2EventId() const { return _adjustWatchedRewarded2AndroidEventId; }
    const std::string& AdjustWatchedRewarded3EventId() const { return _adjustWatchedRewarded3AndroidEventId; }
    const std::string& AdjustWatchedRewarded4EventId() const { return _adjustWatchedRewarded4AndroidEventId; }
    const std::string& AdjustWatchedRewarded5EventId() const { return _adjustWatchedRewarded5AndroidEventId; }

    // Loading sees only the fields named here. A string left out would stay empty, and its member
    // in the file would be reported as having no field. Renaming a field also changes the name
    // expected in the file, so both must change together.
    NAMED_FIELDS(AppConfig, _adjustWatchedInter8IosEventId, _adjustWatchedInter8AndroidEventId,
                 _adjustWatchedInter9IosEventId, _adjustWatchedInter9AndroidEventId, _adjustWatchedInter10IosEventId,
                 _adjustWatchedInter10AndroidEventId, _adjustWatchedInter11IosEventId,
                 _adjustWatchedInter11AndroidEventId, _adjustWatchedInter12IosEventId,
                 _adjustWatchedInter12AndroidEventId, _adjustWatchedInter13IosEventId,
                 _adjustWatchedInter13AndroidEventId, _adjustWatchedRewarded2IosEventId,
                 _adjustWatchedRewarded2AndroidEventId, _adjustWatchedRewarded3IosEventId,
                 _adjustWatchedRewarded3AndroidEventId, _adjustWatchedRewarded4IosEventId,
                 _adjustWatchedRewarded4AndroidEventId, _adjustWatchedRewarded5IosEventId,
                 _adjustWatchedRewarded5AndroidEventId)
};
