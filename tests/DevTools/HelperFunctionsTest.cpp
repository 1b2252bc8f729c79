/*
 * Checks the free helper functions for transforms, components, layer masks, colours and one-shot
 * sounds. The fixture gives the transform tests a child under a parent that is moved, turned and
 * scaled, so a helper that mixes up local and world space gives wrong numbers. Most helpers act at
 * once and need no frame; the sound test alone steps the engine, to let the clip run out.
 */
#include <gtest/gtest.h>

#include "DevTools/Tools/HelperFunctions.h"
#include "Platform/Audio/Audio.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"

namespace {

using namespace Kestrun::Tools;

constexpr float kNear = 1e-4f;

// Compares by the length of the difference, one bound for all three axes. Angles are compared as
// plain numbers too, so 360 and 0 would count as far apart.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_LT(glm::length(actual - expected), kNear)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class HelperFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A parent that is moved, turned and scaled, so that local and world values differ.
        parent = &SceneManager::CreateNode("parent");
        parent->SetPosition({10, 0, 0});
        parent->SetEuler({0, 90, 0});
        parent->SetLocalScale(2);
        child = &parent->AddChild("child");
        child->SetLocalPosition({1, 2, 3});
        child->SetLocalEuler({0, 0, 30});
        child->SetLocalScale(3);
    }
    void TearDown() override { Engine::Reset(); }

    Node* parent = nullptr;
    Node* child = nullptr;
};

TEST_F(HelperFunctionsTest, TransformShortcutsChangeOnlyWhatTheySay) {
    // Each case states all the transform values, changed or not, so a helper that also touches
    // something else fails.
    struct Case {
        const char* what;
        std::function<void(Node&)> apply;
        Vec3 localPosition, worldPosition, localEuler, localScale;
        bool worldRotationNone;
    };
    // The parent's scale makes (1, 2, 3) into (2, 4, 6), its quarter turn makes that (6, 4, -2),
    // and its position gives (16, 4, -2).
    const Vec3 startWorld = Vec3(10, 0, 0) + Math::FromEuler({0, 90, 0}) * Vec3(2, 4, 6);
    // World changes are undone through the parent to get the local values. A world y of 1.1 is
    // 0.55 locally because of the scale of 2. The parent's z axis points along world x, so adding
    // 2 to world x adds 1 to local z, and world x = 0 needs a local z of -5. Its x axis points
    // along world -z, so -2 in world z adds 1 to local x.
    const std::vector<Case> cases = {
        {"local reset",
         [](Node& n) { HelperFunctions::LocalReset(n, false); },
         {0, 0, 0},
         {10, 0, 0},
         {0, 0, 0},
         Vec3(3),
         false},
        {"local reset with scale",
         [](Node& n) { HelperFunctions::LocalReset(n, true); },
         {0, 0, 0},
         {10, 0, 0},
         {0, 0, 0},
         Vec3(1),
         false},
        {"world reset",
         [](Node& n) { HelperFunctions::Reset(n, false); },
         {0, 0, -5},
         {0, 0, 0},
         {0, 270, 0},
         Vec3(3),
         true},
        {"world reset with scale",
         [](Node& n) { HelperFunctions::Reset(n, true); },
         {0, 0, -5},
         {0, 0, 0},
         {0, 270, 0},
         Vec3(1),
         true},
        {"scale only", HelperFunctions::ResetScale, {1, 2, 3}, startWorld, {0, 0, 30}, Vec3(1), false},
        {"world y",
         [](Node& n) { HelperFunctions::SetY(n, 1.1f); },
         {1, 0.55f, 3},
         {startWorld.x, 1.1f, startWorld.z},
         {0, 0, 30},
         Vec3(3),
         false},
        {"add world x",
         [](Node& n) { HelperFunctions::AddX(n, 2); },
         {1, 2, 4},
         startWorld + Vec3(2, 0, 0),
         {0, 0, 30},
         Vec3(3),
         false},
        {"add world z",
         [](Node& n) { HelperFunctions::AddZ(n, -2); },
         {2, 2, 3},
         startWorld + Vec3(0, 0, -2),
         {0, 0, 30},
         Vec3(3),
         false},
    };
    for (const auto& c : cases) {
        // All cases share one child, so it goes back to its starting values before each.
        child->SetLocalPosition({1, 2, 3});
        child->SetLocalEuler({0, 0, 30});
        child->SetLocalScale(3);
        c.apply(*child);
        ExpectNear(child->LocalPosition(), c.localPosition, std::string(c.what) + " local position");
        ExpectNear(child->Position(), c.worldPosition, std::string(c.what) + " world position");
        ExpectNear(child->LocalEuler(), c.localEuler, std::string(c.what) + " local rotation");
        ExpectNear(child->LocalScale(), c.localScale, std::string(c.what) + " scale");
        if (c.worldRotationNone) ExpectNear(child->Euler(), Vec3(0), std::string(c.what) + " world rotation");
    }
}

TEST_F(HelperFunctionsTest, LooksAndCopiesFollowTheirSource) {
    Node& other = SceneManager::CreateNode("other");
    other.SetPosition({0, 0, 5});
    other.SetEuler({0, 45, 0});

    Node& looker = SceneManager::CreateNode("looker");
    // The rotation is tested by turning +z with it: the looker is at the origin and the other node
    // lies straight along +z.
    ExpectNear(HelperFunctions::GetLookAtRotation(looker, other) * Vec3(0, 0, 1), {0, 0, 1}, "look at");
    ExpectNear(HelperFunctions::GetLookAtRotation(looker, Vec3(3, 0, 0)) * Vec3(0, 0, 1), {1, 0, 0}, "look at point");
    HelperFunctions::LookAwayFrom(looker, other);
    ExpectNear(looker.Forward(), {0, 0, -1}, "look away");

    // The last argument picks the space: false copies world values whatever the child's parent
    // does, true writes the source's local values as the child's local ones.
    HelperFunctions::CopyTransformValuesFrom(*child, other, false);
    ExpectNear(child->Position(), {0, 0, 5}, "world copy position");
    ExpectNear(child->Euler(), {0, 45, 0}, "world copy rotation");
    HelperFunctions::CopyPositionFrom(*child, other, true);
    ExpectNear(child->LocalPosition(), {0, 0, 5}, "local copy position");
    HelperFunctions::CopyRotationFrom(*child, other, true);
    ExpectNear(child->LocalEuler(), {0, 45, 0}, "local copy rotation");
}

TEST_F(HelperFunctionsTest, ComponentsMasksAndColours) {
    struct Marker : Component {};
    EXPECT_FALSE(HelperFunctions::HasComponent<Marker>(*child));
    Marker& added = HelperFunctions::GetOrAddComponent<Marker>(*child);
    // Given a component in place of a node, the helper works on that component's node; the same
    // address shows that no second Marker was added.
    EXPECT_EQ(&HelperFunctions::GetOrAddComponent<Marker>(added), &added);
    EXPECT_TRUE(HelperFunctions::HasComponent<Marker>(added));
    // AddComponent adds another even when the node already has one.
    EXPECT_NE(&HelperFunctions::AddComponent<Marker>(*child), &added);

    // The mask holds layers 0 and 6. Layers 32 and -1 lie outside its 32 bits, where a plain shift
    // would be undefined, and must read as not contained.
    const unsigned mask = (1u << 0) | (1u << 6);
    for (const auto& [layer, contained] :
         std::vector<std::pair<int, bool>>{{0, true}, {6, true}, {2, false}, {31, false}, {32, false}, {-1, false}})
        EXPECT_EQ(HelperFunctions::ContainsMask(mask, layer), contained) << layer;
    EXPECT_EQ(HelperFunctions::WithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f), Vec4(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST_F(HelperFunctionsTest, AOneShotSoundPlaysAtItsPointAndGoesWhenItEnds) {
    Audio::Install();
    Time::SetScale(0);  // a paused game still hears it out
    const ClipRef clip = AudioClip::FromSamples("ding", std::vector<float>(4800, 0.5f), 1, 48'000);  // 0.1 s
    Node& played = HelperFunctions::PlayClipAtPoint(clip, {1, 2, 3}, 0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(played.Name(), "One-shot audio");
    EXPECT_EQ(played.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(Audio::PlayingCount(), 1);
    // The node is destroyed when the sound ends, which leaves the reference dangling; the handle
    // can still be asked.
    Handle<Node> handle(played);
    // Three frames are 0.05 s, half of the clip; the six after them bring it to 0.15 s, past its
    // end.
    for (int i = 0; i < 3; ++i) Engine::Step(1 / 60.0);
    EXPECT_TRUE(handle);
    for (int i = 0; i < 6; ++i) Engine::Step(1 / 60.0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Audio::PlayingCount(), 0);
    // Without a point the sound is placed at the origin.
    EXPECT_EQ(HelperFunctions::Play(clip).Position(), Vec3(0));
}

}  // namespace
