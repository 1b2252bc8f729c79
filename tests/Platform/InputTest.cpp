/*
 * Checks how queued input events turn into touches, phases and mouse state, one engine frame at a
 * time. Feed only queues; Frame steps the engine, which applies the queue, and the tests then read
 * Input's state for that frame. The last test starts one stage earlier, with SDL events that
 * FromSdl converts before they are fed. Window pixels count y from the top and touch positions
 * from the bottom, so many expected values are flipped by the screen height.
 */
#include <SDL2/SDL.h>  // the tests target has no SDL include path of its own
#include <gtest/gtest.h>

#include "Platform/Input/Input.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Services/Device.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::SetScreen(kWidth, kHeight);
        Input::Install();
    }
    void TearDown() override { Engine::Reset(); }

    static void Frame(double seconds = 1 / 60.0) { Engine::Step(seconds); }
    static void Feed(std::initializer_list<InputEvent> events) {
        for (const auto& e : events) Input::Feed(e);
    }
    // The kinds of the events applied in the latest frame, in order; events still waiting in the
    // queue are not among them.
    static std::vector<InputEvent::Kind> Kinds() {
        std::vector<InputEvent::Kind> kinds;
        for (const auto& e : Input::Events()) kinds.push_back(e.kind);
        return kinds;
    }
};

using Kind = InputEvent::Kind;

TEST_F(InputTest, AFingerBeginsMovesRestsAndEndsWithDeltasAndDrivesTheMouse) {
    Feed({InputEvent::Down(100, 900)});
    EXPECT_EQ(Input::TouchCount(), 0);  // nothing happens until the frame applies it
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch& began = Input::GetTouch(0);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    // The flip gives 960 - 900 = 60, which the mouse position below repeats.
    EXPECT_EQ(began.position, Vec2(100, kHeight - 900));
    EXPECT_EQ(began.windowPosition, Vec2(100, 900));
    EXPECT_EQ(began.deltaPosition, Vec2(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 60));

    // The window y falls from 900 to 880, so the screen y rises from 60 to 80; the delta spans
    // both moves, not just the last.
    Feed({InputEvent::Move(105, 890), InputEvent::Move(110, 880)});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 20));  // both moves of the frame, y up
    EXPECT_EQ(Input::MousePosition(), Vec2(110, 80));
    EXPECT_TRUE(Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0));

    // A frame without events turns a held finger Stationary and clears its delta.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0));

    Feed({InputEvent::Up()});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(110, 80));  // a lift without a point lifts where the finger was
    EXPECT_TRUE(Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0));
    EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Up});
    EXPECT_EQ(Input::Events()[0].position, Vec2(110, 80));

    // An ended touch stays listed for the one frame that reports it and is gone in the next.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenBeginningAndThenEnding) {
    // The lift belongs to a touch that began in this same frame, so it is held back to the next
    // one; otherwise a game that looks once a frame would never see the finger down.
    Feed({InputEvent::Down(10, 10), InputEvent::Move(20, 10), InputEvent::Up(), InputEvent::Down(30, 30, 1)});
    Frame();
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Down, Kind::Move}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // A touch can have a delta in its very first frame: it landed at x = 10 and moved on to 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, 0));
    EXPECT_EQ(Input::TouchCount(), 1);  // finger 1 waits behind the lift, keeping the order

    Frame();
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Up, Kind::Down}));
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputTest, FingersAreToldApartAndOnlyFingerZeroIsTheMouse) {
    Feed({InputEvent::Down(300, 300, 1), InputEvent::Down(100, 100, 0)});
    Frame();
    Input::MarkOverUI(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    // The index into the touches is not the finger id: finger 1 came down first and sits at index
    // 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);  // in the order they came down
    EXPECT_TRUE(Input::IsOverUI(1));
    EXPECT_FALSE(Input::IsOverUI(0));
    EXPECT_TRUE(Input::IsAnyOverUI());

    Feed({InputEvent::Move(310, 300, 1), InputEvent::Up(0)});
    Frame();
    EXPECT_EQ(Input::FindTouch(1)->deltaPosition, Vec2(10, 0));
    EXPECT_TRUE(Input::FindTouch(1)->overUI);  // kept for the life of the touch
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The mouse stays where finger 0 lifted, at (100, 860) on the screen, although finger 1 moved
    // in the same frame.
    EXPECT_EQ(Input::MousePosition(), Input::ToScreen({100, 100}));

    Feed({InputEvent::Cancel(1)});
    Frame();
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Canceled);
    Feed({InputEvent::Down(300, 300, 1)});
    Frame();
    EXPECT_FALSE(Input::IsOverUI(1));  // a new touch starts clear
    // Finger 1 is down, but it does not press the mouse button.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, QuickTapsInOnePlaceCountUp) {
    // Takes one frame for the press, one for the lift and one to clear the ended touch, so that
    // the next tap is at index 0 again. A whole tap lasts 3/60 = 0.05 s.
    auto tap = [](float x, float y) {
        Feed({InputEvent::Down(x, y)});
        Frame();
        const int count = Input::GetTouch(0).tapCount;
        Feed({InputEvent::Up()});
        Frame();
        Frame();
        return count;
    };
    EXPECT_EQ(tap(200, 200), 1);
    EXPECT_EQ(tap(205, 198), 2);
    EXPECT_EQ(tap(205, 198), 3);
    // 195 pixels from the tap before, so the count starts over, while the 5 pixels across and 2 up
    // of the second tap still counted as the same place.
    EXPECT_EQ(tap(400, 200), 1);  // too far
    // The next tap lands on the same spot as the last, so only the second that passes here can
    // bring its count back to 1.
    Frame(1.0);
    EXPECT_EQ(tap(400, 200), 1);  // too late
}

TEST_F(InputTest, WindowEventsBecomeTheSameTouches) {
    SDL_Event press{};
    press.button = {.type = SDL_MOUSEBUTTONDOWN, .which = 0, .button = SDL_BUTTON_LEFT, .x = 120, .y = 340};
    // FromSdl remembers which finger ids are in use, so the order of these calls matters: this
    // press takes 0 before the real finger arrives.
    const auto down = Input::FromSdl(press);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, Kind::Down);
    EXPECT_EQ(down->fingerId, 0);
    EXPECT_EQ(down->pixel, Vec2(120, 340));

    SDL_Event synthetic = press;  // what SDL makes of a real finger for mouse-only programs
    // SDL sends this copy alongside the finger's own event; taking both would count one finger
    // twice.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(Input::FromSdl(synthetic));

    SDL_Event finger{};
    finger.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 77, .x = 0.5f, .y = 0.25f};
    const auto touch = Input::FromSdl(finger);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->fingerId, 1);  // 0 is held by the mouse button
    // SDL gives finger positions as fractions of the window: 0.5 of 540 is 270 and 0.25 of 960 is
    // 240.
    EXPECT_EQ(touch->pixel, Vec2(kWidth / 2, kHeight / 4));
    finger.tfinger.type = SDL_FINGERUP;
    // Converting the lift also forgets the finger, which is why the same event gives nothing the
    // second time.
    EXPECT_EQ(Input::FromSdl(finger)->kind, Kind::Up);
    EXPECT_FALSE(Input::FromSdl(finger));  // that finger is gone

    // Converting alone creates no touch; the event still has to be fed and a frame run. The y
    // comes out as 960 - 340 = 620.
    Input::Feed(*down);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(120, kHeight - 340));
}

}  // namespace
