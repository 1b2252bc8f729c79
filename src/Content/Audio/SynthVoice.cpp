/*
 * Synthesises one note at a time and adds it to what a strip already holds. RenderNote turns the
 * note's times into whole samples, has MakePartials set up the oscillators, then works sample by
 * sample: glide and vibrato set the pitch, the partials are summed, and the sum goes through the
 * filter and then the envelope. Phases, filter memory and noise start afresh with each note. Only
 * the sine table outlives a call, and it does not change once built.
 */
#include "Content/Audio/SynthVoice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int kSineTableSize = 4096;
// The filter's corner moves in steps this many samples apart: tan() per sample would cost more than the voice.
constexpr int kFilterUpdateSamples = 32;

// Built on first use; the language makes a local static initialise once even if threads arrive
// together. The extra last entry repeats the start of the cycle, so SineAt can read one entry past
// its index.
const std::array<float, kSineTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> values{};
        for (int i = 0; i <= kSineTableSize; ++i)
            values[size_t(i)] = float(std::sin(2 * std::numbers::pi * i / kSineTableSize));
        return values;
    }();
    return table;
}

// Needs a phase from 0 to below 1. Just under 1 the index is 4095 and its neighbour 4096, the
// table's last entry.
float SineAt(double phase) {
    const auto& table = SineTable();
    const double x = phase * kSineTableSize;
    const int i = int(x);
    const float f = float(x - i);
    return table[size_t(i)] + (table[size_t(i) + 1] - table[size_t(i)]) * f;
}

// The correction that takes the corner off a jump in a saw or square at phase 0, so high notes do not alias.
float PolyBlep(double t, double dt) {
    // The two branches cover the sample on either side of the jump. For a saw the correction is
    // near 1 just before it and -1 at it, so 1 - 1 and -1 + 1 both give 0 and the jump is bridged.
    if (t < dt) {
        const double x = t / dt;
        return float(x + x - x * x - 1);
    }
    if (t > 1 - dt) {
        const double x = (t - 1) / dt;
        return float(x * x + x + x + 1);
    }
    return 0;
}

float Oscillator(Wave wave, double phase, double increment) {
    switch (wave) {
        case Wave::Sine: return SineAt(phase);
        // Runs from 1 at phase 0 to -1 at 0.5 and back; with no jump it needs no correction.
        case Wave::Triangle: return float(4 * std::abs(phase - 0.5) - 1);
        case Wave::Saw: return float(2 * phase - 1) - PolyBlep(phase, increment);
        case Wave::Square: {
            // The square also jumps halfway through its cycle, downwards, so the correction is
            // taken again half a cycle on with the opposite sign.
            const double half = phase + 0.5 >= 1 ? phase - 0.5 : phase + 0.5;
            return (phase < 0.5 ? 1.f : -1.f) + PolyBlep(phase, increment) - PolyBlep(half, increment);
        }
        // RenderNote draws noise itself and does not come here for it.
        case Wave::Noise: return 0;
    }
    return 0;
}

// A state-variable filter in its trapezoidal form: stable while its corner moves.
struct Filter {
    FilterKind kind = FilterKind::None;
    // ic1 and ic2 carry the signal from sample to sample. Tune leaves them alone, so the corner
    // can move in mid-note without a break. k must be set before Tune, which uses it.
    float k = 1.414f, a1 = 0, a2 = 0, a3 = 0, ic1 = 0, ic2 = 0;

    void Tune(float cutoff, int rate) {
        // Held below half the rate, where tan() runs off to infinity: at 48000 the corner stops at
        // 21600 Hz.
        const float corner = std::min(cutoff, 0.45f * float(rate));
        const float g = float(std::tan(std::numbers::pi * corner / rate));
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    float Process(float v0) {
        const float v3 = v0 - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        switch (kind) {
            case FilterKind::LowPass: return v2;
            case FilterKind::BandPass: return v1;
            case FilterKind::HighPass: return v0 - k * v1 - v2;
            case FilterKind::None: return v0;
        }
        return v0;
    }
};

struct PartialState {
    std::array<double, 2> phase{};
    std::array<double, 2> increment{};  // per sample at the note's own pitch
    float gain = 1;
    float decayLeft = 1;  // how far the level still stands above the sustain level, from 1 down to 0
    float decayFactor = 1;
};

std::vector<PartialState> MakePartials(const SynthLayer& voice, const NoteEvent& note, int rate) {
    std::vector<Vec3> partials = voice.partials;
    if (partials.empty()) partials.push_back({1, 1, 1});
    const int oscillators = voice.detune > 0 ? 2 : 1;
    // There are 1200 cents to an octave, so dividing by 2400 gives half the detune: 10 cents puts
    // one oscillator 5 up and the other 5 down.
    const double spread = std::exp2(voice.detune / 2400.0);  // half the detune up, half down
    std::vector<PartialState> states;
    uint32_t seed = 0x9e3779b9u;
    for (const Vec3& p : partials) {
        PartialState s;
        const double increment = double(note.frequency) * p.x / rate;
        s.increment = {oscillators == 2 ? increment * spread : increment, increment / spread};
        // Detuned pairs start apart in phase so that they do not cancel at the onset.
        seed = seed * 1664525u + 1013904223u;
        s.phase = {0, oscillators == 2 ? double(seed >> 8) / double(1u << 24) : 0};
        // A pair shares the gain, so detuning does not double the level.
        s.gain = p.y / float(oscillators);
        // A decay of 0.2 s at scale 1 gives a tau of 0.05 s, so four of them fit in the decay. The
        // lower limits keep the division below from reaching zero.
        const double tau = std::max(1e-4, double(voice.decay) * std::max(0.01f, p.z) / 4);  // e^-4: 2% left
        s.decayFactor = float(std::exp(-1.0 / (tau * rate)));
        states.push_back(s);
    }
    return states;
}

float Smoothstep(float x) { return x * x * (3 - 2 * x); }

}  // namespace

// The note's gain is 1 because RenderNote multiplies in the layer's own gain.
NoteEvent LayerNote(const SynthLayer& layer) { return {layer.start, layer.length, layer.freq, 1}; }

double NoteEnd(const SynthLayer& voice, const NoteEvent& note) { return note.start + note.length + voice.release; }

void RenderNote(const SynthLayer& voice, const NoteEvent& note, SampleStrip& out) {
    const int64_t size = int64_t(out.samples.size());
    const int rate = out.rate;
    const int64_t first = std::llround(note.start * rate);
    if (size == 0 || (!out.ring && first >= size)) return;

    // Each stage lasts at least one sample, which keeps the divisions by attack and release below
    // defined.
    const int64_t gate = std::max<int64_t>(1, std::llround(note.length * rate));
    const int64_t release = std::max<int64_t>(1, std::llround(voice.release * rate));
    const int64_t attack = std::max<int64_t>(1, std::llround(voice.attack * rate));
    const int64_t total = gate + release;

    std::vector<PartialState> partials = MakePartials(voice, note, rate);
    const int oscillators = voice.detune > 0 ? 2 : 1;

    const double glideRatio = voice.toFreq > 0 ? double(voice.toFreq) / voice.freq : 1;
    const int64_t glideSamples = voice.glide > 0 ? std::max<int64_t>(1, std::llround(voice.glide * rate)) : gate;
    // An equal ratio per sample makes the glide even to the ear: from 440 to 880 Hz it passes
    // about 622 Hz, half an octave up, at the midpoint.
    const double glideStep = std::pow(glideRatio, 1.0 / double(glideSamples));
    double glide = 1;

    const float vibratoDepth = float(std::exp2(voice.vibratoCents / 1200.0) - 1);
    const double vibratoIncrement = double(voice.vibratoRate) / rate;
    double vibratoPhase = 0;

    Filter filter;
    filter.kind = voice.filter;
    filter.k = 1 / voice.resonance;
    double cutoff = voice.cutoff;
    // Spread over total, so the corner reaches cutoffTo as the release ends, not at the gate.
    const double cutoffStep = voice.cutoffTo > 0 ? std::pow(double(voice.cutoffTo) / voice.cutoff, 1.0 / total) : 1;

    // The same voice makes the same noise wherever it plays, so the music can render a repeated note once.
    uint32_t noise = (uint32_t(voice.seed) * 2654435761u) ^ 0x6d2b79f5u;
    // The shifts and xors below would turn zero into zero for ever, which is a constant and not
    // noise.
    if (noise == 0) noise = 1;

    const float amplitude = voice.gain * note.gain;
    const float perAttack = 1.f / float(attack);
    const float perRelease = 1.f / float(release);
    const float sustain = voice.sustain;
    // The remainder of a negative number is negative in C++, so size is added: a start of -3 in a
    // ring of 10 gives 7.
    int64_t index = out.ring ? ((first % size) + size) % size : first;

    for (int64_t i = 0; i < total; ++i) {
        // Also true at sample 0, so the coefficients are set before the first Process.
        if (filter.kind != FilterKind::None && i % kFilterUpdateSamples == 0) filter.Tune(float(cutoff), rate);
        cutoff *= cutoffStep;

        float pitch = float(glide);
        if (vibratoDepth != 0) {
            pitch *= 1 + vibratoDepth * SineAt(vibratoPhase);
            vibratoPhase += vibratoIncrement;
            if (vibratoPhase >= 1) vibratoPhase -= 1;
        }
        // Stops after glideSamples steps, leaving the pitch at its target through the rest of the
        // note.
        if (i < glideSamples) glide *= glideStep;

        const bool decaying = i >= attack;
        float s = 0;
        for (PartialState& p : partials) {
            float value = 0;
            if (voice.wave == Wave::Noise) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                value = float(int32_t(noise)) * (1.f / 2147483648.f);
            } else {
                for (int o = 0; o < oscillators; ++o) {
                    const double increment = p.increment[size_t(o)] * pitch;
                    value += Oscillator(voice.wave, p.phase[size_t(o)], increment);
                    p.phase[size_t(o)] += increment;
                    if (p.phase[size_t(o)] >= 1) p.phase[size_t(o)] -= 1;
                }
            }
            // Falls from full level towards sustain: with sustain 0.25 and decayLeft 0.5 the level
            // is 0.625.
            s += p.gain * (sustain + (1 - sustain) * p.decayLeft) * value;
            if (decaying) p.decayLeft *= p.decayFactor;
        }
        s = filter.Process(s);

        const float rise = float(std::min(i, gate)) * perAttack;  // a release before full level starts where it got
        float envelope = rise < 1 ? Smoothstep(rise) : 1;
        if (i >= gate) {
            // u is 1 at the first release sample, so the level does not step there. A release of 4
            // samples scales by 1, 0.5625, 0.25 and 0.0625.
            const float u = 1 - float(i - gate) * perRelease;
            envelope *= u * u;
        }
        out.samples[size_t(index)] += s * envelope * amplitude;
        // In a ring the note goes on from the start, adding to what is there, even to its own
        // beginning if it is longer than the loop.
        if (++index == size) {
            if (!out.ring) break;
            index = 0;
        }
    }
}
