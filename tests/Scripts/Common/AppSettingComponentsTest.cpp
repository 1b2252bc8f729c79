/*
 * Puts small settings components on nodes of a live scene and checks the effect each has on global
 * state, events, other nodes or a renderer. The fixture loads an empty scene, and tests step the
 * engine by hand wherever an effect needs time. Components that depend on their fields from the
 * start are built through Instantiate, whose callback fills the fields in first. Frame rate, time
 * scale, memory size and event handlers are global, so a test sets the ones it relies on itself.
 */
#include <gtest/gtest.h>

#include "Kit/Events/AppEvents.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Common/CharacterMaterialPropertyBlock.h"
#include "Scripts/Common/FPSTargetManager.h"
#include "Scripts/Common/GameGraphicSetting.h"
#include "Scripts/Common/GameSettingManager.h"
#include "Scripts/Common/SingletonManager.h"
#include "Scripts/Common/WorldGridManager.h"
#include "Scripts/Data/GameSetting.h"

namespace {

constexpr double kFrame = 1 / 60.0;

// Registers two empty scenes, so that a test can switch from one to the other and see what
// survives.
class AppSettingComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tween::Install();
        SceneManager::Register("Main", [](Scene&) {});
        SceneManager::Register("Next", [](Scene&) {});
        SceneManager::Load("Main");
        Engine::Step(kFrame);
    }
    void TearDown() override { Engine::Reset(); }
    // Time moves only through these steps, so a delay can be pinned to a number of frames.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }
};

TEST_F(AppSettingComponentsTest, TheFrameRateTargetIsSixty) {
    // Starts from another rate, so that the 60 must come from the component.
    Time::SetTargetFrameRate(30);
    SceneManager::CreateNode("fps").Add<FPSTargetManager>();
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(AppSettingComponentsTest, TheSettingsRelayAppliesTheSavedSwitchesAndPassesViewsOn) {
    std::vector<std::string> heard;
    EventManager::OnEnableBackgroundMusic += {"test", [&](bool on) { heard.push_back(on ? "music on" : "music off"); }};
    EventManager::OnEnableGameSound += {"test", [&](bool on) { heard.push_back(on ? "sound on" : "sound off"); }};

    GameSetting settings;
    // Only the music is switched off; the sound keeps the value a new GameSetting has, which the
    // test expects to be on.
    settings.SetIsTurnOnBackgroundMusic(false);
    Node& node = SceneManager::CreateNode("settings");
    node.Add<GameSettingManager>().gameSetting = &settings;
    Time::SetScale(0);  // a paused game hears it too: the delay runs in real time
    // Five frames are about 0.083 s and seven about 0.117 s, so the saved switches must go out
    // between the two, music before sound.
    Frames(5);
    EXPECT_TRUE(heard.empty());
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"music off", "sound on"}));

    heard.clear();
    SceneManager::Load("Next");
    Frames(2);
    // Fired events reach the listeners through the relay. Hearing them after the scene change
    // shows that its node outlived the first scene.
    EventManager::DoFireOnEnableBackgroundMusicEvent(true);
    EventManager::DoFireOnEnableGameSoundEvent(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"music on", "sound off"}));

    heard.clear();
    Destroy(node);
    // Lets the destruction finish before the next event, which then finds no relay to pass it on.
    Frames(1);
    EventManager::DoFireOnEnableGameSoundEvent(true);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AppSettingComponentsTest, TheFirstSingletonManagerStaysAndASecondRemovesItself) {
    Node& first = SceneManager::CreateNode("first");
    first.Add<SingletonManager>();
    Node& second = SceneManager::CreateNode("second");
    second.Add<SingletonManager>();
    // The newcomer is switched off at once, although its node is removed only by the next frame.
    EXPECT_FALSE(second.ActiveSelf());
    // The handles are taken while both nodes exist; after the frame the reference to the second
    // must not be used any more.
    Handle<Node> kept(first), removed(second);
    Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(removed);
    EXPECT_EQ(SingletonManager::Instance.Get(), first.Get<SingletonManager>());
}

TEST_F(AppSettingComponentsTest, TheGridDrawsFourFansOfLinesFromTheOrigin) {
    // No frame is stepped here, so the size and prefab have to be in place before the component
    // draws its lines.
    SceneManager::Instantiate([&](Node& root) {
        auto& grid = root.Add<WorldGridManager>();
        grid.maxRow = 3;
        grid.tileSize = 2;
        // The odd starting position shows which axis a line overwrites: the first two fans replace
        // x and keep z at 9, the last two replace z and keep x at 7.
        grid.gridLinePrefab = [](Node& line) { line.SetPosition({7, 0.1f, 9}); };
    });

    std::vector<Vec3> positions;
    std::vector<bool> turned;
    for (const auto& line : SceneManager::Active()->Roots()) {
        const Node& root = *line;
        // The grid's own node is a root as well and has to be skipped.
        if (root.Name() != "Grid Line") continue;
        positions.push_back(root.Position());
        turned.push_back(glm::length(root.Euler() - Vec3(90, 90, 0)) < 1e-3f);
    }
    // Each fan has maxRow lines, tileSize apart: 0, 2, 4 and then 0, -2, -4. Both fans of an axis
    // start at 0, so that line appears twice. The order is that of creation.
    const std::vector<Vec3> expected = {{0, 0.1f, 9},  {2, 0.1f, 9},  {4, 0.1f, 9},  {0, 0.1f, 9},
                                        {-2, 0.1f, 9}, {-4, 0.1f, 9}, {7, 0.1f, 0},  {7, 0.1f, 2},
                                        {7, 0.1f, 4},  {7, 0.1f, 0},  {7, 0.1f, -2}, {7, 0.1f, -4}};
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(turned,
              (std::vector<bool>{false, false, false, false, false, false, true, true, true, true, true, true}));
}

TEST_F(AppSettingComponentsTest, PostProcessingIsOffOnlyBelowSixGigabytes) {
    // 5999 and 6000 sit on either side of the limit, which itself still counts as enough memory.
    for (const auto& [megabytes, edges] :
         std::vector<std::pair<int, bool>>{{5999, false}, {6000, true}, {8000, true}}) {
        Device::SetSystemMemoryMB(megabytes);
        auto& camera = SceneManager::CreateNode("camera").Add<Camera>();
        // Switched on beforehand, so an off state can only be the component's doing.
        camera.edgePass = true;
        SceneManager::Instantiate([&](Node& root) { root.Add<GameGraphicSetting>().postProcessingVolumn = &camera; });
        EXPECT_EQ(camera.edgePass, edges) << megabytes;
    }
}

TEST_F(AppSettingComponentsTest, TheColourSetterTintsItsRendererAloneThroughABlock) {
    auto shared = Material::Create("Lit", Vec4(1));
    MeshRenderer* renderer = nullptr;
    CharacterMaterialPropertyBlock* tint = nullptr;
    SceneManager::Instantiate([&](Node& root) {
        renderer = &root.Add<MeshRenderer>(shared);
        tint = &root.Add<CharacterMaterialPropertyBlock>();
        tint->colorReference = "_Color";
    });
    // Reads the block anew on every call, because a copy fetched earlier would not show a later
    // tint.
    auto blockColor = [&] {
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetColor("_Color");
    };
    EXPECT_EQ(blockColor(), Vec4(0, 1, 0, 1));  // green from the start
    tint->SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(blockColor(), Vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(shared->GetColor("_Color"), Vec4(1));  // everyone else keeps the material's colour
}

}  // namespace
