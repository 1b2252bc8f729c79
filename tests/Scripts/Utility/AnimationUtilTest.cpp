/*
 * Steps the engine by hand, a hundredth of a second per frame, and checks where the shake, pop,
 * damage number and slide helpers have put a node part of the way through and at the end.
 * Expectations are tied to frame counts, so they depend on the durations passed in or built into
 * the helpers. Shake routines run under the fixture's owner, and UI elements hang from its canvas.
 * Tweens gathered in a caller's list stay there after they end, and the tests count them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Tween/Tween.h"
#include "Platform/UITestSupport.h"
#include "Scripts/Utility/AnimationUtil.h"
#include "Scripts/Utility/UISlide.h"

using namespace ui_test;

namespace {

constexpr double kFrame = 0.01;

class AnimationUtilTest : public WindowlessUI {
protected:
    void SetUp() override {
        WindowlessUI::SetUp();
        Tween::Install();
        canvas = &MakeCanvas();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }
    // Runs a shake to its end and lists the x at which each of its tweens ended.
    template <class Read>
    std::vector<float> RunShake(Routine shake, AnimationUtil::TweenList& tweens, Read read) {
        std::vector<float> stops;
        // The shake adds tweens while it runs, so new entries are looked for before each frame;
        // that way a tween has its hook before the next step can end it. The hooks write to the
        // local list stops, so the shake must be over within the 400 frames, 4 s.
        size_t seen = 0;
        Routines::Start(owner, std::move(shake));
        for (int frame = 0; frame < 400; ++frame) {
            while (seen < tweens.size()) {
                const size_t index = seen++;
                // The shake keeps OnComplete for itself; a completed tween is killed right after it.
                tweens[index].OnKill([&stops, read] { stops.push_back(read()); });
            }
            Frames(1);
        }
        return stops;
    }

    Tracked owner;
    Canvas* canvas = nullptr;
};

TEST_F(AnimationUtilTest, ShakesAlternateWithShrinkingStepsAndEndWhereTheyStarted) {
    struct Case {
        int numStep;
        // One entry per move: the remaining step count times 0.1, positive when that count is even
        // and negative when it is odd. Four steps give 0.4, -0.3, 0.2, -0.1 and then a closing
        // move to 0, so there is one move more than steps.
        std::vector<float> offsets;
    };
    for (const Case& c : {Case{4, {0.4f, -0.3f, 0.2f, -0.1f, 0}}, Case{3, {-0.3f, 0.2f, -0.1f, 0}}, Case{0, {0}}}) {
        SCOPED_TRACE(c.numStep);
        Node& node = SceneManager::CreateNode("Shaken");
        node.SetPosition({5, 1, 0});
        AnimationUtil::TweenList tweens;
        const auto stops = RunShake(AnimationUtil::Vibrate(node, c.numStep, 0.1f, 0.05f, tweens), tweens,
                                    [&node] { return node.Position().x; });
        ASSERT_EQ(stops.size(), c.offsets.size());
        for (size_t i = 0; i < stops.size(); ++i) EXPECT_NEAR(stops[i], 5 + c.offsets[i], 1e-4f) << "move " << i;
        EXPECT_EQ(tweens.size(), c.offsets.size());
    }

    // In width units, and with an odd count the first two moves go the same way.
    UIRect& badge = MakeRect(canvas->node(), "Badge", {0, 0}, {100, 40});
    badge.node().SetLocalPosition({20, 0, 0});
    AnimationUtil::TweenList tweens;
    const auto stops = RunShake(AnimationUtil::UIVibrate(badge, 3, 0.1f, 0.05f, tweens), tweens,
                                [&badge] { return badge.node().LocalPosition().x; });
    // The badge is 100 wide, so 0.1 makes 10 units per remaining step: 3 * 10, 2 * 10, 1 * 10,
    // then back to 20.
    const std::vector<float> expected{20 + 30, 20 + 20, 20 - 10, 20};
    ASSERT_EQ(stops.size(), expected.size());
    for (size_t i = 0; i < stops.size(); ++i) EXPECT_NEAR(stops[i], expected[i], 1e-3f) << "move " << i;
}

TEST_F(AnimationUtilTest, PopsAndTheDamageNumberEndWhereTheyBegan) {
    Node& node = SceneManager::CreateNode("Popped");
    node.SetLocalScale({1, 2, 1});
    int done = 0;
    AnimationUtil::ScaleUpDown(node, 1.5f, 0.1f, [&] { ++done; });
    Frames(10);
    // 0.1 s in, y is 2 * 1.5 = 3: the factor multiplies the node's own scale instead of replacing
    // it.
    EXPECT_NEAR(node.LocalScale().y, 3, 1e-4f);  // the top of the first pop
    Frames(32);
    EXPECT_EQ(node.LocalScale(), Vec3(1, 2, 1));
    EXPECT_EQ(done, 1);

    UIRect& rect = MakeRect(canvas->node(), "Damage", {0, 0}, {200, 80});
    rect.node().SetLocalPosition({10, 20, 0});
    auto& text = rect.node().Add<Text>();
    text.SetText("-5");
    text.color = {1, 0.5f, 0, 1};
    // Inactive beforehand, so that the check below shows the helper switching the node on.
    rect.node().SetActive(false);
    AnimationUtil::TweenList tweens;
    AnimationUtil::ShowDamage(text, tweens);
    EXPECT_TRUE(rect.node().ActiveSelf());
    EXPECT_EQ(text.color.a, 0);
    Frames(45);  // 0.45 s: risen, fully shown, the fade-out not yet begun
    EXPECT_EQ(text.color.a, 1);
    EXPECT_GT(rect.node().LocalPosition().y, 20.3f);
    Frames(50);
    EXPECT_FALSE(rect.node().ActiveSelf());
    // The number ended hidden, yet its colour, alpha and place are back as they were, so the same
    // text can be shown again.
    EXPECT_EQ(text.color, Vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(rect.node().LocalPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(tweens.size(), 4u);
}

TEST_F(AnimationUtilTest, AHorizontalSlideOutLeavesTheElementHiddenAtItsVisiblePlace) {
    UIRect& panel = MakeRect(canvas->node(), "Panel", {0, 0}, {200, 80});
    panel.node().SetLocalPosition({0, 30, 4});
    panel.node().SetActive(false);
    UISlideHorizontal horizontal;
    IUISlide& slide = horizontal;
    slide.SlideIn(panel, 0, -1200);
    EXPECT_TRUE(panel.node().ActiveSelf());
    // Only x jumps to the hidden place; y and z keep the panel's own values.
    EXPECT_EQ(panel.node().LocalPosition(), Vec3(-1200, 30, 4));
    Frames(31);
    EXPECT_EQ(panel.node().LocalPosition(), Vec3(0, 30, 4));
    slide.SlideOut(panel, 0, -1200);
    Frames(15);
    EXPECT_LT(panel.node().LocalPosition().x, -600);
    Frames(16);
    EXPECT_FALSE(panel.node().ActiveSelf());
    EXPECT_EQ(panel.node().LocalPosition(), Vec3(0, 30, 4));

    UISlideVertical vertical;
    vertical.SlideIn(panel, 30, -2000);
    EXPECT_EQ(panel.node().LocalPosition().y, -2000);
    Frames(51);
    EXPECT_EQ(panel.node().LocalPosition().y, 30);
}

}  // namespace
