// The pinch that zooms the board's camera and the one-finger swipe, fed real fingers as the window and playtest
// feed them.

#include <gtest/gtest.h>

#include <vector>

#include "Kit/Events/LevelEvents.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/CoreGameplay/Camera/GameplayCamera.h"
#include "Scripts/CoreGameplay/Input/PinchGesture.h"
#include "Scripts/CoreGameplay/Input/SwipeGesture.h"
#include "Scripts/CoreGameplay/Level/LevelLoader.h"
#include "Scripts/UI/Route/BasePopup.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kCameraSize = 50;

class GesturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::SetScreen(540, 960);
        Input::Install();
        Tween::Install();
        // Built as the level scene builds it: the fields are set before the components wake.
        SceneManager::Instantiate(
            [this](Node& view) {
                camera = &view.Add<Camera>();
                camera->orthographicSize = kCameraSize;
                view.Add<GameplayCamera>().gameplayCamera = camera;
                pinch = &view.Add<PinchGesture>();
                pinch->cameraToZoom = camera;
                pinch->delayToEnableSwipeGesture = 0.5f;
            },
            nullptr, "GameplayCamera");
        swipe = &SceneManager::CreateNode("Swipe").Add<SwipeGesture>();
        swipe->threshold = 10;
        Step();
        LevelLoader::startLevelEvent.Invoke();
        Run(1);
        SwipeGesture::swipeGestureEvent += {&listener, "step", [this](Vec2 step) { steps.push_back(step); }};
        SwipeGesture::stopSwipeGestureEvent += {&listener, "stop", [this] { ++stops; }};
    }
    void TearDown() override { Engine::Reset(); }

    static void Step() { Engine::Step(kFrame); }
    static void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Step();
    }
    static void Feed(InputEvent event) {
        Input::Feed(std::move(event));
        Step();
    }
    /// Two fingers `from` apart that move to `to` apart in one frame and then lift together; answers the camera's
    /// size the move started from.
    float Pinch(float from, float to) {
        Input::Feed(InputEvent::Down(270 - from / 2, 480, 0));
        Feed(InputEvent::Down(270 + from / 2, 480, 1));
        const float size = camera->orthographicSize;
        Input::Feed(InputEvent::Move(270 - to / 2, 480, 0));
        Feed(InputEvent::Move(270 + to / 2, 480, 1));
        Input::Feed(InputEvent::Up(0));
        Feed(InputEvent::Up(1));
        return size;
    }

    Camera* camera = nullptr;
    PinchGesture* pinch = nullptr;
    SwipeGesture* swipe = nullptr;
    Tracked listener;
    std::vector<Vec2> steps;
    int stops = 0;
};

// The range is 0.85 to 1.15 of the camera's size, and a level starts fully out. Spreading the fingers 100 pixels
// at 0.1 units a pixel asks for 10 units less; the slider eases there by quarters and the camera follows; a wide
// spread stops at the range's end, and the camera never leaves the range.
TEST_F(GesturesTest, APinchZoomsWithinTheRange) {
    EXPECT_FLOAT_EQ(pinch->minZoom, kCameraSize * 0.85f);
    EXPECT_FLOAT_EQ(pinch->maxZoom, kCameraSize * 1.15f);
    EXPECT_NEAR(camera->orthographicSize, pinch->maxZoom, 0.01f);

    const float aimed = Pinch(100, 200) - 10;
    EXPECT_TRUE(pinch->IsZoomByPinching()) << "the slider is still catching up";
    EXPECT_NEAR(pinch->ZoomPercent(), (pinch->maxZoom - aimed) / (pinch->maxZoom - pinch->minZoom), 1e-4f);
    Run(2);
    EXPECT_FALSE(pinch->IsZoomByPinching());
    EXPECT_NEAR(camera->orthographicSize, aimed, 0.01f);

    for (float spread : {2000.f, -2000.f}) {
        SCOPED_TRACE(spread);
        if (spread > 0)
            Pinch(20, 20 + spread);
        else
            Pinch(20 - spread, 20);
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            ASSERT_GE(camera->orthographicSize, pinch->minZoom - 1e-3f);
            ASSERT_LE(camera->orthographicSize, pinch->maxZoom + 1e-3f);
        }
        EXPECT_NEAR(camera->orthographicSize, spread > 0 ? pinch->minZoom : pinch->maxZoom, 0.01f);
    }
}

// Steps shorter than the threshold add up until they reach it; lifting after a swipe ends it once, after movements
// that never reached the threshold not at all; a second finger ends a swipe as well.
TEST_F(GesturesTest, SwipeStepsAddUpAndEndOnce) {
    Feed(InputEvent::Down(100, 500));
    for (int i = 1; i <= 4; ++i) Feed(InputEvent::Move(100 + 4.f * float(i), 500));
    ASSERT_EQ(steps.size(), 1u) << "4 + 4 + 4 pixels make one step";
    EXPECT_FLOAT_EQ(steps[0].x, 12);
    Feed(InputEvent::Up());
    Step();
    EXPECT_EQ(stops, 1);

    Feed(InputEvent::Down(100, 500));
    Feed(InputEvent::Move(104, 500));
    Feed(InputEvent::Up());
    Step();
    EXPECT_EQ(stops, 1) << "no swipe, no end";

    Feed(InputEvent::Down(100, 500));
    Feed(InputEvent::Move(130, 500));
    Feed(InputEvent::Down(300, 500, 1));
    EXPECT_EQ(stops, 2) << "a second finger ends the swipe";
}

// While a view stands over the paused level neither gesture listens; once it closes both do again.
TEST_F(GesturesTest, APopupOverTheLevelStopsBothGestures) {
    BasePopup::enableSwipingScreenEvent.Invoke(false);
    EXPECT_TRUE(pinch->IsDisabled());
    EXPECT_TRUE(swipe->IsDisabled());
    const float before = camera->orthographicSize;
    Pinch(100, 300);
    Run(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, before);
    BasePopup::enableSwipingScreenEvent.Invoke(true);
    EXPECT_FALSE(pinch->IsDisabled());
    EXPECT_FALSE(swipe->IsDisabled());
}

// Zooming holds swiping off; it comes back once the zoom has rested for the delay.
TEST_F(GesturesTest, SwipingWaitsForTheZoomToRest) {
    Run(1);
    pinch->OnZoomSliderValueChanged(0.5f);  // the player's slider
    EXPECT_TRUE(swipe->IsDisabled());
    Run(0.4);
    pinch->OnZoomSliderValueChanged(0.6f);
    Run(0.4);
    EXPECT_TRUE(swipe->IsDisabled()) << "the delay counts from the last change";
    Run(0.2);
    EXPECT_FALSE(swipe->IsDisabled());
}

}  // namespace
