// The purposes a consent form stores, and what they allow.

#include <gtest/gtest.h>

#include "Monetization/Consent/ConsentPrefs.h"
#include "Monetization/Consent/TcfPurposes.h"
#include "Platform/Services/ConsentService.h"
#include "Platform/Storage/Preferences.h"

namespace {

struct Case {
    const char* purposes;
    int stored;  // PersonalizedAdsKey before
    int expected;
};

TEST(TcfPurposesTest, OnlyTheFullSetAllowsPersonalisedAdvertsAndUnreadableTextsKeepTheEarlierChoice) {
    const Case cases[] = {
        {"11111111111", 0, 1},   // everything given
        {"1111111111", 0, 1},    // ten purposes are enough
        {"11001010110", 1, 0},   // purposes 3 and 4 refused
        {"01111111111", 1, 0},   // purpose 1 withdrawn
        {"10111111111", 1, 0},   // purpose 2 withdrawn
        {"1111", 1, 0},          // purposes past the end were never given
        {"00000000000", 1, 0},   // refused outright
        {"", 1, 1},              // the framework does not apply
        {"111111111111", 0, 0},  // twelve places: not read
        {"11111x11111", 1, 1},   // not a purpose text
    };
    for (const auto& c : cases) {
        Preferences::DeleteAll();
        ConsentPrefs::SetPersonalizedAds(c.stored);
        Preferences::SetString(ConsentService::kPurposeConsentsKey, c.purposes);
        const auto evaluation = TcfPurposes::EvaluateStored(LogPrefix::GDPR);
        EXPECT_EQ(ConsentPrefs::PersonalizedAds(), c.expected) << c.purposes;
        EXPECT_EQ(evaluation.purposeOne, c.purposes[0] ? c.purposes[0] : '0') << c.purposes;
    }
}

}  // namespace
