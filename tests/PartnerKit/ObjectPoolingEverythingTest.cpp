/*
 * Checks how named pools hand out, take back and replace their objects, and how an initializer
 * registers sound pools. The fixture loads a scene that holds the pooling component and then adds
 * a pool of three under "Tags", which most tests draw from through Take. Objects move between idle
 * and in use as they are taken and returned, so the order of takes within a test matters.
 */
#include <gtest/gtest.h>

#include "Kit/Configurations/GameConstants.h"
#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "PartnerKit/Pooling/ObjectPoolingEverythingInitializer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Carries no data; it gives the pooled objects a component type to be fetched by.
class Tag : public Component {};

class ObjectPoolingEverythingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pooling component has to be in the loaded scene before AddToPool is called below.
        SceneManager::Register("Pools", [](Scene& scene) { scene.Create("Pools").Add<ObjectPoolingEverything>(); });
        SceneManager::Load("Pools");
        Engine::Step(kFrame);
        ObjectPool pool;
        pool.Init<Tag>([](Node& root) { root.Add<Tag>(); }, 3);
        ObjectPoolingEverything::AddToPool("Tags", std::move(pool));
    }
    void TearDown() override { Engine::Reset(); }

    static Tag* Take() { return ObjectPoolingEverything::GetFromPool<Tag>("Tags"); }
};

TEST_F(ObjectPoolingEverythingTest, HandsOutIdleObjectsFirstThenRecyclesInRingOrder) {
    Tag* a = Take();
    Tag* b = Take();
    Tag* c = Take();
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_TRUE(b->node().ActiveSelf());

    // All three in use: the cursor has wrapped, so the pool hands out objects that are still out.
    EXPECT_EQ(Take(), a);
    EXPECT_EQ(Take(), b);

    // After a and b were handed out again, c would be next in the ring. The returned a comes first
    // because an idle object goes before one still in use.
    ObjectPoolingEverything::ReturnToPool("Tags", a->node());
    EXPECT_FALSE(a->node().ActiveSelf());
    EXPECT_EQ(Take(), a) << "a returned object is the first idle one";
}

TEST_F(ObjectPoolingEverythingTest, ADestroyedObjectIsMadeAfreshOnTheNextTake) {
    Tag* a = Take();
    // The handle tells whether the node still exists without keeping it alive. The frame stepped
    // after Destroy lets the removal take effect.
    Handle<Node> gone(&a->node());
    Destroy(a->node());
    Engine::Step(kFrame);
    ASSERT_FALSE(gone);
    Tag* next = Take();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->node().ActiveSelf());
    Tag* refilled = Take();
    Tag* last = Take();
    EXPECT_NE(refilled, next);
    EXPECT_NE(last, refilled) << "the refilled slot stays idle until the scan reaches it again";
}

// A key in other case, an unregistered key and a wrong component type each give null.
TEST_F(ObjectPoolingEverythingTest, OnlyTheExactKeyFindsAPool) {
    EXPECT_EQ(ObjectPoolingEverything::GetFromPool<Tag>("tags"), nullptr);
    EXPECT_EQ(ObjectPoolingEverything::GetFromPool<AudioSource>("WinSound"), nullptr);
    EXPECT_EQ(ObjectPoolingEverything::GetFromPool<AudioSource>("Tags"), nullptr) << "wrong component type";
}

TEST_F(ObjectPoolingEverythingTest, TheFirstInitializerRegistersItsPoolsOnceAndASecondRemovesItself) {
    auto make = [](Node& root) {
        auto& init = root.Add<ObjectPoolingEverythingInitializer>();
        // Only the click sound gets a template, which is why the win sound's pool has nothing to
        // hand out at the end.
        init.clickSoundPrefab = [](Node& sound) { sound.Add<AudioSource>(); };
    };
    Node& first = SceneManager::Instantiate(make);
    // Held by a handle because this node is destroyed during the next frame, when a plain
    // reference would dangle.
    Handle<Node> second(&SceneManager::Instantiate(make));
    Engine::Step(kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(ObjectPoolingEverythingInitializer::Instance(), first.Get<ObjectPoolingEverythingInitializer>());
    AudioSource* click = ObjectPoolingEverything::GetFromPool<AudioSource>(GameConstants::CLICK_SOUND);
    ASSERT_NE(click, nullptr);
    // Takes the second of the two objects, so the third take wraps round to the first.
    EXPECT_NE(ObjectPoolingEverything::GetFromPool<AudioSource>(GameConstants::CLICK_SOUND), click);
    EXPECT_EQ(ObjectPoolingEverything::GetFromPool<AudioSource>(GameConstants::CLICK_SOUND), click) << "a pool of two";
    EXPECT_EQ(ObjectPoolingEverything::GetFromPool<AudioSource>(GameConstants::WIN_SOUND), nullptr)
        << "a pool without a template stays empty";
}

}  // namespace
