/*
 * Checks small helpers for tweens, waits, level difficulty, screen shape, navigation, hierarchy
 * searches, turns, following and text. Where time matters, a test sets up its objects, starts the
 * helper and steps the engine in frames of 0.05 s; the wait test varies the frame length on
 * purpose. The fixture installs the tween system before a test and resets the engine after it. The
 * text helper needs no engine and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Render/MeshRenderer.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Scripts/Utility/FollowTransform.h"
#include "Scripts/Utility/NavMeshUtil.h"
#include "Scripts/Utility/SeparateRotationFromParent.h"
#include "Scripts/Utility/StringUtil.h"
#include "Scripts/Utility/TransformUtil.h"

// Reaches the wait that the helpers keep for their own use.
struct CommonUtilProbe {
    // The struct stands outside the unnamed namespace, as a type in there would be local to this
    // source file and could not be the one a header names.
    static Routine WaitFor(float amount, CommonUtil::Callback onCompletedAction) {
        return CommonUtil::WaitFor(amount, std::move(onCompletedAction));
    }
};

namespace {

using GameEnum::LevelDifficulty;

class CommonUtilTest : public ::testing::Test {
protected:
    void SetUp() override { Tween::Install(); }
    void TearDown() override { Engine::Reset(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(0.05);
    }
};

TEST_F(CommonUtilTest, StopAllTweensStopsEveryLiveTweenAndLeavesTheListAsItWas) {
    Tracked owner;
    float a = 0, b = 0, finished = 0;
    int completions = 0;
    // The inner lambda refers to the caller's float itself, not to the parameter, so it stays
    // valid after track returns.
    const auto track = [&](float& value) { return [&value](float v) { value = v; }; };
    CommonUtil::TweenList tweens;
    CommonUtil::StopAllTweens(tweens);  // nothing to do
    // The list gets one handle of each kind: a tween that ends by itself after 0.1 s, a running
    // one, an empty handle and an endless loop.
    tweens.push_back(Tween::Virtual(owner, 0.f, 1.f, 0.1f, track(finished)));
    tweens.push_back(Tween::Virtual(owner, 0.f, 1.f, 1, track(a)).OnComplete([&] { ++completions; }));
    tweens.push_back(TweenHandle());
    tweens.push_back(Tween::Virtual(owner, 0.f, 1.f, 1, track(b)).SetLoops(-1).OnComplete([&] { ++completions; }));
    // A kill that starts another tween into the list: that one is walked too.
    tweens[1].OnKill([&] { tweens.push_back(Tween::Virtual(owner, 0.f, 1.f, 1, track(b))); });
    Frames(4);
    ASSERT_FALSE(tweens[0].IsAlive());
    const CommonUtil::TweenList before = tweens;

    // The kill callback of the second tween adds a fifth handle during the walk. That may move the
    // list's storage, so a walk that held iterators or references into it would break.
    CommonUtil::StopAllTweens(tweens);
    ASSERT_EQ(tweens.size(), before.size() + 1);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(tweens[i] == before[i]) << i;
    for (const auto& tween : tweens) EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(Tween::Count(), 0);
    const float aStopped = a;
    // 2 s, twice the length of the tweens: a live one would have reached 1 by now.
    Frames(40);
    EXPECT_EQ(completions, 0);  // stopped, not completed
    EXPECT_EQ(a, aStopped);
    EXPECT_LT(a, 1);
}

// Levels count from 1, so level n reads entry n - 1. Level 4 is the last of the four entries; 5
// and 500 lie past the end, 0 and -3 before the start, and these give Normal, as an empty list
// does.
TEST_F(CommonUtilTest, LevelDifficultyIsTheEntryOfTheLevelAndNormalPastTheList) {
    const std::vector<LevelDifficulty> list{LevelDifficulty::Hard, LevelDifficulty::VeryHard, LevelDifficulty::Normal,
                                            LevelDifficulty::Hard};
    struct Case {
        int level;
        LevelDifficulty expected;
    };
    for (const Case c :
         {Case{1, LevelDifficulty::Hard}, Case{2, LevelDifficulty::VeryHard}, Case{3, LevelDifficulty::Normal},
          Case{4, LevelDifficulty::Hard}, Case{5, LevelDifficulty::Normal}, Case{500, LevelDifficulty::Normal},
          Case{0, LevelDifficulty::Normal}, Case{-3, LevelDifficulty::Normal}})
        EXPECT_EQ(CommonUtil::GetLevelDifficulty(c.level, list), c.expected) << "level " << c.level;
    EXPECT_EQ(CommonUtil::GetLevelDifficulty(1, {}), LevelDifficulty::Normal);
    EXPECT_EQ(CommonUtil::GetScreenSizeWorld(10, 0.5f), Vec2(10, 20));
    // A view under the top tenth of a landscape window: the part of it under the 9:16 column; a portrait one is
    // under the column whole.
    EXPECT_FLOAT_EQ(CommonUtil::ColumnAspect(1280.f / 648, 0.9f), 0.625f);
    // For the wide view above, 648 is 0.9 of a window 720 high; its 9:16 column is 405 wide, and
    // 405 / 648 = 0.625. Here the window is 540 by 960, exactly 9:16, so the view's own aspect
    // comes back.
    EXPECT_FLOAT_EQ(CommonUtil::ColumnAspect(540.f / 864, 0.9f), 540.f / 864);
    EXPECT_FLOAT_EQ(CommonUtil::ColumnAspect(0.5f, 1), 0.5f);
}

TEST_F(CommonUtilTest, TheHitFlashGoesToTheEndColourAndBackIntoTheCallersList) {
    Tracked renderer;
    // No colour on the way between the two ends, so the checks can only pass once the setter has
    // been called.
    Vec4 albedo{-1};
    CommonUtil::TweenList tweens;
    CommonUtil::OnHitColorEffect(
        renderer, [&](Vec4 c) { albedo = c; }, Vec4(1), Vec4(1, 0, 0, 1), 0.2f, tweens);
    ASSERT_EQ(tweens.size(), 1u);
    // The 0.2 s is the time for one way: four frames to red, four more back to white, in a single
    // tween.
    Frames(4);
    EXPECT_EQ(albedo, Vec4(1, 0, 0, 1));
    Frames(4);
    EXPECT_EQ(albedo, Vec4(1));
    EXPECT_FALSE(tweens[0].IsAlive());
}

// On a renderer the flash goes through the block given, which keeps its other values.
TEST_F(CommonUtilTest, TheHitFlashOnARendererSetsAlbedoInACopyOfTheBlock) {
    Node& node = SceneManager::CreateNode("Block");
    auto& renderer = node.Add<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetFloat("_Glow", 2);
    CommonUtil::TweenList tweens;
    CommonUtil::OnHitColorEffect(renderer, block, Vec4(1), Vec4(1, 0, 0, 1), 0.2f, tweens);
    ASSERT_EQ(tweens.size(), 1u);
    MaterialPropertyBlock applied;
    Frames(4);
    renderer.GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetColor("_Albedo"), Vec4(1, 0, 0, 1));
    EXPECT_EQ(applied.GetFloat("_Glow"), 2);
    Frames(4);
    renderer.GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetColor("_Albedo"), Vec4(1));
    EXPECT_FALSE(block.HasProperty("_Albedo")) << "the caller's block is left as it was";
}

// The wait takes whole steps as long as the frame it started in, however long later frames are; started before any
// frame has run, it waits the amount in one.
TEST_F(CommonUtilTest, TheWaitTakesWholeStepsOfItsFirstFrame) {
    // No frame has run yet, so the full 0.12 s is one wait: 0.1 s is too short, 0.2 s is enough.
    Tracked owner;
    int called = 0;
    const auto callback = [&] { ++called; };
    Routines::Start(owner, CommonUtilProbe::WaitFor(0.12f, callback));
    Engine::Step(0.1);
    EXPECT_EQ(called, 0);
    Engine::Step(0.1);
    EXPECT_EQ(called, 1);

    // Sets the frame length from which the next wait takes its step: 0.05, 0.10, 0.15 passes 0.12
    // at the third. The later frames last 0.1 s, so a wait that added up real time would end after
    // two of them.
    Engine::Step(0.05);
    Routines::Start(owner, CommonUtilProbe::WaitFor(0.12f, callback));  // three steps of 0.05 s, a frame each
    Engine::Step(0.1);
    Engine::Step(0.1);
    EXPECT_EQ(called, 1);
    Engine::Step(0.1);
    EXPECT_EQ(called, 2);
    // The callback runs inside Start, before another frame.
    Routines::Start(owner, CommonUtilProbe::WaitFor(0, callback));
    EXPECT_EQ(called, 3) << "nothing to wait for";
}

// Arrived means laid out and within the stopping distance.
TEST_F(CommonUtilTest, AnAgentHasArrivedOnceItsWayIsLaidOutAndNearlyWalked) {
    Node& node = SceneManager::CreateNode("Walker");
    auto& agent = node.Add<NavAgent>();
    agent.speed = 1;
    agent.stoppingDistance = 0.5f;
    EXPECT_TRUE(NavMeshUtil::IsReachedDestination(agent)) << "nowhere to go";
    // 0.2 is within the stopping distance of 0.5, so only the pending path can make this false.
    agent.SetDestination({0.2f, 0, 0});
    EXPECT_FALSE(NavMeshUtil::IsReachedDestination(agent)) << "close, but the way is not laid out yet";
    Frames(1);
    EXPECT_TRUE(NavMeshUtil::IsReachedDestination(agent));
    agent.SetDestination({2, 0, 0});
    Frames(1);
    EXPECT_FALSE(NavMeshUtil::IsReachedDestination(agent));
    // From 2 down to the stopping distance of 0.5 is 1.5 units, 1.5 s at speed 1, which is 30
    // frames.
    Frames(30);
    EXPECT_TRUE(NavMeshUtil::IsReachedDestination(agent));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.5f);
}

// Marks the nodes that the searches should find, in the order they should find them.
struct Marker : Component {
    explicit Marker(int id) : id(id) {}
    int id;
};

TEST_F(CommonUtilTest, HierarchySearchesWalkInTheirOrderAndStartWhereTheySay) {
    Node& root = SceneManager::CreateNode("Root");
    root.Add<Marker>(1);
    Node& hidden = root.AddChild("Hidden");
    hidden.SetActive(false);
    hidden.AddChild("Deep").Add<Marker>(2);
    Node& twice = root.AddChild("Twice");
    twice.Add<Marker>(3);
    twice.Add<Marker>(99);  // only the first of a node counts

    std::vector<int> ids;
    for (Marker* m : TransformUtil::GetComponentsFromAllChildren<Marker>(root)) ids.push_back(m->id);
    // The root itself comes first, inactive nodes count, and the walk finishes one child's subtree
    // before the next child: level by level the order would be 1, 3, 2.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TransformUtil::GetComponentFromParents<Marker>(twice)->id, 1);  // its own is skipped
    EXPECT_EQ(TransformUtil::GetComponentFromParents<Marker>(root), nullptr);

    Node& ui = SceneManager::CreateNode("UI");
    auto& outer = ui.Add<Canvas>();
    Node& panel = ui.AddChild("Panel");
    Node& nested = panel.AddChild("Nested");
    auto& inner = nested.Add<Canvas>();
    // Unlike the component search above, this one begins at the node itself.
    EXPECT_EQ(TransformUtil::GetCanvasFromParents(nested), &inner);
    EXPECT_EQ(TransformUtil::GetCanvasFromParents(nested.AddChild("Label")), &inner);
    EXPECT_EQ(TransformUtil::GetCanvasFromParents(panel), &outer);
    EXPECT_EQ(TransformUtil::GetCanvasFromParents(root), nullptr);
}

TEST_F(CommonUtilTest, QuarterAndHalfTurnsEndAtTheirYawAndCallBack) {
    using Turn = void (*)(Node&, TransformUtil::TweenList&, float, TransformUtil::Callback);
    struct Case {
        const char* name;
        Turn turn;
        float yaw;
    };
    // From a yaw of 30: plus 90 is 120, minus 90 is -60 or 300, plus 180 is 210.
    for (const Case& c : {Case{"right", TransformUtil::RotateRight, 120}, Case{"left", TransformUtil::RotateLeft, 300},
                          Case{"back", TransformUtil::RotateBack, 210}}) {
        SCOPED_TRACE(c.name);
        Node& node = SceneManager::CreateNode("Turning");
        node.SetEuler({10, 30, 0});
        TransformUtil::TweenList tweens;
        int done = 0;
        c.turn(node, tweens, 0.2f, [&] { ++done; });
        Frames(5);
        EXPECT_NEAR(node.Euler().y, c.yaw, 1e-3f);
        EXPECT_NEAR(node.Euler().x, 10, 1e-3f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(tweens.size(), 1u);
        EXPECT_EQ(TransformUtil::GetMaintainedXEulerAngle(node, 45).x, 45);
    }
}

TEST_F(CommonUtilTest, FollowersKeepToTheirTargetsPlaceAndTheirOwnTurn) {
    Node& target = SceneManager::CreateNode("Target");
    Node& follower = SceneManager::CreateNode("Follower");
    follower.Add<FollowTransform>().followTarget = &target;
    Node& parent = SceneManager::CreateNode("Parent");
    Node& upright = parent.AddChild("Upright");
    upright.SetEuler({0, 20, 0});
    upright.Add<SeparateRotationFromParent>();
    // World rotation, taken before the parent turns. The parent turns before the first frame, so
    // the component has to remember its rotation earlier than that.
    const Quat kept = upright.Rotation();

    target.SetPosition({3, 4, 5});
    parent.SetEuler({0, 0, 90});
    Frames(1);
    EXPECT_EQ(follower.Position(), Vec3(3, 4, 5));
    EXPECT_NEAR(glm::dot(upright.Rotation(), kept), 1, 1e-5f);
    Destroy(target);
    Frames(2);
    EXPECT_EQ(follower.Position(), Vec3(3, 4, 5));  // without a target it stays put
}

TEST(StringUtilTest, SpacesGoBeforeEveryCapitalButALeadingOne) {
    struct Case {
        const char* input;
        const char* expected;
    };
    for (const Case c : {Case{"BlockSplit", "Block Split"}, Case{"ABC", "A B C"}, Case{"", ""},
                         Case{"freezeTime", "freeze Time"}, Case{"Hammer", "Hammer"}})
        EXPECT_EQ(StringUtil::AddSpaceBeforeUppercase(c.input), c.expected) << c.input;
}

}  // namespace
