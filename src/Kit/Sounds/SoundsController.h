#pragma once

#include <memory>
#include <vector>

#include "Kit/Sounds/SoundsData.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"

/// The sound service: plays sound effects by id from the "Sounds" table on recycled one-shot sources, switches the
/// background music's volume with the music setting, and offers a music channel of its own.
///
///     SoundsController::PlaySound(SoundType::BlockDrop);
///     SoundsController::PlayDelayedSound(SoundType::DropShow, 0.4f);
///
/// Effects stay silent while the sound-effect switch is off, and PlaySound also while the stored sound setting is 0.
class SoundsController : public Component {
public:
    /// The background music's source, which plays by itself; the service only sets its volume.
    Handle<AudioSource> bg_audioSource;
    float soundDelay = 0.5f;

    // Static entry points ---------------------------------------------------------------------------------------
    /// The controller that registered last, or the first found in the loaded scenes; nullptr when there is none.
    static SoundsController* Instance();
    /// Plays an effect when the stored sound setting is not 0, a controller exists and effects are on.
    static void PlaySound(SoundType type);
    /// Plays an effect after `delay` seconds of game time, checking only the effect switch when it comes.
    static void PlayDelayedSound(SoundType type, float delay);
    /// The music channel: the type's first clip at its last volume, pitch 1, looping.
    static void PlayMusicSound(SoundType type);
    /// Fades the music channel out over `fade` seconds and stops it.
    static void StopMusicSound(float fade);
    /// One of the type's variants, drawn at random.
    static void PlayMultiSound(SoundType type);
    /// The type's variants in turn.
    static void PlayMultiSoundSequential(SoundType type);
    /// The effect switch shared by every controller.
    static bool SoundEffects() { return soundEffects; }
    static void SetSoundSfxState(bool on) { soundEffects = on; }
    /// Sets the effect switch and the controller's music-channel switch.
    static void SetGameSoundState(bool on);
    static float VolumeMultiplier() { return volumeMultiplier; }
    static void SetSoundMutiplier(float multiplier) { volumeMultiplier = multiplier; }
    /// Seconds of game time since the last controller loaded, and whether soundDelay has passed.
    static float SoundTimer() { return soundTimer; }
    static bool CanPlay() { return canPlay; }

    // Effects -----------------------------------------------------------------------------------------------------
    /// The first table entry's clip with the last entry's volume and pitch; nothing when the type has no clip.
    void PlaySoundEffect(SoundType type);
    /// Plays a clip once on an idle one-shot source (a new one when none is idle), recycled after the clip.
    void PlaySoundEffect(const ClipRef& clip, float volume, float pitch);
    void PlayMultiSoundEffect(SoundType type);
    void PlayMultiSoundEffectSequential(SoundType type);
    /// An editor event's target that plays nothing.
    void PlaySound(const void* /*sender*/) {}

    /// The clip of the type's first table entry; nullptr when there is none.
    ClipRef GetSoundClip(SoundType type) const;
    /// The volume and pitch of the type's last table entry; 1 when there is none.
    float GetSoundEffectVolume(SoundType type) const;
    float GetSoundEffectPitch(SoundType type) const;
    /// A variant of the type drawn uniformly, or the next in turn; nullptr when the type has none.
    ClipRef GetMultiSoundClip(SoundType type) const;
    ClipRef GetMultiSoundClipSequential(SoundType type);

    // Switches ----------------------------------------------------------------------------------------------------
    /// Background music at 0.7 when on, 0 when off.
    void SetMusicSoundState(bool on);
    void SetSoundState(bool on) { soundEffects = on; }
    /// The music channel's switch.
    bool BackgroundMusic() const { return _backgroundMusic; }
    void SetMusicState(bool on) { _backgroundMusic = on; }

    // Music -------------------------------------------------------------------------------------------------------
    /// Plays the background music when the stored music setting is above 0.
    void PlayMusic();
    void StopMusic();
    /// Plays a clip on the music channel, when its switch is on.
    void PlayMusic(const ClipRef& clip, float volume, float pitch, bool loop);
    /// Fades the music channel to silence over `fade` seconds, then stops it.
    void StopMusic(float fade);

    /// The loaded table (nullptr when the resource is missing).
    const SoundsData* Data() const { return _soundsData.get(); }
    /// One-shot sources waiting for their next effect.
    int IdleSourceCount() const { return int(_audioSources.size()); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static constexpr float kMusicOnVolume = 0.7f;
    static constexpr float kNewSourceVolume = 0.5f;
    /// A one-shot source goes back to the idle stack this long after its clip has ended.
    static constexpr float kRecycleAfterSeconds = 0.5f;

    void LoadData();
    void OnGameSettingLoaded();
    AudioSource& GetAudioSource();
    AudioSource& GetMusicAudioSource();
    Routine CacheAudioSource(Handle<AudioSource> source, float seconds);
    Routine DelayedSound(SoundType type, float delay);
    const MultiSoundEffect* FindMulti(SoundType type, size_t* index = nullptr) const;

    std::shared_ptr<const SoundsData> _soundsData;
    std::vector<Handle<AudioSource>> _audioSources;
    Handle<AudioSource> _musicAudioSource;
    std::vector<int> multiSoundSequentialCounters;
    bool _backgroundMusic = false;

    static inline bool soundEffects = false;
    static inline float volumeMultiplier = 1;
    static inline float soundTimer = 0;
    static inline bool canPlay = false;
    static inline Handle<SoundsController> _instance;
};
