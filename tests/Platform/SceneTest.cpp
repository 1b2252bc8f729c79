#include <gtest/gtest.h>

#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Scene.h"

namespace {

std::vector<std::string> journal;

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
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.validate", "b.validate", "a.create", "a.enable", "b.create", "b.enable"}));
    journal.clear();
    Engine::Step(1 / 60.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(SceneTest, DestroyInsideOwnUpdateIsDeferredAndEndsItsRoutines) {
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
            Destroy(node());
            journal.push_back(node().IsAlive() ? "alive-after-destroy" : "gone");
        }
    };
    auto& root = SceneManager::CreateNode("doomed");
    auto& c = root.Add<SelfDestroyer>();
    c.tag = "d";
    Handle<Node> handle(root);
    Engine::Step(1 / 60.0);
    EXPECT_FALSE(handle);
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
    EXPECT_EQ(SceneManager::Count(), 2);
    EXPECT_EQ(SceneManager::Active()->Name(), "Main");
    SceneManager::Load("Extra", LoadMode::Single);
    Engine::Step(1 / 60.0);
    EXPECT_EQ(SceneManager::Count(), 1);
    EXPECT_EQ(SceneManager::Active()->Name(), "Extra");
    EXPECT_TRUE(kept);
}

}  // namespace
