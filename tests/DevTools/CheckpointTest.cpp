/*
 * Drives tagged kinematic boxes through trigger zones and checks how checkpoints open in turn and
 * which trigger events are heard. The fixture puts physics under the stepped scene, each test
 * builds its zones at points along x, and a mover is then sent from one to the next. A move takes
 * effect only as frames are stepped, so each check comes after some frames. The list of
 * checkpoints and the list of heard events are what the tests read back.
 */
#include "DevTools/Tools/CheckpointHandler.h"
#include "DevTools/Tools/ContactEvents.h"
#include "DevTools/Tools/ObjectTag.h"
#include "DevToolsFixture.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"

namespace {

using namespace Kestrun::Tools;

class CheckpointTest : public DevToolsTest {
protected:
    // Physics goes in first, because the base SetUp already loads the scene and steps a frame.
    void SetUp() override {
        Physics::Install();
        DevToolsTest::SetUp();
    }

    /// A kinematic box tagged `tag` that moves along x.
    Rigidbody& Mover(const std::string& tag) {
        Node& node = SceneManager::CreateNode("mover");
        node.Add<ObjectTag>().tag = tag;
        node.Add<BoxCollider>();
        auto& body = node.Add<Rigidbody>();
        // Kinematic, so the body goes where MovePosition sends it and neither gravity nor contacts
        // carry it off.
        body.isKinematic = true;
        return body;
    }
    // Steps two frames after setting the goal, so the move and the events it causes are over
    // before the caller checks.
    static void MoveTo(Rigidbody& body, float x) {
        body.MovePosition({x, 0, 0});
        Frames(2);
    }
};

TEST_F(CheckpointTest, TheTaggedObjectOpensTheCheckpointsOneAfterAnother) {
    CheckpointHandler* handler = nullptr;
    SceneManager::Instantiate([&](Node& root) {
        handler = &root.Add<CheckpointHandler>();
        for (float x : {5.f, 10.f, 15.f}) {
            Node& zone = root.AddChild("zone");
            zone.SetPosition({x, 0, 0});
            zone.Add<BoxCollider>().isTrigger = true;
            zone.Add<Checkpoint>();
        }
        // A child without a Checkpoint must stay out of the list and keep its name.
        root.AddChild("decoration");
    });
    ASSERT_EQ(handler->checkpoints.size(), 3u);
    const Node& root = handler->node();
    // Numbers in the names start at 1, so child 2 is "Checkpoint: 3".
    EXPECT_EQ(root.Child(2).Name(), "Checkpoint: 3");
    EXPECT_EQ(root.Child(3).Name(), "decoration");
    auto active = [&] {
        std::vector<bool> states;
        for (auto* checkpoint : handler->checkpoints) states.push_back(checkpoint->node().ActiveSelf());
        return states;
    };
    EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));

    Rigidbody& stranger = Mover("Enemy");
    MoveTo(stranger, 5);
    EXPECT_EQ(handler->CurrentCheckpoint(), 0);

    Rigidbody& player = Mover("Player");
    MoveTo(player, 15);  // passing through a closed checkpoint does nothing
    MoveTo(player, 5);
    // Had the closed third zone counted, the state would differ: only the first was open, so
    // reaching it closes it and opens the second.
    EXPECT_EQ(active(), (std::vector<bool>{false, true, false}));
    MoveTo(player, 10);
    MoveTo(player, 15);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(handler->CurrentCheckpoint(), 3);
    // The count still goes up, from 3 to 4, though there are three checkpoints.
    handler->ProcessNextCheckpoint();  // past the end: nothing to open
    EXPECT_EQ(handler->CurrentCheckpoint(), 4);
}

TEST_F(CheckpointTest, TriggerEventsHearTheTaggedObjectEnterStayAndLeave) {
    Node& zone = SceneManager::CreateNode("zone");
    zone.SetPosition({5, 0, 0});
    zone.Add<BoxCollider>().isTrigger = true;
    auto& handler = zone.Add<TriggerEventHandler>();
    std::vector<std::string> heard;
    handler.eventEnter.AddListener([&] { heard.push_back("enter"); });
    handler.eventStay.AddListener([&] { heard.push_back("stay"); });
    handler.eventExit.AddListener([&] { heard.push_back("exit"); });

    Rigidbody& stranger = Mover("Untagged");
    MoveTo(stranger, 5);
    MoveTo(stranger, 20);
    EXPECT_TRUE(heard.empty());

    Rigidbody& player = Mover("Player");
    player.MovePosition({5, 0, 0});
    // Enter comes in the first frame and a stay in each of the next two; the exit comes in the
    // frame that carries the body out.
    Frames(3);
    player.MovePosition({20, 0, 0});
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "stay", "stay", "exit"}));

    // One that goes away inside the zone stops staying without an exit.
    heard.clear();
    player.MovePosition({5, 0, 0});
    Frames(1);
    player.node().SetActive(false);
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"enter"});
}

}  // namespace
