/*
 * Turns a preset into timed pulses and sends each when its time has come. Play records the preset,
 * asks IsSupported, which looks for a device the first time, and queues the pulses with their
 * start times. Update, run by Play and by the hook that Install adds, sends those that are due to
 * the output function if one is set, and otherwise to the opened device. Without further calls to
 * Update, the later pulses of a pattern stay in the queue.
 */
#include "Platform/Services/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"

namespace {

constexpr HapticPulse kLight[] = {{0.2f, 0.35f, 20, 0}};
constexpr HapticPulse kMedium[] = {{0.45f, 0.6f, 35, 0}};
constexpr HapticPulse kHeavy[] = {{1.0f, 0.9f, 50, 0}};
constexpr HapticPulse kSoft[] = {{0.3f, 0.0f, 40, 0}};
constexpr HapticPulse kSuccess[] = {{0.3f, 0.5f, 30, 70}, {0.6f, 0.9f, 40, 0}};
constexpr HapticPulse kWarning[] = {{0.7f, 0.5f, 40, 100}, {0.7f, 0.5f, 40, 0}};
constexpr HapticPulse kFailure[] = {{0.8f, 0.6f, 40, 60}, {0.8f, 0.6f, 40, 60}, {1.0f, 0.8f, 60, 0}};
constexpr double kMillisecond = 0.001;
constexpr Uint16 kFullStrength = 0xFFFF;

struct Pending {
    HapticPulse pulse;
    // The start time in seconds on the clock of Time::RealNow, not a delay.
    double at = 0;
};

struct State {
    // Empty until the first search or SetSupported, which is how IsSupported knows that it still
    // has to look.
    std::optional<bool> supported;
    std::function<void(const HapticPulse&)> output;
    std::deque<HapticPreset> journal;
    std::vector<Pending> pending;
    SDL_GameController* controller = nullptr;
    SDL_Haptic* haptic = nullptr;
};

State& Get() {
    static State state;
    return state;
}

/// The first game controller that can rumble, else the first haptic device that can.
bool OpenDevice() {
    State& state = Get();
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0) return false;
    for (int i = 0; i < SDL_NumJoysticks() && !state.controller; ++i) {
        if (!SDL_IsGameController(i)) continue;
        state.controller = SDL_GameControllerOpen(i);
        // A controller without rumble is closed again and the search goes on; one that is kept
        // ends the loop through its condition.
        if (state.controller && !SDL_GameControllerHasRumble(state.controller)) {
            SDL_GameControllerClose(state.controller);
            state.controller = nullptr;
        }
    }
    // Skipped altogether when a controller was kept, so at most one of the two handles is set.
    for (int i = 0; i < SDL_NumHaptics() && !state.controller && !state.haptic; ++i) {
        state.haptic = SDL_HapticOpen(i);
        if (state.haptic && SDL_HapticRumbleInit(state.haptic) != 0) {
            SDL_HapticClose(state.haptic);
            state.haptic = nullptr;
        }
    }
    return state.controller || state.haptic;
}

void Rumble(const HapticPulse& pulse) {
    State& state = Get();
    // Clamped before scaling, since a strength above 1 would not fit in 16 bits: 0.5 gives 32767,
    // and both 1 and 1.5 give 65535.
    const auto strength = [](float s) { return Uint16(std::clamp(s, 0.f, 1.f) * kFullStrength); };
    if (state.controller) {
        SDL_GameControllerRumble(state.controller, strength(pulse.low), strength(pulse.high),
                                 Uint32(pulse.milliseconds));
    } else if (state.haptic) {
        // This device takes a single strength, so the stronger of the two is played. A pulse of no
        // length is turned into a stop.
        if (pulse.milliseconds == 0)
            SDL_HapticRumbleStop(state.haptic);
        else
            SDL_HapticRumblePlay(state.haptic, std::max(pulse.low, pulse.high), Uint32(pulse.milliseconds));
    }
}

// An output function replaces the device, but Play still asks IsSupported first, so without a
// device SetSupported(true) is needed for pulses to reach it.
void Emit(const HapticPulse& pulse) {
    if (Get().output)
        Get().output(pulse);
    else
        Rumble(pulse);
}

}  // namespace

std::span<const HapticPulse> Haptics::Pattern(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Light: return kLight;
        case HapticPreset::Medium: return kMedium;
        case HapticPreset::Heavy: return kHeavy;
        case HapticPreset::Success: return kSuccess;
        case HapticPreset::Soft: return kSoft;
        case HapticPreset::Failure: return kFailure;
        case HapticPreset::Warning: return kWarning;
    }
    // Reached only by a value outside the enum; the empty pattern makes Play queue nothing.
    return {};
}

std::string_view Haptics::Name(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Light: return "Light";
        case HapticPreset::Medium: return "Medium";
        case HapticPreset::Heavy: return "Heavy";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Soft: return "Soft";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::Warning: return "Warning";
    }
    return "?";
}

bool Haptics::IsSupported() {
    State& state = Get();
    if (!state.supported) {
        // The search runs once and its result is kept, including a failure, so later calls cost
        // nothing.
        state.supported = OpenDevice();
        Log::Info("Haptics {}", *state.supported ? "found a device" : "have no device");
    }
    return *state.supported;
}

// Set before the first IsSupported call, this also prevents the search: no device is opened, and
// Rumble then has nothing to drive.
void Haptics::SetSupported(bool supported) { Get().supported = supported; }

void Haptics::Play(HapticPreset preset) {
    State& state = Get();
    // Recorded before the support check, so the journal also holds presets that no device could
    // play.
    state.journal.push_back(preset);
    if (state.journal.size() > size_t(kJournalLength)) state.journal.pop_front();
    if (!IsSupported()) return;
    // A new pattern replaces the rest of the one before, as a new touch would on a phone.
    state.pending.clear();
    double at = Time::RealNow();
    for (const HapticPulse& pulse : Pattern(preset)) {
        state.pending.push_back({pulse, at});
        // Start times add up. Success has 30 ms plus a 70 ms pause first, so its second pulse
        // starts 0.1 s after the first.
        at += (pulse.milliseconds + pulse.pauseAfterMs) * kMillisecond;
    }
    // Sends the first pulse at once instead of leaving it to the next run of the hook.
    Update();
}

void Haptics::Stop() {
    Get().pending.clear();
    // Reads the stored answer instead of calling IsSupported, so that stopping never starts a
    // device search.
    if (Get().supported.value_or(false)) Emit({});
}

std::vector<HapticPreset> Haptics::Journal() { return {Get().journal.begin(), Get().journal.end()}; }
void Haptics::ClearJournal() { Get().journal.clear(); }

void Haptics::Install() { Engine::AddHook(Engine::Phase::Late, "haptics", &Haptics::Update); }

void Haptics::SetOutput(std::function<void(const HapticPulse&)> output) { Get().output = std::move(output); }

// Relies on the queue being in order of time, which holds because Play clears it and then appends
// rising times. The scan can therefore stop at the first pulse not yet due. After a long frame
// several pulses may be due, and they go out one right after another.
void Haptics::Update() {
    auto& pending = Get().pending;
    const double now = Time::RealNow();
    size_t due = 0;
    while (due < pending.size() && pending[due].at <= now) Emit(pending[due++].pulse);
    pending.erase(pending.begin(), pending.begin() + long(due));
}
