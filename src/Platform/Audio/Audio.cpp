/*
 * Plays up to kMaxVoices sounds from one table of slots, shared by the main thread and SDL's audio
 * callback under a mutex. Start fills a free slot and gives out an id, which a Voice looks up
 * again on each call. Two positions run side by side: Advance moves the clock that decides what
 * counts as playing, while Mix renders the samples for the device. Stopping only marks a slot;
 * Advance empties it later.
 */
#include "Platform/Audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "Platform/Audio/Mixer.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"

namespace {

// Above zero so that the clock keeps moving and a sound that does not loop comes to its end.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 4;
constexpr int kDeviceBufferFrames = 1024;

/// Everything the main thread and the device's callback share; the mutex guards it all.
struct State {
    std::mutex mutex;
    std::array<VoiceSlot, Audio::kMaxVoices> slots;
    uint32_t nextId = 1;
    uint32_t musicId = 0;
    bool muted = false;
    bool paused = false;
    SDL_AudioDeviceID device = 0;
    int outputRate = Audio::kOutputRate;
};

State& Get() {
    static State state;
    return state;
}

// The caller holds the lock and keeps it while using the pointer, since Advance may empty the
// slot. The id of an ended sound matches nothing, even after its slot is reused.
VoiceSlot* Find(uint32_t id) {
    if (id == 0) return nullptr;
    for (auto& slot : Get().slots)
        if (slot.id == id) return &slot;
    return nullptr;
}

float ClampVolume(float volume) { return std::clamp(volume, 0.f, 1.f); }
float ClampPitch(float pitch) { return std::clamp(pitch, kMinPitch, kMaxPitch); }

/// Starts a voice in a free slot; 0 when every slot is busy. The caller holds the lock.
uint32_t Start(const ClipRef& clip, float volume, float pitch, bool loop) {
    State& state = Get();
    auto free = std::find_if(state.slots.begin(), state.slots.end(), [](auto& s) { return s.IsFree(); });
    if (free == state.slots.end()) return 0;
    const uint32_t id = state.nextId++;
    // After 4294967295 the counter wraps to 0, which means no voice, so it moves on to 1.
    if (state.nextId == 0) state.nextId = 1;
    *free = VoiceSlot{.id = id, .clip = clip, .volume = ClampVolume(volume), .pitch = ClampPitch(pitch), .loop = loop};
    return id;
}

void Mix(std::span<float> out) {
    State& state = Get();
    std::fill(out.begin(), out.end(), 0.f);
    // Returns after the fill, so that the device gets silence, and before mixing, so that the
    // voices stay where they are.
    if (state.paused) return;
    MixVoices(state.slots, out, state.outputRate);
    const float gain = state.muted ? 0.f : 1.f;
    for (float& sample : out) sample = std::clamp(sample * gain, -1.f, 1.f);
}

void DeviceCallback(void*, Uint8* stream, int bytes) {
    std::lock_guard lock(Get().mutex);
    Mix({reinterpret_cast<float*>(stream), size_t(bytes) / sizeof(float)});
}

}  // namespace

void Voice::Stop() const {
    std::lock_guard lock(Get().mutex);
    if (auto* slot = Find(_id)) slot->stopped = true;
}

void Voice::SetVolume(float volume) const {
    std::lock_guard lock(Get().mutex);
    if (auto* slot = Find(_id)) slot->volume = ClampVolume(volume);
}

void Voice::SetPitch(float pitch) const {
    std::lock_guard lock(Get().mutex);
    if (auto* slot = Find(_id)) slot->pitch = ClampPitch(pitch);
}

bool Voice::IsPlaying() const {
    std::lock_guard lock(Get().mutex);
    auto* slot = Find(_id);
    return slot && !slot->ClockDone();
}

bool Audio::OpenDevice() {
    State& state = Get();
    if (state.device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceBufferFrames;
    want.callback = DeviceCallback;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Info("No sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        std::lock_guard lock(state.mutex);
        state.device = device;
        // The device may run at another rate than the one asked for; the mixer must use the real
        // one.
        state.outputRate = have.freq;
    }
    // SDL opens the device paused; starting it only now means the first callback sees the rate set
    // above.
    SDL_PauseAudioDevice(device, 0);
    Log::Info("Sound through \"{}\" at {} Hz", SDL_GetCurrentAudioDriver(), have.freq);
    return true;
}

// Closes without holding the lock: the callback needs it to finish, so waiting for it here with
// the lock held would deadlock.
void Audio::CloseDevice() {
    State& state = Get();
    if (!state.device) return;
    SDL_CloseAudioDevice(state.device);  // waits for the callback to return
    state.device = 0;
    state.outputRate = kOutputRate;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::HasDevice() { return Get().device != 0; }

void Audio::Install() {
    Engine::AddHook(Engine::Phase::Input, "audio", [] { Advance(Time::RealDelta()); });
}

Voice Audio::Play(const ClipRef& clip, float volume, float pitch, bool loop) {
    if (!clip || clip->Frames() == 0) return {};
    std::lock_guard lock(Get().mutex);
    const uint32_t id = Start(clip, volume, pitch, loop);
    if (id == 0) Log::Warning("No free voice for \"{}\": {} are playing", clip->Name(), kMaxVoices);
    return Voice(id);
}

void Audio::PlayMusic(const ClipRef& clip, float volume) {
    // Before the lock is taken, because Stop locks the same non-recursive mutex. A missing or
    // empty clip therefore just ends the music.
    StopMusic();
    if (!clip || clip->Frames() == 0) return;
    std::lock_guard lock(Get().mutex);
    Get().musicId = Start(clip, volume, 1, true);
}

void Audio::StopMusic() {
    Voice(Get().musicId).Stop();
    Get().musicId = 0;
}

void Audio::SetMusicVolume(float volume) { Voice(Get().musicId).SetVolume(volume); }

bool Audio::IsMusicPlaying() { return Voice(Get().musicId).IsPlaying(); }

void Audio::StopAll() {
    std::lock_guard lock(Get().mutex);
    // Marks free slots too; Start overwrites the whole slot, so the mark does not carry over.
    for (auto& slot : Get().slots) slot.stopped = true;
    Get().musicId = 0;
}

int Audio::PlayingCount() {
    std::lock_guard lock(Get().mutex);
    return int(std::count_if(Get().slots.begin(), Get().slots.end(),
                             [](const VoiceSlot& s) { return !s.IsFree() && !s.ClockDone(); }));
}

void Audio::SetMuted(bool muted) {
    std::lock_guard lock(Get().mutex);
    Get().muted = muted;
}

bool Audio::IsMuted() { return Get().muted; }

void Audio::SetPaused(bool paused) {
    std::lock_guard lock(Get().mutex);
    Get().paused = paused;
}

void Audio::Advance(double realSeconds) {
    State& state = Get();
    std::lock_guard lock(state.mutex);
    if (state.paused) return;
    for (auto& slot : state.slots) {
        if (slot.IsFree() || slot.ClockDone()) continue;
        const auto frames = double(slot.clip->Frames());
        // Counted in the clip's own frames: 0.5 s at pitch 2 and 44100 Hz is 44100.
        slot.clockFrame += realSeconds * slot.pitch * slot.clip->SampleRate();
        // A clock at 47500 of 48000 frames that moves on by 1000 goes to 500; fmod also covers a
        // step longer than the clip.
        if (slot.loop && frames > 0) slot.clockFrame = std::fmod(slot.clockFrame, frames);
    }
    // A voice leaves when the clock says it has ended and the device, if any, has played it out.
    for (auto& slot : state.slots)
        if (!slot.IsFree() && slot.ClockDone() && (!state.device || slot.MixDone())) slot = VoiceSlot{};
}

std::vector<float> Audio::MixForTest(int frames) {
    // Two samples a frame; a negative count gives an empty buffer.
    std::vector<float> out(size_t(std::max(frames, 0)) * 2);
    std::lock_guard lock(Get().mutex);
    Mix(out);
    return out;
}
