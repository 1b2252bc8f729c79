/*
 * Adds the active voices to a stereo output buffer. MixVoices skips free and stopped slots;
 * MixVoice reads the clip at a fractional position and blends the two neighbouring frames. That
 * position, mixFrame, carries over from one call to the next.
 */
#include "Platform/Audio/Mixer.h"

#include <cmath>

namespace {

/// The frame after `frame`: the first again for a loop, the same one past the end (so a clip ends without a click).
int64_t NextFrame(const VoiceSlot& voice, int64_t frame) {
    const int64_t frames = voice.clip->Frames();
    if (frame + 1 < frames) return frame + 1;
    return voice.loop ? 0 : frames - 1;
}

void MixVoice(VoiceSlot& voice, std::span<float> out, int outputRate) {
    const AudioClip& clip = *voice.clip;
    const auto frames = double(clip.Frames());
    if (frames <= 0) return;
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5 per frame of 44100 Hz
    // output.
    const double step = double(voice.pitch) * clip.SampleRate() / outputRate;
    const size_t outFrames = out.size() / 2;
    for (size_t i = 0; i < outFrames; ++i) {
        if (voice.mixFrame >= frames) {
            // mixFrame stays at or past the end, which is what MixDone tests.
            if (!voice.loop) return;
            // Keeps the overshoot so a loop stays in time: 100.25 in a clip of 100 frames resumes
            // at 0.25.
            voice.mixFrame = std::fmod(voice.mixFrame, frames);
        }
        const auto frame = int64_t(voice.mixFrame);
        const auto next = NextFrame(voice, frame);
        const auto t = float(voice.mixFrame - double(frame));
        for (int channel = 0; channel < 2; ++channel) {
            const float a = clip.Sample(frame, channel), b = clip.Sample(next, channel);
            out[2 * i + size_t(channel)] += (a + (b - a) * t) * voice.volume;
        }
        voice.mixFrame += step;
    }
}

}  // namespace

void MixVoices(std::span<VoiceSlot> voices, std::span<float> out, int outputRate) {
    for (VoiceSlot& voice : voices)
        if (!voice.IsFree() && !voice.stopped) MixVoice(voice, out, outputRate);
}
