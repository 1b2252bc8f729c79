// The screw puzzle's rules in its real scene, on small levels: the first boxes, a screw's way into a box or a port,
// the loss on the last free port, blocked screws, and the counts the rules keep.

#include "Kit/Events/AppEvents.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "ScrewPuzzle/LevelObserver.h"
#include "ScrewSceneFixture.h"

namespace screw_test {
namespace {

// A board with six free screws of two colours in front, two screws under a plank and the plank's own screw.
const char* kBoard = R"({
  "parts": [
    {"name": "Board", "shape": "box", "size": [7, 4, 0.6], "position": [0, 0, 0], "colour": "#F2C56B",
     "screws": [
       {"id": 1, "colour": "Red", "at": [-2.5, 1.2, -0.3]},
       {"id": 2, "colour": "Red", "at": [0, 1.2, -0.3]},
       {"id": 3, "colour": "Red", "at": [2.5, 1.2, -0.3]},
       {"id": 4, "colour": "Blue", "at": [-2.5, -1.2, -0.3]},
       {"id": 5, "colour": "Blue", "at": [0, -1.2, -0.3]},
       {"id": 6, "colour": "Blue", "at": [2.5, -1.2, -0.3]},
       {"id": 7, "colour": "Green", "at": [-1.2, 0, -0.3]},
       {"id": 8, "colour": "Green", "at": [1.2, 0, -0.3]}
     ]},
    {"name": "Plank", "shape": "box", "size": [3.6, 0.8, 0.3], "position": [0, 0, -0.75], "colour": "#B9773F",
     "screws": [{"id": 9, "colour": "Green", "at": [0, 0, -0.9]}]}
  ]
})";

TEST_F(ScrewSceneTest, LevelStartsWithTheTwoEasiestColoursAndLocksTheRestOfTheRow) {
    Start({kBoard});
    const auto colours = BoxColours();
    ASSERT_EQ(colours.size(), 4u);
    // Red and Blue each have three free screws; Green's two are under the plank.
    EXPECT_TRUE((colours[0] == "Red" && colours[1] == "Blue") || (colours[0] == "Blue" && colours[1] == "Red"))
        << colours[0] << " " << colours[1];
    EXPECT_EQ(colours[2], "locked");
    EXPECT_EQ(colours[3], "locked");
    EXPECT_EQ(manager->TotalScrew(), 9);
}

// Red and Blue fill the first boxes; Green, Yellow and Purple have no box and wait in ports. A pane far in front
// of those three makes them the harder colours without standing in their way.
const char* kCrowded = R"({
  "autoRotate": false,
  "parts": [
    {"name": "Pane", "shape": "box", "size": [8, 2.6, 0.2], "position": [0, -0.05, -4], "colour": "#FFFFFF"},
    {"name": "Board", "shape": "box", "size": [8, 6, 0.6], "position": [0, 0, 0], "colour": "#F2C56B",
     "screws": [
       {"id": 1, "colour": "Red", "at": [-3, 2.2, -0.3]}, {"id": 2, "colour": "Red", "at": [-1.5, 2.2, -0.3]},
       {"id": 3, "colour": "Red", "at": [0, 2.2, -0.3]}, {"id": 4, "colour": "Blue", "at": [1.5, 2.2, -0.3]},
       {"id": 5, "colour": "Blue", "at": [3, 2.2, -0.3]}, {"id": 6, "colour": "Blue", "at": [-3, 0.7, -0.3]},
       {"id": 7, "colour": "Green", "at": [-1.5, 0.7, -0.3]}, {"id": 8, "colour": "Green", "at": [0, 0.7, -0.3]},
       {"id": 9, "colour": "Green", "at": [1.5, 0.7, -0.3]}, {"id": 10, "colour": "Yellow", "at": [3, 0.7, -0.3]},
       {"id": 11, "colour": "Yellow", "at": [-3, -0.8, -0.3]}, {"id": 12, "colour": "Yellow", "at": [-1.5, -0.8, -0.3]},
       {"id": 13, "colour": "Purple", "at": [0, -0.8, -0.3]}, {"id": 14, "colour": "Purple", "at": [1.5, -0.8, -0.3]},
       {"id": 15, "colour": "Purple", "at": [3, -0.8, -0.3]}
     ]}
  ]
})";

TEST_F(ScrewSceneTest, EveryLevelStartGetsItsBoxesOnceAfreshOrResumed) {
    Start({kBoard, kBoard});
    auto boxesInUse = [] {
        int active = 0;
        for (auto* box : ObjectPoolingEverything::Instance()->node().GetAllInChildren<ScrewBox>(true))
            active += box->node().ActiveSelf();
        return active;
    };
    EXPECT_EQ(boxesInUse(), 4);
    Tap(1);
    Seconds(4);
    progress->SaveLevelData();
    // The same level again, resumed from its record, then the next level with as many screws: the screws count up
    // to the last level's total on their way, which must not bring boxes of its own.
    controller->StartLevel(1);
    UntilPlaying();
    Seconds(4);
    EXPECT_EQ(boxesInUse(), 4);
    controller->Restart();
    UntilPlaying();
    EXPECT_EQ(boxesInUse(), 4);
    controller->StartLevel(2);
    UntilPlaying();
    EXPECT_EQ(boxesInUse(), 4);
}

TEST_F(ScrewSceneTest, AScrewTakesABoxSlotOfItsColourElseAPortAndTheLastFreePortLoses) {
    Start({kCrowded});
    int losses = 0;
    Tracked listener;
    ScrewBoxManager::loseLevelEvent += {&listener, "count", [&] { ++losses; }};
    Tap(1);
    EXPECT_EQ(FilledPorts(), 0) << "a red screw goes to the red box";
    for (int id : {7, 8, 9, 10}) {
        Tap(id);
        Seconds(0.1);
    }
    EXPECT_EQ(FilledPorts(), 4);
    EXPECT_EQ(SharedAssets::ScrewBoxes().NumScrewInScrewPorts, 4);
    EXPECT_EQ(losses, 0) << "with two ports free a screw takes one";
    Tap(11);
    EXPECT_EQ(losses, 1) << "the screw would have needed the last free port";
    EXPECT_EQ(FilledPorts(), 4);
    EXPECT_FALSE(Screw(11)->IsMoving());
    Seconds(1);
    EXPECT_EQ(controller->CurrentState(), ScrewPuzzleController::State::Lose);
    ScrewBoxManager::loseLevelEvent -= HandlerKey(&listener, "count");
}

TEST_F(ScrewSceneTest, ABlockedScrewWigglesInPlaceTakesNoPortAndCanBeTappedAgain) {
    Start({kBoard});
    Tap(7);  // Green, under the plank: no box of its colour, so it would take a port
    Frames(2);
    EXPECT_EQ(FilledPorts(), 0);
    EXPECT_EQ(SharedAssets::ScrewBoxes().NumScrewInScrewPorts, 0) << "a refused screw holds no port";
    EXPECT_FALSE(Screw(7)->IsInteractable());
    EXPECT_FALSE(Screw(7)->IsMoving());
    Seconds(1.1);
    EXPECT_TRUE(Screw(7)->IsInteractable());
    EXPECT_FALSE(Screw(7)->IsDone());

    // The plank's screw is free: it leaves for a port, the plank falls away, and the screw under it comes out.
    Tap(9);
    Seconds(0.1);
    EXPECT_EQ(FilledPorts(), 1);
    Seconds(1.5);
    Tap(7);
    Seconds(0.1);
    EXPECT_EQ(FilledPorts(), 2);
    EXPECT_TRUE(Screw(7)->IsMoving());
}

// Three colours: Red and Blue take the first boxes, Green waits in ports.
const char* kThreeColours = R"({
  "autoRotate": false,
  "parts": [
    {"name": "Board", "shape": "box", "size": [8, 5, 0.6], "position": [0, 0, 0], "colour": "#F2C56B",
     "screws": [
       {"id": 1, "colour": "Red", "at": [-3, 1.5, -0.3]}, {"id": 2, "colour": "Red", "at": [0, 1.5, -0.3]},
       {"id": 3, "colour": "Red", "at": [3, 1.5, -0.3]}, {"id": 4, "colour": "Blue", "at": [-3, 0, -0.3]},
       {"id": 5, "colour": "Blue", "at": [0, 0, -0.3]}, {"id": 6, "colour": "Blue", "at": [3, 0, -0.3]},
       {"id": 7, "colour": "Green", "at": [-3, -1.5, -0.3]}, {"id": 8, "colour": "Green", "at": [0, -1.5, -0.3]},
       {"id": 9, "colour": "Green", "at": [3, -1.5, -0.3]}
     ]},
    {"name": "Pane", "shape": "box", "size": [8, 1, 0.2], "position": [0, -1.5, -4], "colour": "#FFFFFF"}
  ]
})";

TEST_F(ScrewSceneTest, PortScrewsMoveIntoABoxOfTheirColourWhenOneOpens) {
    Start({kThreeColours});
    for (int id : {7, 8, 9}) Tap(id);
    Seconds(4);
    ASSERT_EQ(FilledPorts(), 3);
    // Green has three screws that no open box can take: the unlocked box takes it, and the ports empty into it.
    EventManager::DoFireUnlockScrewBoxEvent();
    Seconds(0.1);
    EXPECT_EQ(BoxColours()[2], "Green");
    Seconds(0.1);
    EXPECT_EQ(FilledPorts(), 0);
    EXPECT_EQ(SharedAssets::ScrewBoxes().NumScrewInScrewPorts, 0) << "the ports are counted as they empty";
    EXPECT_EQ(SharedAssets::ScrewBoxes().NumLockedScrewBoxes, 1);
    Seconds(3);
    for (int id : {7, 8, 9}) EXPECT_FALSE(Screw(id)->IsInScrewPort()) << id;
}

// Six screws, three of each colour: taken out in turn, they win once.
const char* kTwoColours = R"({
  "parts": [
    {"name": "Board", "shape": "box", "size": [6, 3, 0.6], "position": [0, 0, 0], "colour": "#F2C56B",
     "screws": [
       {"id": 1, "colour": "Red", "at": [-2, 0.8, -0.3]}, {"id": 2, "colour": "Red", "at": [0, 0.8, -0.3]},
       {"id": 3, "colour": "Red", "at": [2, 0.8, -0.3]}, {"id": 4, "colour": "Blue", "at": [-2, -0.8, -0.3]},
       {"id": 5, "colour": "Blue", "at": [0, -0.8, -0.3]}, {"id": 6, "colour": "Blue", "at": [2, -0.8, -0.3]}
     ]}
  ]
})";

TEST_F(ScrewSceneTest, TheLastScrewWinsOnceAndProgressCountsDoneScrews) {
    Start({kTwoColours});
    int wins = 0;
    Tracked listener;
    ScrewManager::winLevelEvent += {&listener, "count", [&] { ++wins; }};
    for (int id = 1; id <= 5; ++id) Tap(id);
    Seconds(3);
    EXPECT_NEAR(SharedAssets::LevelProgress().Progress, 5.f / 6, 1e-5f);
    Tap(6);
    Seconds(5);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(SharedAssets::LevelProgress().Progress, 1);
    // A later settling (a screw moving on from a port into its box) wins nothing more.
    BaseScrew::screwLoosenedEvent.Invoke();
    Seconds(2);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(controller->CurrentState(), ScrewPuzzleController::State::Win);
    // A level whose total was never given has made no progress, rather than an undefined share.
    manager->SetLevelScrewNumber(0);
    BaseScrew::screwLoosenedEvent.Invoke();
    EXPECT_EQ(SharedAssets::LevelProgress().Progress, 0);
    ScrewManager::winLevelEvent -= HandlerKey(&listener, "count");
}

}  // namespace
}  // namespace screw_test
