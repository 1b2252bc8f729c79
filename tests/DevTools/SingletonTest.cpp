/*
 * Checks that one instance of a singleton component is kept, found, made on demand and carried
 * across scene loads. Removal takes effect with a frame, so handles are read after stepping.
 */
#include "DevTools/Tools/Singleton.h"
#include "DevToolsFixture.h"

namespace {

class Jukebox : public Kestrun::Tools::Singleton<Jukebox> {};

TEST_F(DevToolsTest, TheFirstSingletonStaysAndLaterOnesRemoveTheirObjects) {
    Node& first = SceneManager::CreateNode("first");
    Jukebox& kept = first.Add<Jukebox>();
    Node& second = SceneManager::CreateNode("second");
    second.Add<Jukebox>();
    Handle<Node> secondHandle(second);
    Frames(1);
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(&Jukebox::Ins(), &kept);

    Destroy(first);
    Frames(1);
    Jukebox& made = Jukebox::Ins();  // none left: one is made, named after the type
    // Asking for the instance creates it, so the call after this one must return the same object.
    EXPECT_EQ(made.node().Name(), "Jukebox");
    EXPECT_EQ(&Jukebox::Ins(), &made);
}

TEST_F(DevToolsTest, ASingletonIsFoundInTheLoadedScenesAndAPersistentOneSurvivesLoads) {
    SceneManager::Register("Next", [](Scene&) {});
    Handle<Jukebox> persistent;
    SceneManager::Instantiate([&](Node& root) {
        auto& jukebox = root.Add<Jukebox>();
        // Set while the node is being built, before the component starts and needs to know it.
        jukebox.isPersistent = true;
        persistent = &jukebox;
    });
    SceneManager::Load("Next");
    Frames(2);
    ASSERT_TRUE(persistent);
    EXPECT_EQ(&Jukebox::Ins(), persistent.Get());
}

}  // namespace
