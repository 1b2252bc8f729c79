/*
 * Turns the level-time text into a table by level and answers lookups from it.
 */
#include "Kit/RemoteConfig/RemoteConfig.h"

#include "Kit/Utility/InvariantText.h"
#include "Kit/Utility/SplitText.h"
#include "Platform/Core/Log.h"

void RemoteConfig::ParseLevelTimes(std::string_view levelsTimeConfig) {
    levelsTime = std::string(levelsTimeConfig);
    // Cleared before the empty check, so an empty text also drops the earlier limits.
    LevelTimes.clear();
    if (levelsTimeConfig.empty()) {
        Log::Warning("--- Level time config string is empty.");
        return;
    }
    for (const auto& piece : SplitText(levelsTimeConfig, ';')) {
        const auto parts = SplitText(piece, '_');
        const auto level = parts.size() == 2 ? InvariantText::ToInt(parts[0]) : std::nullopt;
        const auto seconds = parts.size() == 2 ? InvariantText::ToInt(parts[1]) : std::nullopt;
        if (!level || !seconds) {
            Log::Warning("--- Invalid level time format: {}", piece);
            continue;
        }
        // "3_90;x_5;3_60" skips "x_5" and leaves level 3 at 60 seconds.
        LevelTimes[*level] = *seconds;
    }
}

int RemoteConfig::GetLevelTime(int level) {
    const auto found = LevelTimes.find(level);
    // Looking up with find, unlike operator[], adds no entry for an unknown level.
    return found == LevelTimes.end() ? 0 : found->second;
}
