/*
 * Turns the stored purpose text into a choice about personalised adverts. The text must first pass
 * a check of its length and characters, and then seven fixed positions must all hold "1".
 * EvaluateStored records and logs what it read, and writes the flag to ConsentPrefs only when
 * Personalisation answers 0 or 1. The GDPR value is logged but has no part in the decision.
 */
#include "Monetization/Consent/TcfPurposes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Monetization/Consent/ConsentPrefs.h"
#include "Platform/Services/ConsentService.h"
#include "Scripts/Common/Logger.h"

namespace {

/// Purposes 1, 2, 3, 4, 7, 9 and 10: what personalised adverts need.
constexpr std::array<size_t, 7> kPersonalised{0, 1, 2, 3, 6, 8, 9};

// The length test comes first so that a short text is never read past its end: in "111", position
// 3 counts as not given, and the result is 0.
bool Given(std::string_view purposes, size_t position) {
    return position < purposes.size() && purposes[position] == '1';
}

// An empty text passes, since all_of holds over no characters, so both callers test for emptiness
// themselves.
bool Readable(std::string_view purposes) {
    return purposes.size() <= TcfPurposes::kBufferLength &&
           std::all_of(purposes.begin(), purposes.end(), [](char c) { return c == '0' || c == '1'; });
}

}  // namespace

int TcfPurposes::Personalisation(std::string_view purposes) {
    if (purposes.empty() || !Readable(purposes)) return -1;
    const bool all = std::all_of(kPersonalised.begin(), kPersonalised.end(),
                                 [purposes](size_t position) { return Given(purposes, position); });
    return all ? 1 : 0;
}

TcfPurposes::Evaluation TcfPurposes::EvaluateStored(LogPrefix prefix) {
    const std::string purposes = ConsentService::StoredText(ConsentService::kPurposeConsentsKey);
    const int gdprApplies = ConsentService::StoredInt(ConsentService::kGdprAppliesKey);
    Logger::Log(fmt::format("purposeConsents: {} | Length: {}", purposes, purposes.size()), prefix);
    Logger::Log(fmt::format("GdprApplies: {}", gdprApplies), prefix);

    Evaluation evaluation;
    // This copy runs before the text is checked, so it needs both bounds: a longer text would
    // otherwise write past the 11 places.
    for (size_t i = 0; i < purposes.size() && i < kBufferLength; ++i) {
        evaluation.buffer[i] = purposes[i];
        Logger::Log(fmt::format("purposeConsents values {} {}: ", i, purposes[i]), prefix);
    }
    // Taken from the padded buffer, so an empty text gives '0'.
    evaluation.purposeOne = evaluation.buffer[0];
    if (!purposes.empty() && !Readable(purposes)) {
        Logger::LogWarning(fmt::format("Exception: the purpose text \"{}\" is not one of \"0\" and \"1\" of at most "
                                       "{} characters; the earlier choice stands",
                                       purposes, kBufferLength),
                           prefix);
        // At this point isPersonlized is still 0 and the stored flag is untouched.
        return evaluation;
    }
    if (const int personalised = Personalisation(purposes); personalised >= 0) {
        ConsentPrefs::SetPersonalizedAds(personalised);
        evaluation.isPersonlized = personalised ? '1' : '0';
    }
    Logger::Log(fmt::format("purposeConsents {} - GdprApplies {}: ", purposes, gdprApplies), prefix);
    Logger::Log(fmt::format("isPersonlized {}", evaluation.isPersonlized ? evaluation.isPersonlized : ' '), prefix);
    return evaluation;
}
