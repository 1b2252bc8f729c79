/*
 * Reads and writes three integer preferences directly, with no cached copy. An unset key reads as
 * 0, which means not gathered, not personalised and not confirmed.
 */
#include "Monetization/Consent/ConsentPrefs.h"

#include "Platform/Storage/Preferences.h"

bool ConsentPrefs::ConsentGathered() { return Preferences::GetInt(kGatheredKey, 0) > 0; }
void ConsentPrefs::SetConsentGathered() { Preferences::SetInt(kGatheredKey, 1); }
int ConsentPrefs::PersonalizedAds() { return Preferences::GetInt(kPersonalizedAdsKey, 0); }
void ConsentPrefs::SetPersonalizedAds(int value) { Preferences::SetInt(kPersonalizedAdsKey, value); }
int ConsentPrefs::AgeConsent() { return Preferences::GetInt(CONSENT_KEY, 0); }
void ConsentPrefs::SetAgeConsent(int value) { Preferences::SetInt(CONSENT_KEY, value); }
