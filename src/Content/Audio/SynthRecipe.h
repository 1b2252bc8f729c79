#pragma once

// The recipes that the game's sounds are made from (assets/Sounds/): each sound is a few layers, each layer one
// oscillator with its partials, shaped by an envelope, a pitch glide and a filter.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Math.h"

class DataCursor;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
inline constexpr std::array<std::string_view, 5> kWaveNames{"Sine", "Triangle", "Square", "Saw", "Noise"};
constexpr std::span<const std::string_view> EnumNames(Wave) { return kWaveNames; }

enum class FilterKind { None, LowPass, HighPass, BandPass };
inline constexpr std::array<std::string_view, 4> kFilterKindNames{"None", "LowPass", "HighPass", "BandPass"};
constexpr std::span<const std::string_view> EnumNames(FilterKind) { return kFilterKindNames; }

/// One voice: an oscillator (or noise) at a pitch, with partials above it, an ADSR envelope, a glide and a filter.
/// In a sound it plays once at `start` for `length` seconds before its release; in the music it is an instrument
/// whose pitch and length come from the score.
struct SynthLayer {
    Wave wave = Wave::Sine;
    /// The pitch as a note name ("E5", "C#4", "Bb3"); when empty, `freq` in Hz.
    std::string note;
    float freq = 440;
    /// Where the pitch glides to, as a note or in Hz (0: no glide), over `glide` seconds (0: the whole length).
    std::string to;
    float toFreq = 0;
    float glide = 0;
    float start = 0;
    /// Seconds from the start to the release.
    float length = 0.1f;
    /// Seconds to full level, seconds to fall (nearly all the way) to the sustain level, and seconds to silence
    /// after the length.
    float attack = 0.005f;
    float decay = 0.2f;
    float sustain = 0;
    float release = 0.05f;
    float gain = 1;
    /// Two oscillators this many cents apart instead of one: a wider, softer tone.
    float detune = 0;
    float vibratoRate = 0;
    float vibratoCents = 0;
    /// Further partials as [frequency ratio, gain, decay scale]; none means one partial at the pitch itself.
    std::vector<Vec3> partials;
    FilterKind filter = FilterKind::None;
    /// The filter's corner in Hz, gliding to `cutoffTo` (0: it stays) over the whole voice.
    float cutoff = 2000;
    float cutoffTo = 0;
    float resonance = 0.707f;
    int seed = 1;

    NAMED_FIELDS(SynthLayer, wave, note, freq, to, toFreq, glide, start, length, attack, decay, sustain, release, gain,
                 detune, vibratoRate, vibratoCents, partials, filter, cutoff, cutoffTo, resonance, seed)
};

/// A sound effect: its layers summed, an optional echo, scaled so that its loudest sample sits at `peakDb`.
struct SoundRecipe {
    std::vector<SynthLayer> layers;
    float peakDb = -9;
    float echoDelay = 0;
    float echoFeedback = 0;
    float echoMix = 0;
    /// Seconds kept after the last release, for the echo to die away.
    float tail = 0;

    NAMED_FIELDS(SoundRecipe, layers, peakDb, echoDelay, echoFeedback, echoMix, tail)
};

/// The quietest a sound may peak at and still be heard, and the loudest it may: -3 dBFS leaves the mixer room.
inline constexpr float kQuietestPeakDb = -30;
inline constexpr float kLoudestPeakDb = -3;

/// Checks a layer read from `at` and turns its note names into frequencies; each fault names its field.
bool CheckLayer(const DataCursor& at, SynthLayer& layer);
/// Checks every layer and the sound's own values.
bool CheckRecipe(const DataCursor& at, SoundRecipe& recipe);
