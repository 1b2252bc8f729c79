#pragma once

#include <string>
#include <string_view>

#include "Scripts/Common/LogPrefix.h"

/// Reads the consent framework's purpose text that a consent form stores ("IABTCF_PurposeConsents": "1" or "0" for
/// purpose 1, 2, ... at positions 0, 1, ...) and decides whether adverts may be personalised.
///
/// Purposes 1, 2, 3, 4, 7, 9 and 10 all given allow personalised adverts; anything less allows only non-personalised
/// ones, so withdrawing any of them, purpose 1 or 2 included, turns personalisation off. A purpose the text does not
/// reach counts as not given. A text that is not one of "0" and "1" of at most 11 characters is not read: the
/// earlier choice stands. An empty text means the framework does not apply, and the earlier choice stands too.
class TcfPurposes {
public:
    static constexpr size_t kBufferLength = 11;

    /// The components' record of one evaluation.
    struct Evaluation {
        /// The text copied into 11 places, "0" where it stops.
        std::string buffer = std::string(kBufferLength, '0');
        char purposeOne = '0';
        /// '1', '0', or 0 when nothing was decided.
        char isPersonlized = 0;
    };

    /// 1 or 0 for a readable text, -1 when the earlier choice stands.
    static int Personalisation(std::string_view purposes);
    /// Evaluates the stored purposes as start-up does, logging each step under `prefix`, and stores the personalised
    /// flag (ConsentPrefs::PersonalizedAds) when the text decides it.
    static Evaluation EvaluateStored(LogPrefix prefix);
};
