#pragma once

// A menu scene with the lives and coin configuration, a data folder of its own and a fixed wall clock, for the
// tests of coins, lives and the currency bar.

#include <gtest/gtest.h>

#include "Kit/Configurations/Configs.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Data/GamePersistentVariable.h"

/// The set-up itself, for fixtures that derive from another test base.
class EconomySetup {
public:
    static constexpr double kFrame = 1.0 / 60;

    void Begin() {
        Log::SetQuiet(true);
        Assets::SetDataFolder(folder.Path());
        // A case of a table starts again from nothing: no preferences, no save file, no shared lives record.
        Preferences::DeleteAll();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        GamePersistentVariable::livesData.reset();
        Assets::SetRoots(Assets::DefaultRoot(""));
        Time::Reset(DateTime::FromCivil(2027, 3, 10, 9));
        Tween::Install();
        config.InitialLives = 5;
        Configs::GameConfigs = &config;
        Configs::plmConfig = &lives;
        SceneManager::Register("Gameplay", [](Scene&) {});
        SceneManager::Load("Gameplay");
        StepFrames(1);
    }

    /// Runs frames for `seconds` of real time.
    static void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }
    static void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Engine::Step(kFrame);
    }

    TempFolder folder;
    GameConfig config;
    PelmoraConfig lives;
};

class EconomyFixture : public ::testing::Test, public EconomySetup {
protected:
    void SetUp() override { Begin(); }
    void TearDown() override { Engine::Reset(); }
};
