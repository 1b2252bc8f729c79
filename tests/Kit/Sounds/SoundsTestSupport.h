#pragma once

// A scene with a sound service over a small table of plain clips, for the sound tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kit/Sounds/SoundsController.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Haptics.h"
#include "Platform/Tween/Tween.h"

namespace sounds_test {

inline constexpr double kFrame = 1.0 / 100;

/// A clip of `seconds` at one level: loud enough to hear in a mix, long enough to time.
inline ClipRef Tone(std::string name, double seconds) {
    return AudioClip::FromSamples(std::move(name), std::vector<float>(size_t(seconds * Audio::kOutputRate), 0.25f), 1,
                                  Audio::kOutputRate);
}

class SoundsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetRoots(Assets::DefaultRoot("tests"));  // the shared settings record's file
        Audio::Install();
        Tween::Install();
        SceneManager::Register("Main", [](Scene&) {});
        SceneManager::Load("Main");
        Engine::Step(kFrame);
    }
    void TearDown() override { Engine::Reset(); }

    /// Makes `effects` the "Sounds" table and builds a controller over it, with a background music source.
    SoundsController& MakeController(std::vector<SoundEffect> effects, std::vector<MultiSoundEffect> multi = {}) {
        SoundsData::Provide([effects, multi] { return std::make_shared<SoundsData>(SoundsData{effects, multi}); });
        SoundsController* made = nullptr;
        SceneManager::Instantiate(
            [&](Node& root) {
                AudioSource& music = root.AddChild("BackgroundMusic").Add<AudioSource>();
                music.clip = Tone("music", 4);
                music.loop = true;
                made = &root.Add<SoundsController>();
                made->bg_audioSource = &music;
            },
            nullptr, "SoundsController");
        return *made;
    }

    /// Runs whole frames for `seconds` of real time (the game's clock follows the time scale).
    static void Run(double seconds) {
        for (int frame = 0; frame < int(seconds / kFrame + 0.5); ++frame) Engine::Step(kFrame);
    }

    /// The controller's one-shot sources, in the order they were made.
    static std::vector<AudioSource*> OneShots(const SoundsController& controller) {
        std::vector<AudioSource*> sources;
        for (const auto& child : controller.node().Children())
            if (child->Name() == "OneShotAudio") sources.push_back(child->Get<AudioSource>());
        return sources;
    }

    static int PlayingOneShots(const SoundsController& controller) {
        int playing = 0;
        for (AudioSource* source : OneShots(controller)) playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }

    ClipRef click = Tone("click", 0.2);
    ClipRef drop = Tone("drop", 0.3);
};

}  // namespace sounds_test
