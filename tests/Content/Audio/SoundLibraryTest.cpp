#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Content/Audio/MusicScore.h"
#include "Content/Audio/SignalTools.h"
#include "Content/Audio/SoundLibrary.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/TempFolder.h"

namespace {

constexpr float kMinus3Dbfs = 0.708f;

class SoundLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { Assets::SetRoots(Assets::DefaultRoot("tests")); }
    void TearDown() override { Engine::Reset(); }
};

float MaxAbs(std::span<const float> samples) { return PeakOf(samples); }

TEST_F(SoundLibraryTest, EverySoundPeaksUnderMinus3DbfsAndStartsAndEndsInSilence) {
    const auto names = SoundLibrary::EffectNames();
    ASSERT_EQ(names.size(), 23u);  // every id but Empty and the music
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const ClipRef clip = SoundLibrary::Clip(name);
        ASSERT_TRUE(clip);
        const auto s = clip->Samples();
        const int ms = clip->SampleRate() / 1000;
        const float peak = PeakOf(s);
        EXPECT_LT(peak, kMinus3Dbfs);
        EXPECT_GT(peak, FromDb(-30));  // and can be heard
        EXPECT_LT(clip->Length(), 2.5);
        // No click: the first and last samples are silent and the first half millisecond is still far below the
        // peak; the last 2 ms (inside the fade) too.
        EXPECT_LT(std::abs(s.front()), 1e-3f);
        EXPECT_LT(std::abs(s.back()), 1e-3f);
        EXPECT_LT(MaxAbs(s.first(size_t(ms / 2))), 0.25f * peak);
        EXPECT_LT(MaxAbs(s.last(size_t(2 * ms))), 0.1f * peak);
        // And the sound itself is over before the last 10 ms fade would have to cut it.
        EXPECT_LT(MaxAbs(s.last(size_t(10 * ms))), 0.2f * peak);
    }
}

// Made ahead on its own thread, the loop is the one the score renders to, at its rate, and asking again (or preparing
// again) changes nothing.
TEST_F(SoundLibraryTest, MusicMadeAheadIsTheScoresLoop) {
    SoundLibrary::PrepareMusic();
    const DataDocument document = DataDocument::LoadAsset("Sounds/Music.json");
    MusicScore score;
    ASSERT_TRUE(ReadData(document.Root(), score) && CheckScore(document.Root(), score));
    const std::vector<float> expected = RenderMusic(score);
    const ClipRef music = SoundLibrary::Clip(SoundLibrary::kMusicClip);
    ASSERT_TRUE(music);
    EXPECT_EQ(music->SampleRate(), score.sampleRate);
    const auto samples = music->Samples();
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), expected.begin(), expected.end()));
    SoundLibrary::PrepareMusic();
    EXPECT_EQ(SoundLibrary::Clip(SoundLibrary::kMusicClip), music);
}

TEST_F(SoundLibraryTest, TheMusicLoopsWithoutASeam) {
    const ClipRef music = SoundLibrary::Clip(SoundLibrary::kMusicClip);
    ASSERT_TRUE(music);
    EXPECT_GE(music->Length(), 30);
    const auto s = music->Samples();
    EXPECT_LT(PeakOf(s), kMinus3Dbfs);

    // Music goes on across the loop point (a loop that is silent there would join trivially) ...
    const size_t second = size_t(music->SampleRate());
    const auto rms = [](std::span<const float> part) {
        double sum = 0;
        for (float v : part) sum += double(v) * v;
        return std::sqrt(sum / double(part.size()));
    };
    EXPECT_GT(rms(s.last(second / 2)), 0.01);
    EXPECT_GT(rms(s.first(second / 2)), 0.01);
    // ... and its last sample steps into its first no further than one sample steps to the next in the music.
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const float ordinary = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), ordinary);
    EXPECT_LT(std::abs(s.front() - s.back()), 0.01f);
}

// The pitch class of a frequency: 0 for C, 2 for D ... 11 for B.
int PitchClass(float hz) { return int(std::lround(69 + 12 * std::log2(hz / 440.0))) % 12; }

TEST_F(SoundLibraryTest, EveryPitchIsInTheKeySoThatTheEffectsSitInTheMusic) {
    const std::set<int> major{0, 2, 4, 5, 7, 9, 11};  // C major, and its A minor
    const std::set<int> pentatonic{0, 2, 4, 7, 9};    // C D E G A: no note of it clashes with a chord of the music

    const DataDocument effects = DataDocument::LoadAsset("Sounds/Effects.json");
    std::map<std::string, SoundRecipe> recipes;
    ASSERT_TRUE(ReadData(effects.Root(), recipes));
    for (auto& [name, recipe] : recipes) {
        ASSERT_TRUE(CheckRecipe(effects.Root().Member(name), recipe));
        for (const SynthLayer& layer : recipe.layers) {
            if (!layer.note.empty()) {
                EXPECT_TRUE(pentatonic.contains(PitchClass(layer.freq))) << name << " " << layer.note;
            }
            if (!layer.to.empty()) {
                EXPECT_TRUE(pentatonic.contains(PitchClass(layer.toFreq))) << name << " " << layer.to;
            }
        }
    }

    const DataDocument music = DataDocument::LoadAsset("Sounds/Music.json");
    MusicScore score;
    ASSERT_TRUE(ReadData(music.Root(), score) && CheckScore(music.Root(), score));
    int pitched = 0;
    for (const ScoreNote& note : ScoreNotes(score)) {
        if (!note.instrument->note.empty() || note.instrument->toFreq > 0) continue;  // drums have a pitch of their own
        ++pitched;
        EXPECT_TRUE(major.contains(PitchClass(note.note.frequency)))
            << note.note.frequency << " Hz at " << note.note.start;
    }
    EXPECT_GT(pitched, 200);
}

TEST_F(SoundLibraryTest, TheTableGivesEverySoundIdAClipAndTheServicePlaysThem) {
    SoundLibrary::Install();
    const auto table = SoundsData::Load();
    ASSERT_TRUE(table);
    for (int id = 1; id < EnumCount<SoundType>(); ++id) {
        const auto type = SoundType(id);
        SCOPED_TRACE(EnumName(type));
        const auto entry = std::find_if(table->m_SoundEffectArray.begin(), table->m_SoundEffectArray.end(),
                                        [type](const SoundEffect& e) { return e.type == type; });
        ASSERT_NE(entry, table->m_SoundEffectArray.end());
        EXPECT_TRUE(entry->clip);
        EXPECT_GT(entry->volume, 0);
        EXPECT_LE(entry->volume, 1);
    }
    EXPECT_EQ(table->m_SoundEffectArray[0].clip, SoundLibrary::Clip(SoundLibrary::kMusicClip));  // one loop, shared

    Audio::Install();
    SceneManager::Register("Main", [](Scene&) {});
    SceneManager::Load("Main");
    Engine::Step(0.01);
    Node* service = Catalogue::Instantiate("SoundsController");
    ASSERT_TRUE(service);
    auto* controller = service->Get<SoundsController>();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->bg_audioSource);
    EXPECT_TRUE(controller->bg_audioSource->IsPlaying());
    EXPECT_FLOAT_EQ(controller->bg_audioSource->Volume(), SoundLibrary::kMusicVolume);
    SoundsController::PlaySound(SoundType::WinSound);
    EXPECT_EQ(Audio::PlayingCount(), 2);
}

TEST_F(SoundLibraryTest, ATableRowWithoutARecipeIsAFaultThatNamesIt) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Sounds");
    TempFolder::WriteFile(folder / "Sounds/Sounds.json", R"({"m_SoundEffectArray": [
        {"type": "ButtonClick", "clip": "ButtonClick"}, {"type": "WinSound", "clip": "Fanfare"}]})");
    Assets::SetRoots(Assets::DefaultRoot("tests"), folder.Path());
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    const auto table = SoundLibrary::LoadTable();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->m_SoundEffectArray.size(), 1u);  // the good row stays
    EXPECT_EQ(table->m_SoundEffectArray[0].type, SoundType::ButtonClick);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "Sounds/Sounds.json: m_SoundEffectArray[1].clip: no sound recipe \"Fanfare\" in Sounds/Effects.json");
}

}  // namespace
