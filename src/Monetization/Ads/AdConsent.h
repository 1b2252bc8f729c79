#pragma once

/// What the player chose about adverts, as the consent step stored it in the preferences. The ad networks are told
/// this, and never more than the player gave.
class AdConsent {
public:
    static constexpr const char* kGatheredKey = "ConsentWasGatheredAndSet";
    static constexpr const char* kPersonalizedKey = "PersonalizedAdsKey";
    static constexpr const char* kAgeConsentKey = "ConsentPrefKey";

    /// True when a consent form was answered and allowed personalised adverts, or when no form was needed and the
    /// player confirmed the age panel; false after a refusal and before any choice.
    static bool PlayerConsents();
};
