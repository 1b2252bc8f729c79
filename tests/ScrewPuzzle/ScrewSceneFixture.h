/*
 * Runs the real scene without a window loop: a test hands over level texts, which are written to a
 * temporary folder before the engine's services are installed and the scene is loaded. Start must
 * come first, since it finds the scene objects that the other helpers use. Time moves only when a
 * helper steps the engine, in fixed frames of 1/60 s, so a tap shows its later effects only after
 * Frames or Seconds. TearDown resets the engine after each test.
 */
#pragma once

// The screw puzzle's real scene, playing small levels written by the test: the fixture writes them where the shipped
// levels would be, loads the scene and steps it, and finds what a test needs in it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "App/ScrewPuzzleScene.h"
#include "Content/ScrewPuzzle/ScrewLevelFile.h"
#include "Platform/Core/Assets.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Platform/TempFolder.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/UI.h"
#include "ScrewPuzzle/Boxes/ScrewBox.h"
#include "ScrewPuzzle/Boxes/ScrewBoxManager.h"
#include "ScrewPuzzle/Boxes/ScrewBoxSlot.h"
#include "ScrewPuzzle/Boxes/ScrewBoxesObserver.h"
#include "ScrewPuzzle/Data/ScrewsDataManager.h"
#include "ScrewPuzzle/ScrewManager.h"
#include "ScrewPuzzle/ScrewPuzzleController.h"
#include "ScrewPuzzle/Screws/BaseScrew.h"
#include "Scripts/Data/IntVariable.h"
#include "Scripts/Data/SharedAssets.h"

namespace screw_test {

constexpr double kFrame = 1 / 60.0;
using Faction = GameEnum::GameFaction;

// Searches the loaded scenes root by root and returns the first match, or null when there is none.
// The scene owns the result.
template <class T>
T* Find() {
    for (int i = 0; i < SceneManager::Count(); ++i)
        for (const auto& root : SceneManager::At(i).Roots())
            if (T* found = root->GetInChildren<T>(true)) return found;
    return nullptr;
}

class ScrewSceneTest : public ::testing::Test {
protected:
    /// Writes the levels (001, 002 ...) and starts the scene on `level`.
    void Start(const std::vector<std::string>& levels, int level = 1) {
        std::filesystem::create_directories(Assets() / "ScrewLevels");
        std::filesystem::create_directories(Data());
        // Files count from 1 while the vector counts from 0. The unnamed stream closes at the end
        // of its statement, so each level is fully on disk before the scene loads.
        for (size_t i = 0; i < levels.size(); ++i) {
            std::ofstream(Assets() / ScrewLevelFilePath(int(i) + 1)) << levels[i];
        }
        Assets::SetRoots(Assets::DefaultRoot(""), Assets());
        Assets::SetDataFolder(Data());
        // Set and saved ahead of the load, so that the scene opens on this level.
        SharedAssets::ScrewCurrentLevel().SetValue(level);
        SharedAssets::ScrewCurrentLevel().Save();
        Device::SetScreen(540, 960);
        UI::SetScreenSize(540, 960);
        Input::Install();
        UI::Install();
        Physics::Install();
        Tween::Install();
        RegisterScrewPuzzleScene();
        SceneManager::Load(std::string(kScrewPuzzleScene));
        Seconds(0.1);
        controller = Find<ScrewPuzzleController>();
        manager = Find<ScrewManager>();
        boxes = Find<ScrewBoxManager>();
        progress = Find<ScrewsDataManager>();
        // A fatal failure in a helper leaves only that helper: the test body goes on after Start
        // returns.
        ASSERT_TRUE(controller && manager && boxes && progress);
        UntilPlaying();
    }
    void TearDown() override { Engine::Reset(); }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }
    static void Seconds(double seconds) {
        // The small margin absorbs rounding in the summed time, so 0.1 s is 6 frames and not
        // sometimes 7.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
    }
    // The state is checked before each step, so a level already in play costs no frame. The limit
    // of 10 s keeps a stuck start from hanging the test.
    void UntilPlaying(double limit = 10) {
        for (double t = 0; t < limit && controller->CurrentState() != ScrewPuzzleController::State::Playing;
             t += kFrame)
            Engine::Step(kFrame);
        ASSERT_EQ(controller->CurrentState(), ScrewPuzzleController::State::Playing);
    }

    BaseScrew* Screw(int id) const {
        for (const auto& screw : manager->Screws())
            if (screw && screw->screwId == id) return screw.Get();
        return nullptr;
    }
    /// A tap on the screw, as the finger input hands it on.
    void Tap(int id) {
        // Calls Select directly, with no hit test, so a covered or locked screw can be tapped too.
        // No frame is stepped, and several taps can fall in the same one.
        BaseScrew* screw = Screw(id);
        ASSERT_NE(screw, nullptr) << "no screw " << id;
        screw->Select();
    }
    int FilledPorts() const { return boxes->GetNumScrewsInScrewPorts(); }
    std::vector<std::string> BoxColours() const {
        std::vector<std::string> colours;
        // One entry for each place in row order. The lock is tested before the colour, so a locked
        // box never shows its faction.
        for (const auto& box : boxes->ScrewBoxs())
            colours.push_back(!box ? "-" : box->isLocked ? "locked" : std::string(EnumName(box->Faction())));
        return colours;
    }

    std::filesystem::path Assets() const { return folder / "assets"; }
    std::filesystem::path Data() const { return folder / "data"; }

    TempFolder folder;
    // Borrowed from the scene: null before Start and stale after Engine::Reset, until Start runs
    // again.
    ScrewPuzzleController* controller = nullptr;
    ScrewManager* manager = nullptr;
    ScrewBoxManager* boxes = nullptr;
    ScrewsDataManager* progress = nullptr;
};

}  // namespace screw_test
