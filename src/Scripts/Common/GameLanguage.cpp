/*
 * Maps a language name to its table code by position in two parallel arrays, then switches the
 * localization to that code. Names must match exactly, including case.
 */
#include "Scripts/Common/GameLanguage.h"

#include <array>
#include <utility>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Log.h"
#include "Platform/UI/Localization.h"

namespace {
// One code per entry of GameConstants::AvailableLanguages, in its order.
constexpr std::array<std::string_view, GameConstants::AvailableLanguages.size()> kCodes{"en", "fr", "de", "it", "ja"};
}  // namespace

std::string_view GameLanguage::CodeOf(std::string_view language) {
    for (size_t i = 0; i < kCodes.size(); ++i)
        if (GameConstants::AvailableLanguages[i] == language) return kCodes[i];
    return Localization::kFallbackLanguage;
}

void GameLanguage::Apply(std::string_view language) {
    const std::string_view code = CodeOf(language);
    // The default language is exempt, so choosing it logs no warning even when its code is the
    // fallback.
    if (code == Localization::kFallbackLanguage && language != GameConstants::DEFAULT_LANGUAGE)
        Log::Warning("The language \"{}\" is not offered; showing English", language);
    if (Localization::Language() == code) return;
    // A table that cannot be set leaves the fallback language as the second try.
    if (!Localization::SetLanguage(code)) Localization::SetLanguage(Localization::kFallbackLanguage);
}
