#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Canvas.h"
#include "Scripts/Utility/CommonUtil.h"
#include "Scripts/Utility/FollowTransform.h"
#include "Scripts/Utility/SeparateRotationFromParent.h"
#include "Scripts/Utility/StringUtil.h"
#include "Scripts/Utility/TransformUtil.h"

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
    const auto track = [&](float& value) { return [&value](float v) { value = v; }; };
    CommonUtil::TweenList tweens;
    CommonUtil::StopAllTweens(tweens);  // nothing to do
    tweens.push_back(Tween::Virtual(owner, 0.f, 1.f, 0.1f, track(finished)));
    tweens.push_back(Tween::Virtual(owner, 0.f, 1.f, 1, track(a)).OnComplete([&] { ++completions; }));
    tweens.push_back(TweenHandle());
    tweens.push_back(Tween::Virtual(owner, 0.f, 1.f, 1, track(b)).SetLoops(-1).OnComplete([&] { ++completions; }));
    // A kill that starts another tween into the list: that one is walked too.
    tweens[1].OnKill([&] { tweens.push_back(Tween::Virtual(owner, 0.f, 1.f, 1, track(b))); });
    Frames(4);
    ASSERT_FALSE(tweens[0].IsAlive());
    const CommonUtil::TweenList before = tweens;

    CommonUtil::StopAllTweens(tweens);
    ASSERT_EQ(tweens.size(), before.size() + 1);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(tweens[i] == before[i]) << i;
    for (const auto& tween : tweens) EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(Tween::Count(), 0);
    const float aStopped = a;
    Frames(40);
    EXPECT_EQ(completions, 0);  // stopped, not completed
    EXPECT_EQ(a, aStopped);
    EXPECT_LT(a, 1);
}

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
}

TEST_F(CommonUtilTest, TheHitFlashGoesToTheEndColourAndBackIntoTheCallersList) {
    Tracked renderer;
    Vec4 albedo{-1};
    CommonUtil::TweenList tweens;
    CommonUtil::OnHitColorEffect(
        renderer, [&](Vec4 c) { albedo = c; }, Vec4(1), Vec4(1, 0, 0, 1), 0.2f, tweens);
    ASSERT_EQ(tweens.size(), 1u);
    Frames(4);
    EXPECT_EQ(albedo, Vec4(1, 0, 0, 1));
    Frames(4);
    EXPECT_EQ(albedo, Vec4(1));
    EXPECT_FALSE(tweens[0].IsAlive());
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
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TransformUtil::GetComponentFromParents<Marker>(twice)->id, 1);  // its own is skipped
    EXPECT_EQ(TransformUtil::GetComponentFromParents<Marker>(root), nullptr);

    Node& ui = SceneManager::CreateNode("UI");
    auto& outer = ui.Add<Canvas>();
    Node& panel = ui.AddChild("Panel");
    Node& nested = panel.AddChild("Nested");
    auto& inner = nested.Add<Canvas>();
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
