/*
 * Answers static calls by finding the live controller and passing the work on, so callers need no
 * reference to it. An effect id is looked up in the table, and its clip plays on a one-shot source
 * that a routine later returns to an idle stack. Music takes two separate paths: a source assigned
 * from outside, whose volume follows the setting, and a channel built on first use with its own
 * switch. The effect switch is static and so common to all controllers, while the counters and the
 * idle stack belong to each instance.
 */
#include "Kit/Sounds/SoundsController.h"

#include "Kit/Events/AppEvents.h"
#include "Kit/Sounds/StoredSwitches.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"

// Lookup and static entry points --------------------------------------------------------------------------------------

SoundsController* SoundsController::Instance() {
    // The remembered handle is tried first. When it no longer resolves, the loaded scenes are
    // searched and the first match is remembered, so the next call skips the search.
    if (auto* registered = _instance.Get()) return registered;
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            if (auto* found = root->GetInChildren<SoundsController>()) {
                _instance = found;
                return found;
            }
    return nullptr;
}

void SoundsController::PlaySound(SoundType type) {
    if (StoredSwitches::Sound() == 0) return;
    if (auto* controller = Instance(); controller && soundEffects) controller->PlaySoundEffect(type);
}

void SoundsController::PlayDelayedSound(SoundType type, float delay) {
    // The routine runs on the controller, so the object that asked may be gone by the time the
    // sound plays.
    if (auto* controller = Instance()) Routines::Start(*controller, controller->DelayedSound(type, delay));
}

void SoundsController::PlayMusicSound(SoundType type) {
    if (auto* controller = Instance())
        controller->PlayMusic(controller->GetSoundClip(type), controller->GetSoundEffectVolume(type), 1, true);
}

void SoundsController::StopMusicSound(float fade) {
    if (auto* controller = Instance()) controller->StopMusic(fade);
}

void SoundsController::PlayMultiSound(SoundType type) {
    if (auto* controller = Instance()) controller->PlayMultiSoundEffect(type);
}

void SoundsController::PlayMultiSoundSequential(SoundType type) {
    if (auto* controller = Instance()) controller->PlayMultiSoundEffectSequential(type);
}

void SoundsController::SetGameSoundState(bool on) {
    // The effect switch changes even with no controller. The music switch is read only when a clip
    // starts, so turning it off does not silence one already playing on the channel.
    soundEffects = on;
    if (auto* controller = Instance()) controller->SetMusicState(on);
}

// Life cycle -----------------------------------------------------------------------------------------------------

void SoundsController::OnCreate() {
    _instance = this;
    LoadData();
}

void SoundsController::LoadData() {
    _soundsData = SoundsData::Load();
    _backgroundMusic = StoredSwitches::Music() == 1;
    soundEffects = StoredSwitches::Sound() == 1;
    // One counter for each multi-sound row, in table order, because the row index from FindMulti
    // is also the counter index.
    multiSoundSequentialCounters.assign(_soundsData ? _soundsData->m_MultiSoundEffectArray.size() : 0, 0);
    soundTimer = 0;
}

void SoundsController::OnEnable() {
    EventManager::OnEnableBackgroundMusic += {this, &SoundsController::SetMusicSoundState};
    EventManager::OnEnableGameSound += {this, &SoundsController::SetSoundState};
    StoredSwitches::SettingLoaded() += {this, &SoundsController::OnGameSettingLoaded};
}

void SoundsController::OnDisable() {
    // Mirrors OnEnable entry for entry, so a disabled controller no longer reacts to these events.
    EventManager::OnEnableBackgroundMusic -= {this, &SoundsController::SetMusicSoundState};
    EventManager::OnEnableGameSound -= {this, &SoundsController::SetSoundState};
    StoredSwitches::SettingLoaded() -= {this, &SoundsController::OnGameSettingLoaded};
}

void SoundsController::OnUpdate() {
    soundTimer += Time::Delta();
    canPlay = soundDelay <= soundTimer;
}

void SoundsController::OnGameSettingLoaded() {
    SetMusicSoundState(StoredSwitches::SettingMusic());
    soundEffects = StoredSwitches::SettingSound();
}

void SoundsController::SetMusicSoundState(bool on) {
    if (bg_audioSource) bg_audioSource->SetVolume(on ? kMusicOnVolume : 0);
}

// Effects --------------------------------------------------------------------------------------------------------

ClipRef SoundsController::GetSoundClip(SoundType type) const {
    if (!_soundsData) return nullptr;
    // This search ends at the first match, whereas those for volume and pitch run on to the last.
    // Two rows for one id with volumes 0.4 and 0.9 play the first row's clip at 0.9.
    for (const auto& effect : _soundsData->m_SoundEffectArray)
        if (effect.type == type) return effect.clip;
    return nullptr;
}

float SoundsController::GetSoundEffectVolume(SoundType type) const {
    float volume = 1;
    if (_soundsData)
        for (const auto& effect : _soundsData->m_SoundEffectArray)
            if (effect.type == type) volume = effect.volume;
    return volume;
}

float SoundsController::GetSoundEffectPitch(SoundType type) const {
    float pitch = 1;
    if (_soundsData)
        for (const auto& effect : _soundsData->m_SoundEffectArray)
            if (effect.type == type) pitch = effect.pitch;
    return pitch;
}

void SoundsController::PlaySoundEffect(SoundType type) {
    if (const ClipRef clip = GetSoundClip(type))
        PlaySoundEffect(clip, GetSoundEffectVolume(type), GetSoundEffectPitch(type));
}

void SoundsController::PlaySoundEffect(const ClipRef& clip, float volume, float pitch) {
    // Delayed and multi sounds do not pass through the static PlaySound, so this test is what
    // keeps them silent.
    if (!soundEffects) return;
    if (!clip) {
        Log::Error("AudioClip is null");
        return;
    }
    AudioSource& source = GetAudioSource();
    source.clip = clip;
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.Play();
    Routines::Start(*this, CacheAudioSource(&source, float(clip->Length())));
}

AudioSource& SoundsController::GetAudioSource() {
    // Takes the most recently returned source first. A new child is added only when the stack runs
    // out, so the pool grows to the number of sources in use at once.
    while (!_audioSources.empty()) {
        Handle<AudioSource> idle = _audioSources.back();
        _audioSources.pop_back();
        if (idle) return *idle;  // a source destroyed from outside is simply dropped
    }
    AudioSource& source = node().AddChild("OneShotAudio").Add<AudioSource>();
    source.SetVolume(kNewSourceVolume);
    source.playOnAwake = false;
    source.loop = false;
    return source;
}

Routine SoundsController::CacheAudioSource(Handle<AudioSource> source, float seconds) {
    co_await Seconds(seconds + kRecycleAfterSeconds);
    // The source can be destroyed during the wait, which lasts 1.7 seconds for a clip of 1.2. Only
    // a live one goes back on the stack.
    if (!source) co_return;
    source->clip = nullptr;
    _audioSources.push_back(source);
}

Routine SoundsController::DelayedSound(SoundType type, float delay) {
    co_await Seconds(delay);
    PlaySoundEffect(type);
}

const MultiSoundEffect* SoundsController::FindMulti(SoundType type, size_t* index) const {
    if (!_soundsData) return nullptr;
    const auto& entries = _soundsData->m_MultiSoundEffectArray;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].type == type) {
            if (index) *index = i;
            return &entries[i];
        }
    return nullptr;
}

ClipRef SoundsController::GetMultiSoundClip(SoundType type) const {
    const MultiSoundEffect* entry = FindMulti(type);
    if (!entry || entry->clip.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: three clips give index 0, 1 or 2.
    return entry->clip[size_t(Random::Range(0, int(entry->clip.size())))];
}

ClipRef SoundsController::GetMultiSoundClipSequential(SoundType type) {
    size_t index = 0;
    const MultiSoundEffect* entry = FindMulti(type, &index);
    if (!entry || entry->clip.empty() || index >= multiSoundSequentialCounters.size()) return nullptr;
    int& counter = multiSoundSequentialCounters[index];
    const ClipRef clip = entry->clip[size_t(counter) % entry->clip.size()];
    // With three clips the counter runs 0, 1, 2 and back to 0. It moves on whenever a clip is
    // picked, even if the effect switch then keeps that clip silent.
    counter = (counter + 1) % int(entry->clip.size());
    return clip;
}

void SoundsController::PlayMultiSoundEffect(SoundType type) {
    // Multi-sound rows carry no volume or pitch, so both come from the single-effect rows of the
    // same id, or are 1 when it has none.
    PlaySoundEffect(GetMultiSoundClip(type), GetSoundEffectVolume(type), GetSoundEffectPitch(type));
}

void SoundsController::PlayMultiSoundEffectSequential(SoundType type) {
    PlaySoundEffect(GetMultiSoundClipSequential(type), GetSoundEffectVolume(type), GetSoundEffectPitch(type));
}

// Music ----------------------------------------------------------------------------------------------------------

void SoundsController::PlayMusic() {
    if (bg_audioSource && StoredSwitches::Music() > 0) bg_audioSource->Play();
}

void SoundsController::StopMusic() {
    if (bg_audioSource) bg_audioSource->Stop();
}

AudioSource& SoundsController::GetMusicAudioSource() {
    // Built on first need, and again if the earlier source has been destroyed.
    if (!_musicAudioSource) {
        AudioSource& source = node().AddChild("BgmAudio").Add<AudioSource>();
        source.SetVolume(kNewSourceVolume);
        source.playOnAwake = true;
        source.loop = true;
        _musicAudioSource = &source;
    }
    return *_musicAudioSource;
}

void SoundsController::PlayMusic(const ClipRef& clip, float volume, float pitch, bool loop) {
    if (!_backgroundMusic) return;
    AudioSource& source = GetMusicAudioSource();
    // A fade still running would go on lowering the volume and then stop the new clip, so it is
    // cancelled first.
    Tween::Kill(source);
    if (!clip) {
        Log::Error("AudioClip is null");
        return;
    }
    source.clip = clip;
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.loop = loop;
    source.Play();
}

void SoundsController::StopMusic(float fade) {
    AudioSource& source = GetMusicAudioSource();
    Tween::Kill(source);
    // The callbacks hold a handle because the source may be destroyed before the fade ends.
    Handle<AudioSource> fading = &source;
    Tween::To(
        source, [fading] { return fading ? fading->Volume() : 0.f; },
        [fading](float volume) {
            if (fading) fading->SetVolume(volume);
        },
        0, fade)
        .OnComplete([fading] {
            if (fading) fading->Stop();
        });
}
