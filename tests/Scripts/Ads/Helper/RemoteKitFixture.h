#pragma once

// A run of the kit's remote-configuration reader against the service stand-in: the values the service serves, its
// behaviour, and what was logged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Core/Assets.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/StandIns.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/TempFolder.h"
#include "Scripts/Ads/Helper/RemoteConfigController.h"

class RemoteKitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::SetSink([this](Log::Level level, std::string_view line) {
            (level == Log::Level::Error ? errors : infos).emplace_back(line);
        });
        std::filesystem::create_directories(overrides.Path() / "Services");
        Assets::SetRoots(Assets::DefaultRoot("/proc/self/exe"), overrides.Path());
        Assets::SetDataFolder(data.Path());
        Preferences::Load();
        SceneManager::Register("Test", [](Scene&) {});
        SceneManager::Load("Test");
        Engine::Step(kFrame);
    }
    void TearDown() override { Engine::Reset(); }

    /// What the service hands out on its next fetch, as its flat object of key and value.
    void Serve(const nlohmann::json& values) {
        std::ofstream(overrides.Path() / "Services/remote_config.json") << values.dump();
    }
    /// The stand-in's behaviour ("remoteConfig" section).
    void Behave(const nlohmann::json& remoteConfig) {
        std::ofstream(overrides.Path() / "Services/stand_ins.json") << nlohmann::json{{"remoteConfig", remoteConfig}};
        StandIns::Reload();
    }
    /// Fetches and activates through the kit's reader, so that every served key becomes known.
    void FetchAndActivate() {
        RemoteConfigController::FetchAndActivateAsync(FetchTaskEnd::Completed, RemoteConfigService::Info());
        Play(1);
    }
    static void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }
    bool Logged(const std::vector<std::string>& lines, std::string_view text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    static constexpr double kFrame = 1 / 60.0;
    TempFolder overrides, data;
    std::vector<std::string> errors, infos;
};
