#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Audio/AudioClip.h"

/// A sound started by Audio::Play. An empty voice, or one whose sound has ended, ignores every call.
class Voice {
public:
    Voice() = default;
    /// Ends the sound at once.
    void Stop() const;
    /// 0 to 1.
    void SetVolume(float volume) const;
    /// 1 is as recorded; 2 plays an octave higher in half the time.
    void SetPitch(float pitch) const;
    /// Still sounding by the game's clock (see Audio).
    bool IsPlaying() const;
    explicit operator bool() const { return _id != 0; }
    bool operator==(const Voice&) const = default;

private:
    friend class Audio;
    explicit Voice(uint32_t id) : _id(id) {}
    uint32_t _id = 0;
};

/// Sound: voices that overlap and mix, a music channel that loops, and a master mute.
///
/// Whether a voice is playing is decided by the game's clock (real seconds, advanced by the frame), not by the sound
/// device: a run without a device, as in CI and playtest, has the same voices end in the same frames. The mixer
/// plays each sound to its own end on the device, if there is one. With no device the mixer is idle and everything
/// else works the same; MixForTest pulls mixed samples out of it directly.
class Audio {
public:
    static constexpr int kOutputRate = 48'000;
    static constexpr int kMaxVoices = 64;

    /// Opens the default sound device; false (logged, not an error) when there is none: the game runs silent.
    static bool OpenDevice();
    static void CloseDevice();
    static bool HasDevice();
    /// Adds the frame's hook that moves the voices' clock by the frame's real time.
    static void Install();

    /// Starts a sound; an empty voice when there is no clip or every voice is busy.
    static Voice Play(const ClipRef& clip, float volume = 1, float pitch = 1, bool loop = false);
    /// Starts the music channel's clip, looping without a seam, in place of any music before.
    static void PlayMusic(const ClipRef& clip, float volume = 1);
    static void StopMusic();
    static void SetMusicVolume(float volume);
    static bool IsMusicPlaying();
    /// Ends every sound, music included.
    static void StopAll();
    /// How many voices are playing, music included.
    static int PlayingCount();

    /// Mute keeps every voice going by the clock, unheard.
    static void SetMuted(bool muted);
    static bool IsMuted();
    /// The app in the background holds everything where it is.
    static void SetPaused(bool paused);

    /// Engine side: moves the voices' clock by `realSeconds` and frees the voices that have ended.
    static void Advance(double realSeconds);
    /// Mixes the next `frames` frames as the device would hear them: interleaved stereo at kOutputRate, master
    /// mute applied. For tests, with no device open.
    static std::vector<float> MixForTest(int frames);

private:
    friend class Voice;
};
