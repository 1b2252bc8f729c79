#pragma once

#include <gtest/gtest.h>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"

/// A loaded scene to put tool components in, stepped a frame at a time.
class DevToolsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1 / 60.0;

    void SetUp() override {
        Log::SetQuiet(true);
        SceneManager::Register("Main", [](Scene&) {});
        SceneManager::Load("Main");
        Engine::Step(kFrame);
    }
    void TearDown() override { Engine::Reset(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }
    /// Frames until `seconds` of game time have passed.
    static void Run(double seconds) { Frames(int(seconds / kFrame + 0.5)); }
};
