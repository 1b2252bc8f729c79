/*
 * Keeps a node's sounds as voices started through Audio::Play. The main voice follows later volume
 * and pitch changes, while one-shots are left at the values they started with. Disabling and
 * destroying both go through Stop, which ends and forgets them all.
 */
#include "Platform/Audio/AudioSource.h"

#include <algorithm>

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    _voice.SetVolume(_volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    _voice.SetPitch(pitch);
}

void AudioSource::Play() {
    _voice.Stop();
    _voice = Audio::Play(clip, _volume, _pitch, loop);
}

void AudioSource::Stop() {
    _voice.Stop();
    _voice = {};
    for (const Voice& voice : _oneShots) voice.Stop();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return _voice.IsPlaying() || std::any_of(_oneShots.begin(), _oneShots.end(), [](auto& v) { return v.IsPlaying(); });
}

void AudioSource::PlayOneShot(const ClipRef& oneShot, float volumeScale) {
    // Drops finished one-shots before adding another, so the list does not grow with every call.
    std::erase_if(_oneShots, [](const Voice& v) { return !v.IsPlaying(); });
    if (Voice voice = Audio::Play(oneShot, _volume * volumeScale, _pitch)) _oneShots.push_back(voice);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }
