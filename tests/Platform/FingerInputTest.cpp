/*
 * Feeds made-up touches through Input and FingerInput in a small physics scene and checks what
 * gets picked up, reported and dragged. A test gives a world point, Pixel turns it into a window
 * pixel, Input queues the event, and Frames steps the engine so that it takes effect. Selections
 * and finger events are written to one shared log, so the tests can compare their order across
 * both sources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Input/FingerDragBody.h"
#include "Platform/Input/FingerInput.h"
#include "Platform/Input/FingerSelectable.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"

namespace {

constexpr double kFrame = 1 / 60.0;
constexpr int kWidth = 540, kHeight = 960;

// Writes down what happens to it.
struct Pickable : FingerSelectable {
    // Has to be set before a finger can select the node, as both callbacks write through it
    // unchecked; MakePickable points it at the fixture's log.
    std::vector<std::string>* log = nullptr;
    void OnSelected(int finger) override { log->push_back(node().Name() + " selected by " + std::to_string(finger)); }
    void OnDeselected() override { log->push_back(node().Name() + " deselected"); }
};

class FingerInputTest : public ::testing::Test {
protected:
    // Builds the scene anew for each test, and TearDown resets the engine. The interface hook is
    // added between the two installs: its mark has to be on the touch by the time FingerInput
    // reports it, since a test expects "down 7 over UI" on the first frame.
    void SetUp() override {
        Device::SetScreen(kWidth, kHeight);
        Input::Install();
        // Stands in for the interface: finger 7 always comes down on a button.
        Engine::AddHook(Engine::Phase::Input, "interface", [] {
            for (const Touch& touch : Input::Touches())
                if (touch.fingerId == 7 && touch.phase == TouchPhase::Began) Input::MarkOverUI(7);
        });
        FingerInput::Install();
        Physics::Install();
        Node& view = SceneManager::CreateNode("camera");
        view.SetPosition({0, 30, 0});
        view.SetEuler({90, 0, 0});  // straight down, +z up the screen
        camera = &view.Add<Camera>();
        input = &SceneManager::CreateNode("fingers").Add<FingerInput>();
        // One handler serves all three events and tells them apart by address. The loop's pointer
        // is captured by value because the handler outlives the loop.
        for (FingerEvent* event : {&FingerInput::onFingerDown, &FingerInput::onFingerUpdate, &FingerInput::onFingerUp})
            event->Add(*input, [this, event](const Finger& f) {
                const char* kind = event == &FingerInput::onFingerDown     ? "down"
                                   : event == &FingerInput::onFingerUpdate ? "update"
                                                                           : "up";
                log.push_back(std::string(kind) + " " + std::to_string(f.id) + (f.overUI ? " over UI" : ""));
                // Overwritten by each event. On the frame a finger lands, "update" follows "down",
                // so what stays here is the update's copy.
                lastFinger = f;
            });
    }
    void TearDown() override { Engine::Reset(); }

    // The window pixel (top-left origin) over a world point.
    Vec2 Pixel(Vec3 world) const {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        // Screen points count y up from the bottom and window pixels count down from the top: with
        // a height of 960, screen y 700 becomes pixel 260.
        return {screen.x, float(kHeight) - screen.y};
    }
    void Down(Vec3 world, int finger = 0) { Input::Feed(InputEvent::Down(Pixel(world).x, Pixel(world).y, finger)); }
    void Move(Vec3 world, int finger = 0) { Input::Feed(InputEvent::Move(Pixel(world).x, Pixel(world).y, finger)); }
    static void Up(int finger = 0) { Input::Feed(InputEvent::Up(finger)); }
    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }

    Pickable& MakePickable(std::string name, Vec3 position) {
        Node& node = SceneManager::CreateNode(std::move(name));
        node.SetPosition(position);
        // Two units wide, so the box reaches one unit to each side of its centre: a block at x = 4
        // covers 3 to 5.
        node.Add<BoxCollider>().size = Vec3(2);
        auto& pickable = node.Add<Pickable>();
        pickable.log = &log;
        return pickable;
    }

    Camera* camera = nullptr;
    FingerInput* input = nullptr;
    std::vector<std::string> log;
    Finger lastFinger;
};

using Log = std::vector<std::string>;

TEST_F(FingerInputTest, AFingerPicksUpWhatIsUnderItReportsEachFrameAndLetsGoWhenItLifts) {
    MakePickable("block", {4, 1, 0});
    Down({4, 1, 0});
    Frames();
    // Selection comes before the down event, so a listener to "down" can already see what was
    // picked up. The first update follows in the same frame.
    EXPECT_EQ(log, (Log{"block selected by 0", "down 0", "update 0"}));
    EXPECT_TRUE(lastFinger.down);

    log.clear();
    Move({5, 1, 0});
    Frames();
    EXPECT_EQ(log, Log{"update 0"});
    EXPECT_NEAR(lastFinger.ScreenDelta().x, Pixel({5, 1, 0}).x - Pixel({4, 1, 0}).x, 0.01f);
    EXPECT_NEAR(lastFinger.startScreenPosition.x, Pixel({4, 1, 0}).x, 0.01f);

    log.clear();
    Up();
    Frames();
    // The reverse of landing: the block is still selected while "up" is reported and is let go
    // afterwards.
    EXPECT_EQ(log, (Log{"up 0", "block deselected"}));
    EXPECT_TRUE(lastFinger.up);
    EXPECT_TRUE(FingerSelectable::AllSelected().empty());
}

TEST_F(FingerInputTest, FingersOverTheInterfaceOrOverNothingAndSecondFingersPickNothingUp) {
    Pickable& a = MakePickable("a", {-4, 1, 0});
    MakePickable("b", {4, 1, 0});
    // This finger points straight at "a", so only the interface mark keeps it from picking the
    // block up.
    Down({-4, 1, 0}, 7);  // over a button
    Down({0, 1, 8}, 1);   // over nothing
    Frames();
    EXPECT_EQ(log, (Log{"down 7 over UI", "down 1", "update 7 over UI", "update 1"}));
    EXPECT_TRUE(FingerSelectable::AllSelected().empty());

    log.clear();
    // Fingers 7 and 1 are still down but hold nothing, so they do not stop finger 2 from taking
    // "a".
    Down({-4, 1, 0}, 2);
    Frames();
    Down({4, 1, 0}, 3);  // b stays put while a is held
    Frames();
    EXPECT_EQ(FingerSelectable::AllSelected(), std::vector<FingerSelectable*>{&a});
    EXPECT_EQ(a.SelectingFinger(), 2);

    a.SetEnabled(false);  // what can no longer be reached is let go
    EXPECT_FALSE(a.IsSelected());
}

TEST_F(FingerInputTest, SwitchedOffItReportsNothingAndLetsGoOfEverything) {
    Pickable& block = MakePickable("block", {0, 1, 0});
    Down({0, 1, 0});
    Frames();
    ASSERT_TRUE(block.IsSelected());
    log.clear();
    // The block is let go at once, with no frame in between. The rest of the gesture, a move and a
    // lift, then passes without a log line.
    input->node().SetActive(false);
    EXPECT_EQ(log, Log{"block deselected"});
    Move({2, 1, 0});
    Frames();
    Up();
    Frames();
    EXPECT_EQ(log, Log{"block deselected"});

    input->node().SetActive(true);
    Down({0, 1, 0});
    Frames();
    EXPECT_TRUE(block.IsSelected());
    // Lets go although the finger is still down.
    FingerSelectable::DeselectAll();
    EXPECT_FALSE(block.IsSelected());
}

TEST_F(FingerInputTest, ADraggedBodyKeepsTheSpotFirstTouchedUnderTheFingerAndStopsWhenLetGo) {
    Pickable& block = MakePickable("block", {0, 1, 0});
    auto& body = block.node().Add<Rigidbody>();
    body.useGravity = false;
    auto& drag = block.node().Add<FingerDragBody>();
    drag.damping = 75;
    Down({0.5f, 1, 0.5f});  // off the centre by half a unit each way
    Frames();
    EXPECT_TRUE(drag.IsDragging());
    Vec3 finger(0.5f, 1, 0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty steps add (6, 0, 3), which takes the finger from (0.5, 1, 0.5) to (6.5, 1, 3.5)
        // and the body's centre to about (6, 1, 3).
        finger += Vec3(0.2f, 0, 0.1f);
        Move(finger);
        Frames();
    }
    Frames(4);
    const Vec3 expected = finger - Vec3(0.5f, 0, 0.5f);
    // The tolerance is tight enough to prove the grip offset: a body centred under the finger
    // would be about 0.71 away.
    EXPECT_LT(glm::distance(body.Position(), expected), 0.2f) << "4 frames after the finger stopped";
    EXPECT_FLOAT_EQ(body.Position().y, 1);

    body.isKinematic = true;  // the game holds a body still by making it kinematic
    Move(finger + Vec3(3, 0, 0));
    Frames(5);
    EXPECT_LT(glm::distance(body.Position(), expected), 0.2f);

    body.isKinematic = false;
    Frames(5);
    // The finger has not moved again since the body was held still, so the drag must have kept its
    // target 3 units further on; more than 2.5 of them are covered in five frames.
    EXPECT_GT(body.Position().x, expected.x + 2.5f) << "free again, it follows the finger";
    Up();
    Frames();
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_FALSE(body.DragTarget().has_value());
    // Taken after the frame that applied the lift. The exact comparison below allows no leftover
    // speed at all.
    const Vec3 letGo = body.Position();
    Frames(10);
    EXPECT_EQ(body.Position(), letGo);
}

}  // namespace
