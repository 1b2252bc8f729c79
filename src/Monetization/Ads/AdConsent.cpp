#include "Monetization/Ads/AdConsent.h"

#include "Platform/Storage/Preferences.h"

bool AdConsent::PlayerConsents() {
    // Once a form's answer is stored, it alone decides: a player who refused personalised adverts has refused them,
    // whatever the age panel said.
    if (Preferences::GetInt(kGatheredKey, 0) > 0) return Preferences::GetInt(kPersonalizedKey, 0) > 0;
    return Preferences::GetInt(kAgeConsentKey, 0) > 0;
}
