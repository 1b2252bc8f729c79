#include "DevTools/Tools/PlayRandomClip.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"

namespace Kestrun::Tools {

namespace {
constexpr int64_t kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;
}

void PlayRandomClip::OnStart() {
    if (!audioSource) audioSource = Get<AudioSource>();
    // The tool has always reseeded the shared random source from the clock's millisecond as it starts; the wall
    // clock comes from the engine, so a replay still draws the same clips.
    const int millisecond = int(Time::Wall().ticks / kTicksPerMillisecond % 1000);
    Random::Seed(uint64_t(Random::Range(0, millisecond)));
    if (playOnStart) Play();
}

void PlayRandomClip::Play() {
    AudioSource* source = audioSource.Get();
    if (clips.empty() || !source) return;
    source->PlayOneShot(clips[size_t(Random::Range(0, int(clips.size())))]);
}

}  // namespace Kestrun::Tools
