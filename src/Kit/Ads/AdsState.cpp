/*
 * Reads and writes both flags straight through Preferences with no cached copy; a key not yet
 * written reads as 0, so adverts count as not removed.
 */
#include "Kit/Ads/AdsState.h"

#include "Platform/Storage/Preferences.h"

bool AdsState::RemoveAds() { return Preferences::GetInt(kRemoveAdsKey, 0) == 1; }
void AdsState::SetRemoveAds(bool removed) { Preferences::SetInt(kRemoveAdsKey, removed ? 1 : 0); }
bool AdsState::RemoveAdsTime() { return Preferences::GetInt(kRemoveAdsTimeKey, 0) == 1; }
void AdsState::SetRemoveAdsTime(bool removed) { Preferences::SetInt(kRemoveAdsTimeKey, removed ? 1 : 0); }
