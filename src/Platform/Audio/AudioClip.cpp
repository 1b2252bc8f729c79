/*
 * Builds AudioClip objects from a WAV file or from samples already in memory. LoadWav reads the
 * file through SDL, has ToFloat convert it and passes the result to FromSamples, so both routes
 * meet the same checks on channels, rate and whole frames. A failure is logged and gives null.
 */
#include "Platform/Audio/AudioClip.h"

#include <SDL.h>

#include "Platform/Core/Log.h"

namespace {

constexpr int kMaxChannels = 2;

/// Converts the WAV's samples to float of at most two channels, keeping its rate.
std::vector<float> ToFloat(const SDL_AudioSpec& spec, Uint8* data, Uint32 length, int channels) {
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, Uint8(channels), spec.freq) <
        0)
        return {};
    // SDL converts in place, so the buffer must hold the largest intermediate size: 16-bit mono to
    // float doubles the data, so 1000 bytes in need at least 2000.
    std::vector<Uint8> buffer(size_t(length) * size_t(std::max(convert.len_mult, 1)));
    SDL_memcpy(buffer.data(), data, length);
    convert.buf = buffer.data();
    convert.len = int(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) return {};
    const size_t bytes = convert.needed ? size_t(convert.len_cvt) : size_t(length);
    std::vector<float> samples(bytes / sizeof(float));
    SDL_memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int sampleRate) {
    // Channels are tested first, so the modulo never divides by zero. An empty sample list passes,
    // as a clip of zero frames.
    if (channels < 1 || channels > kMaxChannels || sampleRate <= 0 || samples.size() % size_t(channels) != 0) {
        Log::Error("Audio clip \"{}\": {} channels at {} Hz with {} samples is not a clip", name, channels, sampleRate,
                   samples.size());
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        Log::Error("Cannot load the sound \"{}\": {}", path.string(), SDL_GetError());
        return nullptr;
    }
    const int channels = std::min<int>(spec.channels, kMaxChannels);
    std::vector<float> samples = ToFloat(spec, data, length, channels);
    SDL_FreeWAV(data);
    if (samples.empty()) {
        Log::Error("Cannot convert the sound \"{}\": {}", path.string(), SDL_GetError());
        return nullptr;
    }
    // Samples that end in mid-frame would fail the whole-frame check in FromSamples: 7 stereo
    // samples become 6.
    samples.resize(samples.size() - samples.size() % size_t(channels));
    return FromSamples(path.stem().string(), std::move(samples), channels, spec.freq);
}
