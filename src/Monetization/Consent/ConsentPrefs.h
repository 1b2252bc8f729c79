#pragma once

#include <string_view>

/// What start-up's consent components keep in the preferences, from run to run.
class ConsentPrefs {
public:
    static constexpr std::string_view kGatheredKey = "ConsentWasGatheredAndSet";
    static constexpr std::string_view kPersonalizedAdsKey = "PersonalizedAdsKey";
    static constexpr std::string_view CONSENT_KEY = "ConsentPrefKey";
    /// What a confirmed age panel or a completed form stores under CONSENT_KEY.
    static constexpr int kAgeConfirmed = 7;

    /// A consent status has been settled once, on any road; nothing clears it.
    static bool ConsentGathered();
    static void SetConsentGathered();
    /// 1 when the player's purposes allow personalised adverts, 0 when not; 0 until first set.
    static int PersonalizedAds();
    static void SetPersonalizedAds(int value);
    /// Above 0 once the player confirmed the age panel or completed the form.
    static int AgeConsent();
    static void SetAgeConsent(int value);
};
