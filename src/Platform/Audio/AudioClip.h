#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A sound held in memory: mono or stereo float samples between -1 and 1, interleaved, at any sample rate (the
/// mixer resamples). Clips are shared: the sounds table, sources and playing voices all hold the same one.
class AudioClip {
public:
    /// A clip from samples in memory; nothing (with an error logged) unless there are 1 or 2 channels, a positive
    /// rate and whole frames.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int sampleRate);
    /// A clip from a WAV file, converted to float; more than two channels are mixed down to stereo. Nothing (with an
    /// error naming the file) when it cannot be read.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& path);

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    int64_t Frames() const { return int64_t(_samples.size()) / _channels; }
    /// Seconds at pitch 1.
    double Length() const { return double(Frames()) / _sampleRate; }
    std::span<const float> Samples() const { return _samples; }
    /// One channel of one frame; a mono clip answers the same for both channels.
    float Sample(int64_t frame, int channel) const {
        return _samples[size_t(frame * _channels + (_channels == 2 ? channel : 0))];
    }

    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
        : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
    int _sampleRate;
};

using ClipRef = std::shared_ptr<const AudioClip>;
