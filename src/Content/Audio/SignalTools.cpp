/*
 * Works in place on spans of samples: levels, echo and fades.
 */
#include "Content/Audio/SignalTools.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.010;
}  // namespace

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float FromDb(float db) { return std::pow(10.f, db / 20); }

void ScaleToPeak(std::span<float> samples, float peakDb) {
    const float peak = PeakOf(samples);
    // Silence has no peak to scale by and would divide by zero.
    if (peak <= 0) return;
    const float scale = FromDb(peakDb) / peak;
    for (float& s : samples) s *= scale;
}

void AddEcho(std::span<float> samples, int delay, float feedback, float mix, bool ring) {
    const auto size = int64_t(samples.size());
    if (delay <= 0 || size == 0 || mix == 0) return;
    // wet[n] = dry[n - delay] + feedback * wet[n - delay]. On a ring, a first pass settles the echoes that come round
    // from the end; the second, with them in place, is the loop's own.
    std::vector<float> wet(samples.size(), 0.f);
    const int passes = ring ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int64_t n = 0; n < size; ++n) {
            int64_t from = n - delay;
            if (from < 0) {
                // Off a ring, the first `delay` samples have no echo, and echoes past the end are
                // dropped.
                if (!ring) continue;
                // A delay may exceed the ring: with size 10, delay 25 and n = 3, -22 becomes 8.
                from = ((from % size) + size) % size;
            }
            wet[size_t(n)] = samples[size_t(from)] + feedback * wet[size_t(from)];
        }
    for (int64_t n = 0; n < size; ++n) samples[size_t(n)] += mix * wet[size_t(n)];
}

void FadeEnds(std::span<float> samples, int rate) {
    const auto size = int64_t(samples.size());
    const auto fade = [&](int64_t length, bool atStart) {
        // At most half the sound each, so the two fades never overlap in a short one.
        length = std::min(length, size / 2);
        for (int64_t i = 0; i < length; ++i) {
            // Rises from 0 at the outermost sample through 0.5 halfway. At 48000 Hz the fades take
            // 96 and 480 samples.
            const float gain = float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(length)));
            samples[size_t(atStart ? i : size - 1 - i)] *= gain;
        }
    };
    fade(std::llround(kFadeInSeconds * rate), true);
    fade(std::llround(kFadeOutSeconds * rate), false);
}
