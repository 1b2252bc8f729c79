/*
 * Plays clips made of known samples through the mixer and compares the frames that come out, then
 * does the same through the scene's sound component. Time passes in two separate ways:
 * Audio::MixForTest pulls output frames and moves the reading positions, while Audio::Advance
 * moves the clock by which voices end. Audio is reached through static calls, so a voice started
 * earlier in a test can still sound in a later mix.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Platform/Audio/Audio.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "TempFolder.h"

namespace {

constexpr int kRate = Audio::kOutputRate;

ClipRef Constant(float value, int frames, int rate = kRate) {
    return AudioClip::FromSamples("constant", std::vector<float>(size_t(frames), value), 1, rate);
}

/// A mono clip whose frame i holds (i + 1) / 1000: every frame tells where it came from, and none is silent.
ClipRef Ramp(int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(float(i + 1) / 1000);
    return AudioClip::FromSamples("ramp", std::move(samples), 1, kRate);
}

// The mix is interleaved stereo: frame 3 has its left sample at index 6 and its right one at 7.
float Left(const std::vector<float>& mix, int frame) { return mix[size_t(2 * frame)]; }
float Right(const std::vector<float>& mix, int frame) { return mix[size_t(2 * frame + 1)]; }

// Counts nonzero samples on the left channel only, so a clip measured with it must hold no zeros
// there.
int SoundingFrames(const std::vector<float>& mix) {
    int count = 0;
    for (size_t i = 0; i < mix.size(); i += 2) count += mix[i] != 0 ? 1 : 0;
    return count;
}

TEST(AudioTest, OverlappingVoicesAddUpEachAtItsVolume) {
    const auto mono = Constant(0.25f, 100);
    std::vector<float> samples;
    for (int i = 0; i < 300; ++i) samples.insert(samples.end(), {0.2f, -0.4f});
    const auto wide = AudioClip::FromSamples("wide", samples, 2, kRate);
    ASSERT_TRUE(mono && wide);

    Audio::Play(mono);
    Audio::Play(wide, 0.5f);
    const auto mix = Audio::MixForTest(400);

    // The mono clip feeds 0.25 to both sides; the stereo one adds 0.2 * 0.5 on the left and -0.4 *
    // 0.5 on the right.
    EXPECT_FLOAT_EQ(Left(mix, 0), 0.25f + 0.1f);
    EXPECT_FLOAT_EQ(Right(mix, 0), 0.25f - 0.2f);
    EXPECT_FLOAT_EQ(Left(mix, 99), 0.35f);
    EXPECT_FLOAT_EQ(Left(mix, 100), 0.1f);  // the short one has ended
    EXPECT_FLOAT_EQ(Right(mix, 299), -0.2f);
    EXPECT_EQ(Left(mix, 300), 0.f);

    const Voice unheard = Audio::Play(mono);
    Audio::SetMuted(true);
    // The muted mix still uses up 50 of the clip's 100 frames, so the frame pulled after unmuting
    // is frame 50.
    EXPECT_EQ(SoundingFrames(Audio::MixForTest(50)), 0);
    EXPECT_TRUE(unheard.IsPlaying());  // muted, not stopped
    Audio::SetMuted(false);
    EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.25f);  // and it went on meanwhile
}

TEST(AudioTest, PitchAndSampleRateSetTheLength) {
    struct Case {
        int clipRate;
        float pitch;
        int soundingFrames;
    };
    const int frames = 480;
    for (const auto& [clipRate, pitch, expected] : std::vector<Case>{
             {kRate, 1, 480}, {kRate, 2, 240}, {kRate, 0.5f, 960}, {kRate / 2, 1, 960}, {kRate / 2, 2, 480}}) {
        // Each output frame moves clipRate / kRate * pitch frames through the clip: half the rate
        // at pitch 1 steps by 0.5, so 480 frames last 960.
        Audio::Play(Constant(0.5f, frames, clipRate), 1, pitch);
        const auto mix = Audio::MixForTest(2000);
        EXPECT_EQ(SoundingFrames(mix), expected) << clipRate << " Hz at pitch " << pitch;
        EXPECT_FLOAT_EQ(Left(mix, expected - 1), 0.5f);
    }

    // At pitch 2 each output frame is every other frame of the clip; the game's clock agrees on the length.
    const Voice voice = Audio::Play(Ramp(frames), 1, 2);
    const auto mix = Audio::MixForTest(4);
    EXPECT_FLOAT_EQ(Left(mix, 1), 0.003f);
    EXPECT_FLOAT_EQ(Left(mix, 3), 0.007f);
    // Only four frames were mixed, so it is the clock that ends the voice: it stands at 0.9 of the
    // length here and at 1.1 after the second call.
    Audio::Advance(0.9 * frames / kRate / 2);
    EXPECT_TRUE(voice.IsPlaying());
    Audio::Advance(0.2 * frames / kRate / 2);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioTest, ResamplingInterpolatesBetweenFrames) {
    // At a quarter of the output rate each output frame moves 0.25 clip frames, so the rise from 0
    // to 1 comes out in quarter steps.
    Audio::Play(AudioClip::FromSamples("two", {0.f, 1.f, 1.f}, 1, kRate / 4));
    const auto mix = Audio::MixForTest(4);
    EXPECT_FLOAT_EQ(Left(mix, 0), 0.f);
    EXPECT_FLOAT_EQ(Left(mix, 1), 0.25f);
    EXPECT_FLOAT_EQ(Left(mix, 2), 0.5f);
    EXPECT_FLOAT_EQ(Right(mix, 3), 0.75f);
}

TEST(AudioTest, MusicLoopsWithoutAGapUntilStopped) {
    const int frames = 100;
    Audio::PlayMusic(Ramp(frames), 0.5f);
    const auto mix = Audio::MixForTest(250);
    // Covers two and a half loops: at i = 100 the value must be back at 0.5 * 0.001, with no
    // silent frame at the seam.
    for (int i = 0; i < 250; ++i) ASSERT_FLOAT_EQ(Left(mix, i), 0.5f * float(i % frames + 1) / 1000) << i;

    Audio::Advance(10.0);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    Audio::SetMusicVolume(1);
    // The 250 mixed frames left the loop at frame 50, which holds 51 / 1000; ten seconds on the
    // clock did not move it.
    EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.051f);  // the loop goes on where it was

    Audio::PlayMusic(Constant(0.1f, 10));  // replaces the music before
    EXPECT_EQ(Audio::PlayingCount(), 1);
    Audio::StopMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying());
    EXPECT_EQ(SoundingFrames(Audio::MixForTest(10)), 0);
}

TEST(AudioTest, VoicesEndByTheClockAndStopAtOnce) {
    const auto halfSecond = Constant(0.1f, kRate / 2);
    const Voice once = Audio::Play(halfSecond);
    const Voice looped = Audio::Play(halfSecond, 1, 1, true);
    // The clip lasts 0.5 s; the clock reaches 0.45 and then 0.55, which ends the plain voice but
    // not the looped one.
    Audio::Advance(0.45);
    EXPECT_TRUE(once.IsPlaying());
    Audio::Advance(0.1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());

    looped.Stop();
    EXPECT_FALSE(looped.IsPlaying());
    EXPECT_EQ(SoundingFrames(Audio::MixForTest(10)), 0);
    looped.SetVolume(1);  // a voice that has ended ignores calls
    EXPECT_FALSE(Voice().IsPlaying());
    EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST(AudioTest, WithoutASoundDeviceTheGameRunsTheSame) {
    // Must come before OpenDevice: a driver name SDL does not know makes opening fail even on a
    // machine with sound.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::SetQuiet(true);
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_FALSE(Audio::HasDevice());

    const Voice voice = Audio::Play(Constant(0.1f, kRate / 10));
    EXPECT_TRUE(voice.IsPlaying());
    Audio::Advance(0.2);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioTest, AWavFileLoadsAsFloatSamples) {
    TempFolder folder;
    // 16-bit stereo at 44.1 kHz, two frames: (16384, -32768), (0, 32767).
    const int16_t pcm[] = {16384, -32768, 0, 32767};
    // These copy the bytes as they lie in memory, and WAV fields are little-endian, so the test
    // needs a little-endian machine.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    const std::string data(reinterpret_cast<const char*>(pcm), sizeof pcm);
    // The 36 counts the header bytes after the size field: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data chunk's own header.
    const std::string wav = "RIFF" + u32(36 + uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(2) +
                            u32(44100) + u32(44100 * 4) + u16(4) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
    TempFolder::WriteFile(folder / "click.wav", wav);

    const auto clip = AudioClip::LoadWav(folder / "click.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "click");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    ASSERT_EQ(clip->Frames(), 2);
    EXPECT_FLOAT_EQ(clip->Sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(0, 1), -1.f);
    // Dividing by 32768 turns -32768 into exactly -1 but 32767 into about 0.99997, hence the
    // tolerance.
    EXPECT_NEAR(clip->Sample(1, 1), 1.f, 1e-4);

    Log::SetQuiet(true);
    EXPECT_FALSE(AudioClip::LoadWav(folder / "missing.wav"));
    EXPECT_FALSE(AudioClip::FromSamples("odd", {0.f, 0.f, 0.f}, 2, kRate));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("Main", [](Scene&) {});
        SceneManager::Load("Main");
        Engine::Step(1 / 60.0);
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(AudioSourceTest, ASourcePlaysOnAwakeOverlapsOneShotsAndFallsSilentWhenDisabled) {
    AudioSource* source = nullptr;
    Node* node = nullptr;
    // The lambda sets the clip and volume before the source awakes, so it is already playing
    // afterwards without a call to Play.
    SceneManager::Instantiate([&](Node& root) {
        node = &root;
        source = &root.Add<AudioSource>();
        source->clip = Constant(0.2f, kRate);
        source->SetVolume(0.5f);
    });
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());

    // The one-shot takes the source's volume of 0.5 as it starts, so it stays at 0.3 * 0.5 when
    // the source goes up to 1.
    source->PlayOneShot(Constant(0.3f, 10));
    EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.5f * (0.2f + 0.3f));
    source->SetVolume(1);
    EXPECT_FLOAT_EQ(Left(Audio::MixForTest(1), 0), 0.2f + 0.15f);  // the one-shot keeps its own volume

    // Only two of the one-shot's ten frames have been mixed, so a count of zero shows that
    // disabling ends it too.
    node->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Audio::PlayingCount(), 0);

    source->playOnAwake = false;
    node->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->Play();  // a second Play restarts, it does not add a voice
    EXPECT_EQ(Audio::PlayingCount(), 1);
}

}  // namespace
