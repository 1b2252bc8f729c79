#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

enum class HapticPreset { Light, Medium, Heavy, Success, Soft, Failure, Warning };

/// One buzz of a pattern: the strengths of the slow and the fast motor (0 to 1), how long it lasts, and the pause
/// before the next buzz.
struct HapticPulse {
    float low = 0;
    float high = 0;
    int milliseconds = 0;
    int pauseAfterMs = 0;
};

/// Short vibrations: a fixed pattern per preset, played on the first rumbling game controller or haptic device.
/// Every Play is journalled, whether or not anything could buzz, so tests and playtest can see what the game asked.
class Haptics {
public:
    static void Play(HapticPreset preset);
    /// Ends the pattern that is playing, and the buzz with it.
    static void Stop();
    /// Whether some device can buzz; looked for once per run, on the first question.
    static bool IsSupported();
    /// Fixes the answer of IsSupported, as a stand-in does, so that no device is looked for.
    static void SetSupported(bool supported);

    static std::span<const HapticPulse> Pattern(HapticPreset preset);
    static std::string_view Name(HapticPreset preset);

    /// The presets played, oldest first; the last kJournalLength at most.
    static std::vector<HapticPreset> Journal();
    static void ClearJournal();
    static constexpr int kJournalLength = 32;

    /// Adds the frame's hook that plays the later pulses of a pattern on time.
    static void Install();
    /// Where pulses go (a zero pulse means stop); the device unless a test listens instead.
    static void SetOutput(std::function<void(const HapticPulse&)> output);
    /// Engine side: plays the pulses that are due by Time::RealNow().
    static void Update();
};
