/*
 * Checks how the gameplay camera fits a board into the part of the screen the interface leaves
 * free, first as pure arithmetic and then in a running scene. The arithmetic test projects the
 * corners of a board's box through BoardFraming and compares their extent with the free area. The
 * scene tests drive the component through level events and direct calls, step the engine by
 * sixtieths of a second and read back the camera, background and dimming. The last test covers the
 * corner pieces, which settle on whole coordinates.
 */
#include <gtest/gtest.h>

#include "Kit/Events/BlockEvents.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Display.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"

namespace {

// Starts inside out, so the first point taken in sets both corners whatever its value.
struct Box {
    Vec2 low{1e9f}, high{-1e9f};
};

// Each bit of i picks a side on one axis, so the eight values visit the eight corners: i = 5 has
// bits 1 and 4 set and gives right, low, top. The corners are enough, since the projection of a
// box in front of the camera lies within theirs.
Box OnScreen(const BoardFraming& f, Vec3 from) {
    Box box;
    for (int i = 0; i < 8; ++i) {
        const Vec2 p = f.Project(from, {i & 1 ? f.right : f.left, i & 2 ? f.high : f.low, i & 4 ? f.top : f.bottom});
        box.low = glm::min(box.low, p), box.high = glm::max(box.high, p);
    }
    return box;
}

// A small and a large board, in a phone's portrait window and in a narrower one: the board always lies inside the
// part of the screen the interface leaves free, centred up and down, and touches its edges one way or the other.
TEST(GameplayCameraTest, FramesAnyBoardBetweenTheTimerAndTheBoosterBar) {
    struct Board {
        const char* name;
        float halfWidth, halfDepth;
    };
    const Board boards[] = {{"4 by 5", 4.85f, 5.85f}, {"10 by 14", 10.85f, 14.85f}};
    const float aspects[] = {540.f / 960.f, 450.f / 1000.f};
    for (const auto& board : boards)
        for (float aspect : aspects) {
            SCOPED_TRACE(std::string(board.name) + " at " + std::to_string(aspect));
            BoardFraming f;
            f.left = -board.halfWidth, f.right = board.halfWidth, f.bottom = -board.halfDepth, f.top = board.halfDepth;
            // The field of view grows with the board: half width 4.85 gives 4 * 0.6 + 50 = 52.4
            // degrees and 10.85 gives 56. From 12 on it is 60.
            f.fieldOfView = board.halfWidth < 12 ? (board.halfWidth - 0.85f) * 0.6f + 50 : 60;
            f.aspect = aspect;
            const Box box = OnScreen(f, f.Position());
            constexpr float kSlack = 0.002f;
            EXPECT_GE(box.low.x, f.viewLeft - kSlack);
            EXPECT_LE(box.high.x, f.viewRight + kSlack);
            EXPECT_GE(box.low.y, f.viewBottom - kSlack);
            EXPECT_LE(box.high.y, f.viewTop + kSlack);
            EXPECT_NEAR((box.low.y + box.high.y) / 2, (f.viewBottom + f.viewTop) / 2, 0.005f);
            // The board and the free area rarely share a shape, so only one direction has to be
            // tight. Without this check, a camera standing much too far away would pass the bounds
            // above.
            const bool fillsAcross = box.low.x < f.viewLeft + 0.01f && box.high.x > f.viewRight - 0.01f;
            const bool fillsUpDown = box.low.y < f.viewBottom + 0.01f && box.high.y > f.viewTop - 0.01f;
            EXPECT_TRUE(fillsAcross || fillsUpDown);
            // The camera looks along its own z axis, and the dot product with straight down is the
            // sine of the pitch: 0 when level, 1 when looking straight down.
            EXPECT_NEAR(glm::dot(f.Rotation() * Vec3(0, 0, 1), Vec3(0, -1, 0)), std::sin(glm::radians(f.pitch)), 1e-5f);
        }
}

class GameplayCameraSceneTest : public ::testing::Test {
protected:
    // Only the test that needs a real window shape opens the display, hence the check before
    // closing it.
    void TearDown() override {
        Engine::Reset();
        if (Display::IsOpen()) Display::Close();
    }

    GameplayCamera& Make() {
        Node& node = SceneManager::CreateNode("Camera");
        auto& camera = node.Add<Camera>();
        // Set before GameplayCamera is added, so the component finds the size in place when it
        // wakes.
        camera.orthographicSize = 5;
        auto& gameplay = node.Add<GameplayCamera>();
        return gameplay;
    }
};

// The field of view from the level loader is taken at once, and the camera stands where the real projection puts
// the board inside the free part of the screen, in the window's own shape.
TEST_F(GameplayCameraSceneTest, TakesTheLevelsFieldOfViewAndFramesTheBoardInTheWindow) {
    std::string error;
    ASSERT_TRUE(Display::Open({.width = 450, .height = 1000, .headless = true}, error)) << error;
    auto& gameplay = Make();
    Camera& camera = *gameplay.node().Get<Camera>();
    LevelLoader::setLevelCameraOrthographicSize.Invoke(56.9f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 56.9f);
    LevelLoader::updateBoundEvent.Invoke(5, -5, 6, -6);
    const float m = gameplay.boardMargin;
    for (int i = 0; i < 8; ++i) {
        // The corners lie boardMargin outside the bounds sent above, because the camera frames the
        // board with that margin and up to boardHeight.
        const Vec3 corner(i & 1 ? 5 + m : -5 - m, i & 2 ? gameplay.boardHeight : 0, i & 4 ? 6 + m : -6 - m);
        const Vec3 v = camera.WorldToViewportPoint(corner);
        EXPECT_GE(v.x, gameplay.framing.viewLeft - 0.003f);
        EXPECT_LE(v.x, gameplay.framing.viewRight + 0.003f);
        EXPECT_GE(v.y, gameplay.framing.viewBottom - 0.003f);
        EXPECT_LE(v.y, gameplay.framing.viewTop + 0.003f);
    }
    // A wider window keeps the board in the interface's portrait column.
    Display::Resize(1000, 1000);
    // The new window shape is taken up during a frame, not by the resize call. In a square window
    // the 9:16 column runs from 0.21875 to 0.78125 of the width.
    Engine::Step(1 / 60.0);
    for (float x : {-5 - m, 5 + m}) {
        const Vec3 v = camera.WorldToViewportPoint({x, 0, -6 - m});
        EXPECT_GT(v.x, 0.5f - 0.5f * 9 / 16.f);
        EXPECT_LT(v.x, 0.5f + 0.5f * 9 / 16.f);
    }
}

TEST_F(GameplayCameraSceneTest, ZoomClosesAThirdOfTheGapEachFrame) {
    Node& background = SceneManager::CreateNode("Background");
    background.SetLocalScale(Vec3(2, 3, 1));
    // Built as a template, so that the background is set before the camera wakes and takes its scale.
    Node& fresh = SceneManager::Instantiate([&](Node& root) {
        auto& c = root.Add<Camera>();
        c.orthographicSize = 5;
        root.Add<GameplayCamera>().background = &background;
    });
    auto& zooming = *fresh.Get<GameplayCamera>();
    zooming.Zoom(10);
    // The target is the starting scale times new size over old, 10 / 5 = 2, and is known before
    // any frame runs. The first frame then covers 0.333 of the way: the size goes from 5 to 6.665
    // and the background's x from 2 to 2.666.
    EXPECT_EQ(zooming.TargetBackgroundScale(), Vec3(4, 6, 2));
    Engine::Step(1 / 60.0);
    EXPECT_NEAR(fresh.Get<Camera>()->orthographicSize, 5 + 5 * 0.333f, 1e-4f);
    EXPECT_NEAR(background.LocalScale().x, 2 + 2 * 0.333f, 1e-4f);
}

TEST_F(GameplayCameraSceneTest, DimFadesInWhileTheMagnetIsAimedAndOutOnReset) {
    Tween::Install();
    Node& dim = SceneManager::CreateNode("Dim");
    auto& group = dim.Add<CanvasGroup>();
    group.alpha = 0;
    auto& gameplay = Make();
    gameplay.dimBackground = &dim;
    gameplay.DimBG();
    // After 22 frames, about 0.37 seconds, the fade must be under way but unfinished; the loose
    // bounds leave its easing open. By 52 frames it has ended, and the fade out gets 46 frames of
    // its own.
    for (int i = 0; i < 22; ++i) Engine::Step(1 / 60.0);
    EXPECT_GT(group.alpha, 0.3f);
    EXPECT_LT(group.alpha, 1);
    for (int i = 0; i < 30; ++i) Engine::Step(1 / 60.0);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EventManager::DoFireResetDimBackgroundMagnetEvent();
    for (int i = 0; i < 46; ++i) Engine::Step(1 / 60.0);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST_F(GameplayCameraSceneTest, AdjustCornersSquaresUpHalfASecondAfterTheStart) {
    Tween::Install();
    Node& node = SceneManager::CreateNode("Corner");
    node.SetPosition({2.5f, 0.7f, -1.5f});
    node.SetEuler({0, 89.6f, 0});
    node.Add<AdjustCorners>();
    // Twenty frames are a third of a second, before the snap; twenty more pass the half second.
    for (int i = 0; i < 20; ++i) Engine::Step(1 / 60.0);
    EXPECT_EQ(node.Position(), Vec3(2.5f, 0.7f, -1.5f));
    for (int i = 0; i < 20; ++i) Engine::Step(1 / 60.0);
    // Halves round to the even number, so 2.5 becomes 2 and -1.5 becomes -2. The height keeps its
    // fraction, and the 89.6 degree turn settles on 90.
    EXPECT_EQ(node.Position(), Vec3(2, 0.7f, -2));
    EXPECT_NEAR(node.Euler().y, 90, 1e-3f);
}

}  // namespace
