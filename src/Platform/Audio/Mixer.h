#pragma once

#include <cstdint>
#include <span>

#include "Platform/Audio/AudioClip.h"

/// One playing sound, as both the game's clock and the mixer see it. Ids are never 0, so 0 marks a free slot.
struct VoiceSlot {
    uint32_t id = 0;
    ClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool stopped = false;
    /// Where the mixer has got to in the clip, in clip frames; only the mixer moves it.
    double mixFrame = 0;
    /// Where the game's clock says the clip is, in clip frames: what IsPlaying answers from, so that a run plays out
    /// the same with a sound device, without one, and with a slow one.
    double clockFrame = 0;

    bool IsFree() const { return id == 0; }
    bool MixDone() const { return stopped || (!loop && mixFrame >= double(clip->Frames())); }
    bool ClockDone() const { return stopped || (!loop && clockFrame >= double(clip->Frames())); }
};

/// Adds the voices into `out` (interleaved stereo at `outputRate`, which it does not clear), each at its volume and
/// resampled by its pitch with linear interpolation; a looping voice wraps from its last frame to its first with no
/// gap. Moves each voice's mixFrame.
void MixVoices(std::span<VoiceSlot> voices, std::span<float> out, int outputRate);
