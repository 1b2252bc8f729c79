#pragma once

#include <vector>

#include "Platform/Audio/Audio.h"
#include "Platform/Scene/Component.h"

/// A sound that belongs to a node: one clip played, stopped and re-played with the source's settings, plus
/// one-shots that overlap it. Everything it plays stops when it is disabled or destroyed.
class AudioSource : public Component {
public:
    ClipRef clip;
    bool loop = false;
    /// Plays the clip each time the source is enabled.
    bool playOnAwake = true;

    float Volume() const { return _volume; }
    /// 0 to 1; a playing clip follows at once.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// A playing clip follows at once.
    void SetPitch(float pitch);

    /// Plays `clip` from its start, ending what the source played before (but not its one-shots).
    void Play();
    /// Ends the clip and every one-shot of this source.
    void Stop();
    /// Something of this source is still sounding.
    bool IsPlaying() const;
    /// Plays another clip once over whatever sounds, at the source's volume times `volumeScale` and its pitch.
    void PlayOneShot(const ClipRef& oneShot, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _volume = 1;
    float _pitch = 1;
    Voice _voice;
    std::vector<Voice> _oneShots;
};
