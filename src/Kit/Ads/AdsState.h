#pragma once

/// Whether the player has removed adverts: two flags in the engine's preferences, each an int that reads true only
/// at exactly 1 and is written as 1 or 0. "REMOVE_ADS" is set by the remove-ads purchases (and the debug view);
/// "REMOVE_ADS_TIME" by the timed remove-ads grant, and nothing clears it. Either one stops banners, interstitials
/// and app-open adverts; rewarded adverts stay, since the player asks for those.
class AdsState {
public:
    static constexpr const char* kRemoveAdsKey = "REMOVE_ADS";
    static constexpr const char* kRemoveAdsTimeKey = "REMOVE_ADS_TIME";

    static bool RemoveAds();
    static void SetRemoveAds(bool removed);
    static bool RemoveAdsTime();
    static void SetRemoveAdsTime(bool removed);
    /// Either flag.
    static bool AdsRemoved() { return RemoveAds() || RemoveAdsTime(); }
};
