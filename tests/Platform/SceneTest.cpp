/*
 * Drives scenes, nodes, components, routines and clocks frame by frame through Engine::Step and
 * checks in what order and at what moment things happen. Recorder writes its lifecycle calls into
 * one shared journal, which tests compare whole or by its last entry. The fixture starts each test
 * with an empty journal and a loaded "Main" scene, and resets the engine afterwards. Tests ask for
 * a load, an unload or a destruction and then step the engine before checking that it has fully
 * happened.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"

namespace {

// Shared by all Recorders, so calls from different components stand in the order they really ran;
// the tag tells them apart. It outlives a test, which is why SetUp clears it.
std::vector<std::string> journal;

// Appends "tag.event" for each lifecycle call. The tag is read when the call arrives, not when the
// component is added, so an entry starting with "?" would mean that the call came before the tag
// was set.
class Recorder : public Component {
public:
    std::string tag = "?";
    void OnValidate() override { journal.push_back(tag + ".validate"); }
    void OnCreate() override { journal.push_back(tag + ".create"); }
    void OnEnable() override { journal.push_back(tag + ".enable"); }
    void OnStart() override { journal.push_back(tag + ".start"); }
    void OnUpdate() override { journal.push_back(tag + ".update"); }
    void OnDisable() override { journal.push_back(tag + ".disable"); }
    void OnDestroy() override { journal.push_back(tag + ".destroy"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        SceneManager::Register("Main", [](Scene&) {});
        SceneManager::Load("Main");
        // Gives the engine a frame in which to bring "Main" up, so that tests create their nodes
        // in a settled scene.
        Engine::Step(1 / 60.0);
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(SceneTest, TemplateFieldsAreFilledBeforeCreationAndStartPrecedesUpdate) {
    SceneManager::Instantiate([](Node& root) {
        auto& r = root.Add<Recorder>();
        r.tag = "a";  // set after Add, seen by every step
        root.AddChild("child").Add<Recorder>().tag = "b";
    });
    // Validation sweeps the whole tree before anything is created; then create and enable come as
    // a pair for each component, parent before child.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.validate", "b.validate", "a.create", "a.enable", "b.create", "b.enable"}));
    journal.clear();
    Engine::Step(1 / 60.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(SceneTest, DestroyInsideOwnUpdateIsDeferredAndEndsItsRoutines) {
    // Destroys its own node in its first update while an endless routine of its own is waiting.
    // OnStart is overridden without calling the base, so the journal gets no start entry here.
    struct SelfDestroyer : Recorder {
        int resumed = 0;
        void OnStart() override { Routines::Start(*this, Tick()); }
        Routine Tick() {
            while (true) {
                ++resumed;
                co_await NextFrame();
            }
        }
        void OnUpdate() override {
            Recorder::OnUpdate();
            // Destroy only asks for the removal: node() is still used on the next line, and the
            // journal keeps what IsAlive said at that moment.
            Destroy(node());
            journal.push_back(node().IsAlive() ? "alive-after-destroy" : "gone");
        }
    };
    auto& root = SceneManager::CreateNode("doomed");
    auto& c = root.Add<SelfDestroyer>();
    c.tag = "d";
    // The handle can still be asked after the node is gone, when the plain references root and c
    // may no longer be used.
    Handle<Node> handle(root);
    Engine::Step(1 / 60.0);
    EXPECT_FALSE(handle);
    // Tick never returns by itself, so a count of zero means the routine was ended along with its
    // owner.
    EXPECT_EQ(Routines::Count(), 0);
    EXPECT_EQ(journal.back(), "d.destroy");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "alive-after-destroy"), journal.end());
}

TEST_F(SceneTest, AdditiveLoadKeepsActiveSceneAndSurvivorsOutliveSingleLoads) {
    SceneManager::Register("Extra", [](Scene& s) { s.Create("extra"); });
    Node& keeper = SceneManager::CreateNode("keeper");
    SceneManager::Survive(keeper);
    Handle<Node> kept(keeper);
    SceneManager::Load("Extra", LoadMode::Additive);
    Engine::Step(1 / 60.0);
    // "Main" and "Extra" make 2; the surviving node adds no scene to the count.
    EXPECT_EQ(SceneManager::Count(), 2);
    EXPECT_EQ(SceneManager::Active()->Name(), "Main");
    // A single load replaces both loaded scenes, the earlier "Extra" included, so one fresh
    // "Extra" remains, while keeper lives on outside the count.
    SceneManager::Load("Extra", LoadMode::Single);
    Engine::Step(1 / 60.0);
    EXPECT_EQ(SceneManager::Count(), 1);
    EXPECT_EQ(SceneManager::Active()->Name(), "Extra");
    EXPECT_TRUE(kept);
}

}  // namespace

namespace {

TEST_F(SceneTest, InactiveNodesWakeWhenFirstActivatedAndToggleEnableDisable) {
    Node& root = SceneManager::Instantiate([](Node& n) {
        // Switched off inside the template, the node gets as far as validation; create and enable
        // wait for the first activation.
        n.SetActive(false);
        n.Add<Recorder>().tag = "v";
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"v.validate"}));
    root.SetActive(true);
    root.SetActive(false);
    root.SetActive(true);
    // Create appears once: the second activation brings only another enable.
    EXPECT_EQ(journal, (std::vector<std::string>{"v.validate", "v.create", "v.enable", "v.disable", "v.enable"}));
    journal.clear();
    root.Get<Recorder>()->SetEnabled(false);
    Engine::Step(1 / 60.0);  // a disabled component neither starts nor updates
    root.Get<Recorder>()->SetEnabled(true);
    Engine::Step(1 / 60.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"v.disable", "v.enable", "v.start", "v.update"}));
}

TEST_F(SceneTest, UnloadingASceneFromItsOwnRoutineEndsEverythingItOwned) {
    struct Unloader : Component {
        void OnStart() override { Routines::Start(*this, Run()); }
        Routine Run() {
            // At 1/60 s a frame this wait is over after about three steps, well within the ten
            // that are run.
            co_await Seconds(0.05f);
            // The routine is still running inside the scene it unloads. It gets as far as the next
            // co_await, and the failure after that wait catches any later resumption.
            SceneManager::Unload("Level");
            co_await NextFrame();
            ADD_FAILURE() << "a routine of an unloaded scene resumed";
        }
    };
    SceneManager::Register("Level", [](Scene& s) {
        s.Create("unloader").Add<Unloader>();
        s.Create("recorder").Add<Recorder>().tag = "l";
    });
    SceneManager::Load("Level", LoadMode::Additive);
    for (int i = 0; i < 10; ++i) Engine::Step(1 / 60.0);
    EXPECT_EQ(SceneManager::ByName("Level"), nullptr);
    EXPECT_EQ(SceneManager::Count(), 1);
    EXPECT_EQ(Routines::Count(), 0);
    EXPECT_EQ(journal.back(), "l.destroy");
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocksAndNest) {
    struct Waiter : Component {
        std::vector<std::string> log;
        Routine Child() {
            log.push_back("child");
            co_await Seconds(0.5f);
            log.push_back("child done");
        }
        Routine Run() {
            log.push_back("first step");
            co_await RealSeconds(0.2f);
            log.push_back("real");
            co_await Child();
            log.push_back("after child");
        }
    };
    Node& n = SceneManager::CreateNode("waiter");
    auto& w = n.Add<Waiter>();
    Routines::Start(w, w.Run());
    EXPECT_EQ(w.log, (std::vector<std::string>{"first step"}));  // the first step runs at once
    Time::SetScale(0);                                           // scaled waits stand still, real ones go on
    // Sixty steps are 1 s of real time: enough to pass the 0.2 s real wait and enter Child, whose
    // 0.5 s scaled wait then makes no progress at scale 0.
    for (int i = 0; i < 60; ++i) Engine::Step(1 / 60.0);
    EXPECT_EQ(w.log, (std::vector<std::string>{"first step", "real", "child"}));
    Time::SetScale(1);
    // Forty steps are about 0.67 s of game time, which covers Child's 0.5 s and lets Run go on
    // after it.
    for (int i = 0; i < 40; ++i) Engine::Step(1 / 60.0);
    EXPECT_EQ(w.log.back(), "after child");
    EXPECT_EQ(Routines::Count(), 0);
}

// A kept wait waits its whole length each time it is awaited, counted from that moment, in game time.
TEST_F(SceneTest, AKeptWaitWaitsAfreshEachTime) {
    struct Ticker : Component {
        // One object serves all three awaits. If it held on to its first deadline, the second and
        // third would end at once.
        WaitForSeconds waitOneSec{1};
        std::vector<double> at;
        Routine Run() {
            for (int i = 0; i < 3; ++i) {
                co_await waitOneSec;
                at.push_back(Time::Now());
            }
        }
    };
    Node& n = SceneManager::CreateNode("ticker");
    auto& t = n.Add<Ticker>();
    const double start = Time::Now();
    Routines::Start(t, t.Run());
    Time::SetScale(0);
    // Half a second passes at scale 0. If it counted, the first entry would come near 0.5 s of
    // game time instead of 1.
    for (int i = 0; i < 30; ++i) Engine::Step(1 / 60.0);
    EXPECT_TRUE(t.at.empty());
    Time::SetScale(1);
    for (int i = 0; i < 200; ++i) Engine::Step(1 / 60.0);
    ASSERT_EQ(t.at.size(), 3u);
    // A wait ends on a frame and the next one counts from there, so up to a frame of lateness can
    // add up per wait; 0.05 s is three frames.
    for (size_t i = 0; i < t.at.size(); ++i) EXPECT_NEAR(t.at[i] - start, double(i + 1), 0.05) << i;
}

TEST_F(SceneTest, TransformsComposeThroughParentsAndKeepWorldPoseOnReparent) {
    Node& parent = SceneManager::CreateNode("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEuler({0, 90, 0});  // +z turns to +x
    parent.SetLocalScale(2);
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    // Scale, then turn, then shift: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and lands
    // at x = 12.
    EXPECT_NEAR(child.Position().x, 12, 1e-4);
    EXPECT_NEAR(child.Position().z, 0, 1e-4);
    // Without a parent, the child has to carry the inherited turn and scale itself for its world
    // pose to stay put.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 12, 1e-4);
    EXPECT_NEAR(child.LossyScale().x, 2, 1e-4);
    EXPECT_NEAR(child.Euler().y, 90, 1e-3);
}

}  // namespace

// Get keeps what it found per type: every arrival, departure or destruction must show at once.
TEST_F(SceneTest, GetFollowsComponentsComingAndGoing) {
    // Notes which Peer the node still offers while this one is being destroyed. OnDestroy uses
    // seen without a check, so it must be set before the node goes.
    struct Peer : Component {
        std::vector<const Peer*>* seen = nullptr;
        void OnDestroy() override { seen->push_back(node().Get<Peer>()); }
    };
    std::vector<const Peer*> seen;
    Node* node = nullptr;
    SceneManager::Instantiate([&](Node& root) { node = &root; });
    // Asking before anything is added matters: a remembered "none" must give way once a Recorder
    // arrives.
    EXPECT_EQ(node->Get<Recorder>(), nullptr);
    auto& a = node->Add<Recorder>();
    auto& b = node->Add<Recorder>();
    EXPECT_EQ(node->Get<Recorder>(), &a);
    // Asking by the base type finds the first component added, whatever its own type.
    EXPECT_EQ(node->Get<Component>(), &a);
    Destroy(a);
    EXPECT_EQ(node->Get<Recorder>(), &b) << "a destroyed component is passed over at once";
    Engine::Step(1 / 60.0);
    EXPECT_EQ(node->Get<Recorder>(), &b);
    ASSERT_EQ(node->Components().size(), 1u);

    auto& first = node->Add<Peer>();
    auto& second = node->Add<Peer>();
    first.seen = second.seen = &seen;
    // Kept for comparing addresses only; the component itself is gone by the time the check runs.
    const Peer* secondAddress = &second;
    Destroy(*node);
    Engine::Step(1 / 60.0);
    // Each one, being destroyed, sees only those not yet reached.
    EXPECT_EQ(seen, (std::vector<const Peer*>{secondAddress, nullptr}));
}
