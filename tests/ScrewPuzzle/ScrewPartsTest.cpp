// The model's parts and the finger on them: a part falls free only when its last screw is out, is thrown away from
// the model's centre and dissolves once in the zone below; the hammer sends a part's screws to the boxes or out of
// the board; screws thrown out come back into a box; and a tap, a swipe and a hold mean what they should.

#include "Kit/Events/AppEvents.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Camera.h"
#include "ScrewPuzzle/Parts/BasicObjectPart.h"
#include "ScrewPuzzle/Parts/ObjectPartMaterialPropertyBlock.h"
#include "ScrewPuzzle/Parts/RotateObject.h"
#include "ScrewPuzzle/Parts/ScrewSelectionInput.h"
#include "ScrewSceneFixture.h"
#include "Scripts/CoreGameplay/Booster/BoosterUI.h"
#include "Scripts/CoreGameplay/Input/SwipeGesture.h"

namespace screw_test {
namespace {

// A plate held by three screws on the model's right, and a board of three red and three blue screws behind it. A
// pane far in front of the plate makes green the harder colour, so that the first boxes are red and blue.
const char* kPlate = R"({
  "autoRotate": false,
  "parts": [
    {"name": "Board", "shape": "box", "size": [7, 5, 0.6], "position": [0, 0, 0], "colour": "#F2C56B",
     "screws": [
       {"id": 1, "colour": "Red", "at": [-3, 1.8, -0.3]}, {"id": 2, "colour": "Red", "at": [-1.5, 1.8, -0.3]},
       {"id": 3, "colour": "Red", "at": [0, 1.8, -0.3]}, {"id": 4, "colour": "Blue", "at": [-3, -1.8, -0.3]},
       {"id": 5, "colour": "Blue", "at": [-1.5, -1.8, -0.3]}, {"id": 6, "colour": "Blue", "at": [0, -1.8, -0.3]}
     ]},
    {"name": "Plate", "shape": "box", "size": [2.4, 3.6, 0.3], "position": [2.2, 0, -0.5], "colour": "#7FC8F8",
     "screws": [
       {"id": 7, "colour": "Green", "at": [2.2, 1.2, -0.65]}, {"id": 8, "colour": "Green", "at": [2.2, 0, -0.65]},
       {"id": 9, "colour": "Green", "at": [2.2, -1.2, -0.65]}
     ]},
    {"name": "Pane", "shape": "box", "size": [0.8, 3.6, 0.2], "position": [2.2, 0, -5], "colour": "#FFFFFF"}
  ]
})";

class ScrewPartsTest : public ScrewSceneTest {
protected:
    BasicObjectPart* Part(const char* name) const {
        for (auto* part : controller->levelHolder->GetAllInChildren<BasicObjectPart>(true))
            if (part->node().Name() == name) return part;
        for (auto* part : SceneManager::ByName("ScrewPuzzle")->Roots().front()->GetAllInChildren<BasicObjectPart>(true))
            if (part->node().Name() == name) return part;
        return nullptr;
    }
    static Vec2 PixelOf(Vec3 world) {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, 960 - screen.y};
    }
    static void Press(Vec2 at) {
        Input::Feed(InputEvent::Down(at.x, at.y));
        Frames(1);
    }
    static void Release() {
        Input::Feed(InputEvent::Up());
        Frames(1);
    }
};

TEST_F(ScrewPartsTest, APartFallsOnlyOnceItsLastScrewIsOutThrownAwayFromTheCentreAndDissolvesOnce) {
    Start({kPlate});
    Handle<BasicObjectPart> plate = Part("Plate");
    ASSERT_TRUE(plate);
    const Vec3 start = plate->node().Position();
    for (int id : {7, 8}) Tap(id);
    Seconds(2);
    EXPECT_EQ(plate->TotalJoint(), 1);
    EXPECT_TRUE(plate->partRigidbody->isKinematic) << "one joint left: it holds still";
    EXPECT_EQ(plate->node().Position(), start);
    Tap(9);
    Seconds(0.4);
    EXPECT_FALSE(plate->IsFree()) << "a joint lets go half a second after its screw";
    Seconds(0.5);
    EXPECT_TRUE(plate->IsFree());
    EXPECT_FALSE(plate->partRigidbody->isKinematic);
    // To the right of the centre, level with it and in front: +x, and -y and -z since a component of exactly 0
    // or below pushes the negative way.
    const Vec3 velocity = plate->partRigidbody->velocity;
    EXPECT_GT(velocity.x, 0);
    EXPECT_LT(velocity.z, 0);
    auto* look = plate->Get<ObjectPartMaterialPropertyBlock>();
    Seconds(6);
    EXPECT_TRUE(look->IsDissolving());
    EXPECT_FALSE(plate->node().ActiveSelf()) << "dissolved away in the zone below";
}

TEST_F(ScrewPartsTest, TheHammerSendsAPartsScrewsToTheirBoxesOrOutsideAndOutsideScrewsComeBackWhenABoxHasRoom) {
    Start({kPlate});
    // Green has no box: the hammer on the plate throws its three screws out of the board.
    BoosterUI::enableBreakObjectModeEvent.Invoke();
    auto* input = Find<ScrewSelectionInput>();
    EXPECT_EQ(input->InputMode(), GameEnum::InputMode::BreakObject);
    Press(PixelOf(Part("Plate")->node().Position() + Vec3(0.9f, 0.6f, -0.2f)));
    Release();
    EXPECT_EQ(input->InputMode(), GameEnum::InputMode::Disabled);
    Seconds(2);
    EXPECT_EQ(input->InputMode(), GameEnum::InputMode::Select);
    for (int id : {7, 8, 9}) {
        EXPECT_TRUE(Screw(id)->IsOutsideWithNoScrewBox()) << id;
        EXPECT_FALSE(Screw(id)->IsDone()) << id;
    }
    // Something stands where they wait; they still come back into the box that opens for them, each once.
    Node& wall = SceneManager::CreateNode("Wall");
    for (int id : {7, 8, 9}) {
        Node& block = wall.AddChild("Block");
        block.SetLayer(Layers::ByName("ObjectPart"));
        block.SetPosition(Screw(id)->node().Position() + Screw(id)->node().Forward() * 1.3f);
        block.Add<BasicObjectPart>();
        block.Add<BoxCollider>().size = Vec3(2);
    }
    EventManager::DoFireUnlockScrewBoxEvent();
    Seconds(0.1);
    EXPECT_EQ(BoxColours()[2], "Green");
    Seconds(6);
    for (int id : {7, 8, 9}) {
        EXPECT_FALSE(Screw(id)->IsOutsideWithNoScrewBox()) << id;
        EXPECT_TRUE(Screw(id)->IsDone()) << id;
    }
}

TEST_F(ScrewPartsTest, ATapTakesAScrewASwipeTurnsTheModelAndAHoldSelectsThePart) {
    Start({kPlate});
    auto* turner = Find<RotateObject>();
    ASSERT_NE(turner, nullptr);
    const Vec2 screw = PixelOf(Screw(1)->node().Position() + Screw(1)->node().Forward() * 1.1f);
    struct Case {
        const char* name;
        Vec2 release;
        double hold;
        bool taken;
    };
    const Case cases[] = {
        {"released 30 px away: a swipe", screw + Vec2(30, 0), 0, false},
        {"held past the part's time: the part is selected", screw, 0.6, false},
        {"released 10 px away: a tap", screw + Vec2(10, 0), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(screw);
        Input::Feed(InputEvent::Move(c.release.x, c.release.y));
        Seconds(c.hold + 1.0 / 60);
        Release();
        Frames(2);
        EXPECT_EQ(Screw(1)->IsMoving(), c.taken);
        Seconds(0.5);
    }
    // A swipe turns the model and the turn dies away; the model stands still again without idling.
    const Quat before = turner->node().Rotation();
    SwipeGesture::swipeGestureEvent.Invoke({40, 0});
    Seconds(1);
    EXPECT_LT(std::abs(glm::dot(before, turner->node().Rotation())), 0.9999f);
    const Quat after = turner->node().Rotation();
    Seconds(1);
    EXPECT_GT(std::abs(glm::dot(after, turner->node().Rotation())), 0.99999f);
}

}  // namespace
}  // namespace screw_test
