#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "PartnerKit/Tween/WendrelTween.h"
#include "PartnerKit/Tween/WendrelTweenManager.h"
#include "PartnerKit/Tween/WendrelVector3Extension.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UIRect.h"

using namespace Wendrel::Util;

namespace {

constexpr double kFrame = 0.02;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

class WendrelTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // The frame time of the frame in which a tween starts sets its step.
        Engine::Step(kFrame);
    }
    void TearDown() override { Engine::Reset(); }

    WendrelTweenManager& MakeManager(std::string name = "Tweens") {
        return SceneManager::CreateNode(std::move(name)).Add<WendrelTweenManager>();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }

    int calls = 0;
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

// One way to start a tween of some value from (1, 1, 1) to (6, 1, 1) over 0.25 s, and how to read that value.
struct Kind {
    const char* name;
    std::function<void(Node& target, Vec3 end, float duration, std::function<void()> done)> start;
    std::function<Vec3(Node& target)> read;
};

std::vector<Kind> Kinds() {
    const auto world = [](Node& n) { return n.Position(); };
    const auto local = [](Node& n) { return n.LocalPosition(); };
    const auto scale = [](Node& n) { return n.LocalScale(); };
    return {
        {"Position", [](Node& n, Vec3 e, float d, auto cb) { WendrelTween::Position(n, e, d, cb); }, world},
        {"LocalPosition", [](Node& n, Vec3 e, float d, auto cb) { WendrelTween::LocalPosition(n, e, d, cb); }, local},
        {"Scale", [](Node& n, Vec3 e, float d, auto cb) { WendrelTween::Scale(n, e, d, cb); }, scale},
        {"UI Position", [](Node& n, Vec3 e, float d, auto cb) { WendrelTween::Position(*n.Get<UIRect>(), e, d, cb); },
         local},
        {"PositionAsync", [](Node& n, Vec3 e, float d, auto cb) { WendrelTween::PositionAsync(n, e, d, cb); }, world},
        {"UI LocalPositionAsync",
         [](Node& n, Vec3 e, float d, auto cb) { WendrelTween::LocalPositionAsync(*n.Get<UIRect>(), e, d, cb); },
         local},
        {"ScaleAsync", [](Node& n, Vec3 e, float d, auto cb) { WendrelTween::ScaleAsync(n, e, d, cb); }, scale},
    };
}

// A target whose world and local values differ, so that a tween of the wrong one shows.
Node& MakeTarget(Vec3 start) {
    Node& parent = SceneManager::CreateNode("Parent");
    parent.SetPosition({100, 0, 0});
    Node& target = UIRect::Create(parent, "Target").node();
    target.SetPosition(start);
    target.SetLocalPosition(target.LocalPosition());
    target.SetLocalScale(start);
    return target;
}

// 0.25 s at a 0.02 s frame: a change of 1/12.5 of the way per step and 12 steps; after the twelfth the value
// stands at 96 % and the end write closes the rest one frame later.
TEST_F(WendrelTweenTest, EveryKindStepsOncePerFrameAndWritesItsEndAfterTheLastStep) {
    MakeManager();
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        calls = 0;
        Node& target = MakeTarget({1, 1, 1});
        const Vec3 start = kind.read(target), end = start + Vec3(5, 0, 0);
        kind.start(target, end, 0.25f, Count());
        ExpectNear(kind.read(target), start + Vec3(0.4f, 0, 0));  // the first step is written at once
        Frames(11);
        ExpectNear(kind.read(target), start + Vec3(4.8f, 0, 0));
        EXPECT_EQ(calls, 0);
        Frames(1);
        EXPECT_EQ(kind.read(target), end);
        EXPECT_EQ(calls, 1);
        Frames(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(WendrelTweenTest, WithoutStepsTheEndIsWrittenAndCalledBackDuringTheCall) {
    MakeManager();
    struct Case {
        const char* name;
        float duration;
        bool endIsStart;
        double frame;
        float timeScale;
    };
    const Case cases[] = {
        {"zero duration", 0, false, kFrame, 1},
        {"end equal to the value", 0.25f, true, kFrame, 1},
        {"time scale 0", 0.25f, false, kFrame, 0},
    };
    for (const Case& c : cases) {
        Time::SetScale(c.timeScale);
        Engine::Step(c.frame);
        for (const Kind& kind : Kinds()) {
            SCOPED_TRACE(std::string(c.name) + ", " + kind.name);
            calls = 0;
            Node& target = MakeTarget({1, 1, 1});
            const Vec3 end = c.endIsStart ? kind.read(target) : Vec3(3, 2, 1);
            kind.start(target, end, c.duration, Count());
            EXPECT_EQ(kind.read(target), end);
            EXPECT_EQ(calls, 1);
        }
    }
    // Under a millisecond of frame time the task form waits 0 ms: every step runs inside the call.
    Time::SetScale(1);
    Engine::Step(0.0005);
    calls = 0;
    Node& target = MakeTarget({1, 1, 1});
    WendrelTween::ScaleAsync(target, {2, 2, 2}, 0.25f, Count());
    EXPECT_EQ(target.LocalScale(), Vec3(2));
    EXPECT_EQ(calls, 1);
}

TEST_F(WendrelTweenTest, DelaysTakeIdsFromZeroAndStopByIdPreventsTheCallback) {
    MakeManager();
    int first = 0, second = 0;
    EXPECT_EQ(WendrelTween::Delay(0.1f, [&] { ++first; }), 0);
    EXPECT_EQ(WendrelTween::Delay(0.1f, [&] { ++second; }), 1);
    Node& target = MakeTarget({0, 0, 0});
    WendrelTween::Scale(target, {2, 2, 2}, 0.1f);  // every routine takes an id, even those that hand back none
    EXPECT_EQ(WendrelTween::Delay(0.5f), 3);

    Frames(2);
    WendrelTween::Stop(0);
    Frames(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    WendrelTween::Stop(1);  // an id whose routine has ended is still known
    EXPECT_THROW(WendrelTween::Stop(7), std::out_of_range);
}

TEST_F(WendrelTweenTest, RoutinesNeedALiveManagerAndCanWaitForOne) {
    Node& target = MakeTarget({1, 1, 1});
    EXPECT_THROW(WendrelTween::Position(target, {5, 5, 5}, 0.1f, Count()), std::logic_error);
    EXPECT_THROW(WendrelTween::Delay(0.1f, Count()), std::logic_error);
    EXPECT_EQ(target.Position(), Vec3(1));

    Tracked owner;
    Routines::Start(owner, WendrelTweenManager::TryingRunRoutine(WendrelTween::DelayRoutine(0.05f, Count())));
    Frames(5);
    EXPECT_EQ(calls, 0);
    MakeManager();
    Frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(WendrelTween::Delay(0.1f), 0);  // the failed calls used up no id, nor did the waiting one
}

// A second manager removes itself at once; the run's fire-and-forget tweens must not notice. Only the live
// manager's destruction cuts them short, and after it they can no longer start.
TEST_F(WendrelTweenTest, OnlyTheLiveManagersDestructionCancelsTheRunsTasks) {
    WendrelTweenManager& live = MakeManager("Live");
    Node& target = MakeTarget({0, 0, 0});
    int delays = 0;
    WendrelTween::DelayAsync(0.1f, [&] { ++delays; });
    WendrelTween::PositionAsync(target, {4, 0, 0}, 0.2f, Count());

    WendrelTweenManager& duplicate = MakeManager("Duplicate");
    EXPECT_EQ(WendrelTweenManager::Instance(), &live);
    Handle<Node> duplicateNode(duplicate.node());
    Frames(1);
    EXPECT_FALSE(duplicateNode);
    Frames(10);
    EXPECT_EQ(delays, 1);
    EXPECT_EQ(target.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(calls, 1);

    calls = delays = 0;
    WendrelTween::DelayAsync(0.1f, [&] { ++delays; });
    WendrelTween::PositionAsync(target, {0, 0, 0}, 0.2f, Count());
    WendrelTween::Delay(0.05f, Count());
    Destroy(live.node());
    Frames(20);
    EXPECT_EQ(delays, 0);
    EXPECT_EQ(calls, 0);
    // Two steps of 0.4: one at the call, one in the frame whose end destroys the manager; no end write.
    ExpectNear(target.Position(), {3.2f, 0, 0});
    EXPECT_EQ(WendrelTweenManager::Instance(), nullptr);

    const int failures = Log::FailedHandlers();
    WendrelTween::DelayAsync(0, [&] { ++delays; });
    WendrelTween::PositionAsync(target, {9, 9, 9}, 0.2f, Count());
    Frames(20);
    EXPECT_EQ(delays + calls, 0);
    ExpectNear(target.Position(), {3.2f, 0, 0});
    EXPECT_EQ(Log::FailedHandlers(), failures + 2);  // each reported as an error
}

// A cancelled task ends as if finished, so whoever awaits it goes on; it just skips the end write and callback.
TEST_F(WendrelTweenTest, ACancelledTaskEndsAtItsWaitAndItsAwaiterGoesOn) {
    Node& target = MakeTarget({0, 0, 0});
    CancelSource early, late;
    early.Cancel();
    Tracked owner;
    Routines::Start(owner, WendrelTween::ScaleAsync(early, target, {0, 0, 5}, 0.25f, Count()));
    ExpectNear(target.LocalScale(), {0, 0, 0.4f});

    bool resumed = false;
    auto awaiting = [&]() -> Routine {
        auto task = WendrelTween::PositionAsync(late, target, {0, 5, 0}, 0.25f, Count());
        co_await task;
        resumed = true;
    };
    Routines::Start(owner, awaiting());
    Frames(3);
    late.Cancel();
    Frames(20);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(calls, 0);
    ExpectNear(target.Position(), {0, 1.6f, 0});
    ExpectNear(target.LocalScale(), {0, 0, 0.4f});
    EXPECT_EQ(Log::FailedHandlers(), 0);
}

TEST_F(WendrelTweenTest, ADestroyedTargetEndsItsTweensQuietly) {
    MakeManager();
    Node& target = MakeTarget({0, 0, 0});
    WendrelTween::Position(target, {1, 0, 0}, 0.2f, Count());
    WendrelTween::ScaleAsync(target, {3, 3, 3}, 0.2f, Count());
    Frames(2);
    Destroy(target);
    Frames(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Log::FailedHandlers(), 0);
}

TEST_F(WendrelTweenTest, TheAlphaTweenLeavesRedGreenAndBlueAsTheyAreAtEachStep) {
    MakeManager();
    Node& node = MakeTarget({0, 0, 0});
    auto& image = node.Add<Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1};
    WendrelTween::AlphaAsync(image, 0, 0.1f, Count());
    EXPECT_NEAR(image.color.a, 0.8f, 1e-5f);
    Frames(2);
    image.color = {0.9f, 0.8f, 0.7f, image.color.a};
    EXPECT_NEAR(image.color.a, 0.4f, 1e-5f);
    Frames(10);
    EXPECT_EQ(image.color, Vec4(0.9f, 0.8f, 0.7f, 0));
    EXPECT_EQ(calls, 1);
}

TEST(WendrelVector3ExtensionTest, ReplacesOneComponentAndKeepsTheOthers) {
    constexpr Vec3 v{1, 2, 3};
    static_assert(WendrelVector3Extension::ChangeY(v, 5) == Vec3(1, 5, 3));
    EXPECT_EQ(WendrelVector3Extension::ChangeX(v, -4), Vec3(-4, 2, 3));
    EXPECT_EQ(WendrelVector3Extension::ChangeY(v, 5), Vec3(1, 5, 3));
    EXPECT_EQ(WendrelVector3Extension::ChangeZ(v, 0.5f), Vec3(1, 2, 0.5f));
}

}  // namespace
