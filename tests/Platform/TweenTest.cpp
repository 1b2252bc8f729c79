/*
 * Checks the easing functions and curves by themselves, then tweens, sequences, paths and the
 * TweenAnimation component as they play. Most timing tests move tweens directly with
 * Tween::StepAll; those about frames, the time scale or component lifecycles call Tween::Install
 * and step the engine instead. A tween belongs to a target, such as the fixture's owner, a node or
 * a component, and the returned handle carries its settings, callbacks and control.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tween/AnimationCurve.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TweenAnimation.h"

namespace {

class TweenTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Reset(); }

    // A tween of `value` that runs at an even pace, so that times give easy values.
    TweenHandle Linear(float& value, float from, float to, float seconds) {
        // The setter holds a reference, so the variable must outlive the stepping of the tween.
        // The ease is set here because the default one is not linear.
        return Tween::Virtual(owner, from, to, seconds, [&value](float v) { value = v; }).SetEase(Ease::Linear);
    }

    Tracked owner;
};

constexpr float kTight = 1e-5f;

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndPassesItsMidpoints) {
    // Casting the index relies on the eases being numbered from 0 without gaps, with Count last.
    for (int i = 0; i < int(Ease::Count); ++i) {
        const Ease ease = Ease(i);
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        EXPECT_EQ(Easing::Evaluate(ease, 0), 0.f);
        EXPECT_EQ(Easing::Evaluate(ease, 1), 1.f);
        // Starts at a value no ease in the loop has, so a Parse that reports success without
        // writing its result is caught.
        Ease parsed = Ease::Count;
        EXPECT_TRUE(Easing::Parse(Easing::Name(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    EXPECT_EQ(Easing::Name(Ease::OutQuad), "OutQuad");  // names are stored keys: they must match the enum
    EXPECT_EQ(Easing::Name(Ease::InOutBounce), "InOutBounce");
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Expected values follow the usual formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, OutQuart
    // at 0.5 is 1 - 0.5^4 = 0.9375, and InExpo at 0.5 is 2^-5 = 0.03125. OutElastic first crosses
    // 1 at 0.075, where its sine term is zero.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},   {Ease::InSine, 0.5f, 0.29289322f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutElastic, 0.075f, 1.f},   {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, kTight) << Easing::Name(c.ease) << " at " << c.t;
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1.f);  // overshoots before settling
}

TEST(EaseTest, OutMirrorsInAndInOutIsSymmetric) {
    const Ease families[] = {Ease::InSine, Ease::InQuad, Ease::InCubic, Ease::InQuart,   Ease::InQuint,
                             Ease::InExpo, Ease::InCirc, Ease::InBack,  Ease::InElastic, Ease::InBounce};
    for (Ease in : families) {
        // Relies on the enum listing each family as In, Out, InOut in a row; a new ease put
        // between them would break this.
        const Ease out = Ease(int(in) + 1), inOut = Ease(int(in) + 2);
        for (float t : {0.1f, 0.35f, 0.5f, 0.8f}) {
            SCOPED_TRACE(std::string(Easing::Name(in)) + " at " + std::to_string(t));
            // For InQuad at 0.1 the mirror gives 1 - 0.9^2 = 0.19, which OutQuad must return.
            EXPECT_NEAR(Easing::Evaluate(out, t), 1 - Easing::Evaluate(in, 1 - t), 1e-4f);
            EXPECT_NEAR(Easing::Evaluate(inOut, t) + Easing::Evaluate(inOut, 1 - t), 1.f, 1e-4f);
        }
    }
}

TEST_F(TweenTest, CurveEasesAndTheDefaultEaseApplyToTweens) {
    const AnimationCurve flatEnds = AnimationCurve::EaseInOut();
    EXPECT_NEAR(flatEnds.Evaluate(0.25f), 0.15625f, kTight);  // Hermite with flat tangents: 3s^2 - 2s^3
    // Outside its keys the curve holds the value of the nearest end.
    EXPECT_EQ(flatEnds.Evaluate(-1), 0.f);
    EXPECT_EQ(flatEnds.Evaluate(2), 1.f);
    // Keys out of order on purpose; the slope counts per second, so a 2 s segment doubles its pull.
    const AnimationCurve sloped({{2, 1, 0, 0}, {0, 0, 0, 2}});
    // Halfway, the start tangent weighs 0.125 and the end value 0.5. The tangent part is 0.125 *
    // slope 2 * length 2 = 0.5, which together with 0.5 * 1 gives 1.
    EXPECT_NEAR(sloped.Evaluate(1), 0.125f * 2 * 2 + 0.5f * 1, kTight);

    float curved = -1, byDefault = -1, changedDefault = -1;
    Tween::Virtual(owner, 0.f, 1.f, 1, [&](float v) { curved = v; }).SetEase(flatEnds);
    Tween::Virtual(owner, 0.f, 1.f, 1, [&](float v) { byDefault = v; });
    // A tween takes the default ease when it is made: the one created just above keeps out-quad (1
    // - 0.75^2 = 0.4375), the next one gets in-quad (0.25^2 = 0.0625).
    Tween::SetDefaultEase(Ease::InQuad);
    Tween::Virtual(owner, 0.f, 1.f, 1, [&](float v) { changedDefault = v; });
    Tween::StepAll(0.25f);
    EXPECT_NEAR(curved, 0.15625f, kTight);
    EXPECT_NEAR(byDefault, 0.4375f, kTight);  // out-quad
    EXPECT_NEAR(changedDefault, 0.0625f, kTight);
}

TEST_F(TweenTest, ReachesItsEndExactlyAndCompletesOnce) {
    float value = 0.1f;
    int starts = 0, updates = 0, completes = 0, kills = 0;
    auto get = [&] { return value; };
    auto set = [&](float v) { value = v; };
    auto tween = Tween::To(owner, get, set, 0.3f, 1)
                     .OnStart([&] { ++starts; })
                     .OnUpdate([&] { ++updates; })
                     .OnComplete([&] { ++completes; })
                     .OnKill([&] { ++kills; });
    EXPECT_EQ(Tween::Count(), 1);
    // Fourteen steps reach 0.98 s and the fifteenth 1.05 s, so the end is overshot and the last
    // five steps find no tween.
    for (int i = 0; i < 20; ++i) Tween::StepAll(0.07f);
    // Compared without tolerance: the end value must arrive as given, not as the rounded result of
    // interpolating from 0.1.
    EXPECT_EQ(value, 0.3f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 15);  // 15 steps reach 1 s; a dead tween is not stepped again
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(Tween::Count(), 0);
    tween.Complete();  // a dead handle does nothing
    tween.Restart();
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DelaysAndLoopsOfEachKind) {
    // No tween here produces -1, so it marks a value that has not been written yet.
    float yoyo = -1, incremental = -1, restart = -1;
    int cycles = 0, completes = 0;
    auto bouncing = Linear(yoyo, 0, 10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    bouncing.OnStepComplete([&] { ++cycles; }).OnComplete([&] { ++completes; });
    Linear(incremental, 0, 1, 1).SetLoops(3, LoopType::Incremental);
    Linear(restart, 0, 1, 1).SetLoops(-1);

    Tween::StepAll(0.25f);
    EXPECT_EQ(yoyo, -1);  // still waiting
    struct Expect {
        float step, yoyo, restart;
        int cycles;
    };
    // With the 0.25 s already spent, the rows stand at 0.5, 1, 1.5, 2 and 2.5 s. The yoyo tween
    // leaves its delay at 0.5 s, peaks at 1.5 s and is back at 2.5 s, completing a cycle at each
    // of the last two. The restarting one already shows the next cycle's 0 at 1 s and 2 s.
    const Expect steps[] = {
        {0.25f, 0, 0.5f, 0}, {0.5f, 5, 0, 0}, {0.5f, 10, 0.5f, 1}, {0.5f, 5, 0, 1}, {0.5f, 0, 0.5f, 2}};
    for (const auto& s : steps) {
        Tween::StepAll(s.step);
        EXPECT_FLOAT_EQ(yoyo, s.yoyo);
        EXPECT_NEAR(restart, s.restart, kTight);
        EXPECT_EQ(cycles, s.cycles);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(incremental, 2.5f);  // 2.5 s: half of the third cycle, which starts at 2
    // One step far longer than what is left must still stop at the third cycle's end.
    Tween::StepAll(10);
    EXPECT_FLOAT_EQ(incremental, 3);
    EXPECT_EQ(Tween::Count(), 1);  // the endless one
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScaleAndNewTweensWaitForTheNextFrame) {
    // Makes its tween from OnStart, in the middle of a frame, to show when such a tween first
    // moves.
    struct Starter : Component {
        float value = -1;
        void OnStart() override {
            Tween::Virtual(*this, 0.f, 1.f, 1, [this](float v) { value = v; }).SetEase(Ease::Linear);
        }
    };
    // From here on Engine::Step also advances the tweens, so this test needs no StepAll.
    Tween::Install();
    float scaled = -1, real = -1;
    bool called = false;
    Linear(scaled, 0, 1, 1);
    Linear(real, 0, 1, 1).SetUpdate(true);
    // The last argument puts the call on real time: its 0.4 s pass within two frames of 0.25 s
    // although the scale is 0.
    Tween::DelayedCall(
        owner, 0.4f, [&] { called = true; }, true);
    auto& starter = SceneManager::CreateNode("starter").Add<Starter>();
    Time::SetScale(0);
    Engine::Step(0.25);
    EXPECT_EQ(starter.value, -1);  // made in this frame's updates: it plays from the next frame
    Engine::Step(0.25);
    // The tween was stepped, but by zero seconds: it wrote its start value over the -1 and went no
    // further.
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    EXPECT_TRUE(called);
    EXPECT_EQ(starter.value, 0);  // stands still with the game
    Time::SetScale(1);
    Engine::Step(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(starter.value, 0.25f);
}

TEST_F(TweenTest, KillByTargetAndDestroyedTargetsEndTweensSilently) {
    struct Part : Component {};
    Node& a = SceneManager::CreateNode("a");
    Node& b = SceneManager::CreateNode("b");
    Node& c = SceneManager::CreateNode("c");
    Part& part = c.Add<Part>();
    int completes = 0, kills = 0;
    // Hangs the same two counters on each tween, so the totals show how tweens ended, whichever
    // target they had.
    auto count = [&](TweenHandle h) { h.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; }); };
    count(Tween::Position(a, {1, 2, 3}, 1));
    count(Tween::Scale(a, 2, 1));
    count(Tween::Position(b, {4, 0, 0}, 1));
    auto onNode = Tween::LocalPositionX(c, 5, 1);
    auto onPart = Tween::Scale(part, 3, 1);
    count(onNode);
    count(onPart);
    Tween::StepAll(0.1f);

    // Both tweens on this node end where they are: OnKill runs, OnComplete does not.
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(b));

    // With true, the tween first jumps to its end and completes, then dies, so both counters go up
    // by one.
    EXPECT_EQ(Tween::Kill(b, true), 1);
    EXPECT_EQ(b.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(completes, 1);

    // The two tweens move the same node but have different targets. Destroying the component ends
    // only the one made for it; the one made for the node lives until the node goes.
    Destroy(part);
    Engine::Step(0.1);  // the component goes at the end of the frame
    EXPECT_FALSE(onPart.IsAlive());
    EXPECT_TRUE(onNode.IsAlive());
    Destroy(c);
    Engine::Step(0.1);
    // Long enough to finish any tween of 1 s still alive, which would show in completes.
    Tween::StepAll(5);
    EXPECT_FALSE(onNode.IsAlive());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 3);  // no callback ran for the destroyed targets
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, SequencePlacesTweensByAppendJoinAndInsert) {
    Tween::SetDefaultEase(Ease::Linear);
    Node& n = SceneManager::CreateNode("n");
    std::vector<std::string> calls;
    auto seq = Tween::NewSequence(owner);
    seq.Append(Tween::PositionY(n, 1, 1))         // 0 .. 1
        .Append(Tween::PositionY(n, 0, 1))        // 1 .. 2, starting from where the first left y
        .Join(Tween::PositionX(n, 2, 1))          // 1 .. 2
        .Insert(0.5f, Tween::PositionZ(n, 1, 1))  // 0.5 .. 1.5
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("end"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .SetAutoKill(false);
    // Two appended tweens of 1 s and the 0.5 s interval. The joined and inserted ones end at 2 s
    // and 1.5 s, so they add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    EXPECT_EQ(Tween::Count(), 1);  // the tweens inside play as part of it

    // Positions at 0.5, 1, 1.5, 2 and 2.5 s. At 1.5 s, for example, x is halfway to 2, y is
    // halfway back down and z has just arrived at 1.
    const Vec3 expected[] = {{0, 0.5f, 0}, {0, 1, 0.5f}, {1, 0.5f, 1}, {2, 0, 1}, {2, 0, 1}};
    for (const Vec3& at : expected) {
        Tween::StepAll(0.5f);
        EXPECT_NEAR(glm::length(n.Position() - at), 0, kTight) << "at " << seq.Elapsed() << " s";
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "end", "complete"}));
    // Possible after completion because auto-kill was turned off; otherwise the handle would be
    // dead by now.
    seq.Rewind();  // later tweens hand y back to earlier ones: the very first start again
    EXPECT_EQ(n.Position(), Vec3(0));
}

TEST_F(TweenTest, SequenceLoopsReplayItsCallbacksAndTakesItsOwnEase) {
    float value = -1, eased = -1;
    int starts = 0, calls = 0;
    auto seq = Tween::NewSequence(owner);
    // Prepending moves what is already there back by 0.5 s, so a cycle lasts 1.5 s with its
    // callback at the end. The callback at 0 is added after that and therefore sits at the very
    // start.
    seq.Append(Linear(value, 0, 1, 1))
        .AppendCallback([&] { ++calls; })
        .PrependInterval(0.5f)
        .InsertCallback(0, [&] { ++starts; })
        .SetLoops(2);
    Tween::NewSequence(owner).Append(Linear(eased, 0, 1, 1)).SetEase(Ease::InQuad);

    Tween::StepAll(0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(starts, 1);
    // The sequence's ease bends its whole timeline: halfway through, the linear tween inside is
    // played at 0.5^2 = 0.25.
    EXPECT_FLOAT_EQ(eased, 0.25f);
    Tween::StepAll(1);  // the end of the first cycle: back to the start for the second
    EXPECT_EQ(value, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(starts, 2);
    // 2.75 s in all is 1.25 s into the second cycle; less the 0.5 s interval, the tween stands at
    // 0.75.
    Tween::StepAll(1.25f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    Tween::StepAll(1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(TweenTest, PathsPassThroughTheirWaypointsAndFaceAlongThem) {
    Node& n = SceneManager::CreateNode("n");
    // From the origin the path has three legs of 2 units, one for each second: 0.5 s is midway
    // along +x, 1 s is the first corner and 1.5 s is midway along +z.
    auto straight = Tween::Path(n, {{2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, 3).SetEase(Ease::Linear).SetLookAt(0.01f);
    straight.Goto(0.5f);
    EXPECT_NEAR(glm::length(n.Forward() - Vec3(1, 0, 0)), 0, 1e-4f);
    straight.Goto(1);
    EXPECT_NEAR(glm::length(n.Position() - Vec3(2, 0, 0)), 0, 1e-4f);
    straight.Goto(1.5f);
    EXPECT_NEAR(glm::length(n.Position() - Vec3(2, 0, 1)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(n.Forward() - Vec3(0, 0, 1)), 0, 1e-4f);
    straight.Kill();
    EXPECT_NE(n.Position(), Vec3(0, 0, 2));  // killed without completing

    Node& m = SceneManager::CreateNode("m");
    const std::vector<Vec3> waypoints = {{2, 1, 0}, {4, 0, 3}, {6, 2, 2}};
    // Starts larger than any distance on this path, so the first update replaces it.
    std::vector<float> nearest(waypoints.size(), 1e9f);
    Tween::Path(m, waypoints, 1, PathType::CatmullRom).OnUpdate([&] {
        for (size_t i = 0; i < waypoints.size(); ++i)
            nearest[i] = std::min(nearest[i], glm::length(m.Position() - waypoints[i]));
    });
    // Tiny steps adding up to 1 s: a larger step could jump past a waypoint and leave its nearest
    // distance too big even on a correct path.
    for (int i = 0; i < 2000; ++i) Tween::StepAll(0.0005f);
    for (float d : nearest) EXPECT_LT(d, 0.01f);
    EXPECT_EQ(m.Position(), waypoints.back());
}

TEST_F(TweenTest, TransformTweensTurnTheShortWayAndHonourFromAndRelative) {
    Node& n = SceneManager::CreateNode("n");
    n.SetEuler({0, 350, 0});
    auto turn = Tween::Rotation(n, {0, 10, 0}, 1).SetEase(Ease::Linear);
    turn.Goto(0.5f);
    // Halfway from 350 to 10 degrees by the short way is 0, the identity. The absolute value is
    // needed because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(n.Rotation(), Quat(1, 0, 0, 0))), 1, 1e-5f);  // through 0, not 180

    n.SetLocalScale(2);
    // Plays from the given scale up to the one the node has now, so 2 becomes the end value.
    Tween::ScaleFrom(n, 0.f, 1);
    EXPECT_EQ(n.LocalScale(), Vec3(0));  // the start is in place at once
    Tween::StepAll(1);
    EXPECT_EQ(n.LocalScale(), Vec3(2));
    // Relative, the 0.5 is added to the scale at the start: 2 + 0.5 = 2.5.
    Tween::Scale(n, 0.5f, 1).SetRelative();
    Tween::StepAll(1);
    EXPECT_EQ(n.LocalScale(), Vec3(2.5f));

    n.SetPosition({1, 0, 3});
    // Drives y alone. Had it stored the whole position at its start, the x of 7 set halfway would
    // be overwritten with 1.
    Tween::PositionY(n, 4, 1);
    Tween::StepAll(0.5f);
    n.SetPosition({7, n.Position().y, 3});  // someone else moves x meanwhile
    Tween::StepAll(0.5f);
    EXPECT_EQ(n.Position(), Vec3(7, 4, 3));
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    float v = 0;
    int laterDone = 0;
    // Declared before the tweens because the callbacks capture these handles by reference and use
    // them after they are assigned.
    TweenHandle later, victim, killer;
    Linear(v, 0, 1, 0.1f).OnComplete([&] { later = Linear(v, 0, 1, 0.1f).OnComplete([&] { ++laterDone; }); });
    // Made before its victim, so in the step it kills one tween not yet reached and then itself,
    // from inside its own callback.
    killer = Linear(v, 0, 1, 1).OnUpdate([&] {
        victim.Kill();
        killer.Kill();
    });
    victim = Linear(v, 0, 1, 1);
    Tween::StepAll(0.1f);
    EXPECT_FALSE(killer.IsAlive());
    EXPECT_FALSE(victim.IsAlive());
    EXPECT_TRUE(later.IsAlive());
    EXPECT_EQ(later.Elapsed(), 0);  // made during the step: it moves from the next one
    Tween::StepAll(0.1f);
    EXPECT_EQ(laterDone, 1);

    // Ends all tweens while they are being stepped, including the one whose callback is running
    // and the one made after it.
    Linear(v, 0, 1, 1).OnUpdate([] { Tween::KillAll(); });
    Linear(v, 0, 1, 1);
    Tween::StepAll(0.1f);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndKillsOnlyItsTween) {
    Log::SetQuiet(true);
    // The count may already hold failures from earlier tests, so only the difference is compared.
    const int failedBefore = Log::FailedHandlers();
    float bad = 0, good = 0, after = 0;
    int completes = 0, kills = 0;
    auto failing = Linear(bad, 0, 1, 1)
                       .OnUpdate([] { throw std::runtime_error("broken view"); })
                       .OnComplete([&] { ++completes; })
                       .OnKill([&] { ++kills; });
    Linear(good, 0, 1, 1);
    auto seq = Tween::NewSequence(owner);
    seq.Append(Linear(bad, 0, 1, 0.5f).OnComplete([] { throw std::logic_error("broken step"); }))
        .Append(Linear(after, 0, 1, 0.5f));
    Tween::StepAll(0.5f);
    // Two callbacks threw in this step: the failing tween's OnUpdate, and the OnComplete of the
    // sequence's first part, which ends at exactly 0.5 s.
    EXPECT_EQ(Log::FailedHandlers(), failedBefore + 2);
    EXPECT_FALSE(failing.IsAlive());
    EXPECT_EQ(kills, 1);
    Tween::StepAll(1);
    // The tween whose update threw was killed rather than finished, so OnKill ran and its
    // OnComplete never does.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(after, 1);  // the sequence went on past its failed step
}

TEST_F(TweenTest, TweenAnimationPlaysForwardBackwardsAndRewinds) {
    Tween::Install();
    TweenAnimation* anim = nullptr;
    // The fields are set inside the template, so they are in place before the component is created
    // and can act on its from value.
    Node& n = SceneManager::Instantiate([&](Node& root) {
        anim = &root.Add<TweenAnimation>();
        anim->kind = TweenAnimation::Kind::LocalMove;
        anim->useFrom = true;
        anim->from = {1, 0, 0};
        anim->to = {5, 0, 0};
        anim->ease = Ease::Linear;
    });
    EXPECT_EQ(n.LocalPosition().x, 1);  // in place as soon as it is made
    // A null action just lets time pass; otherwise the action runs first and the step follows.
    struct Expect {
        void (TweenAnimation::*action)();
        double step;
        float x;
        bool playing;
    };
    // The way from 1 to 5 takes 1 s, so 0.5 s is worth 2 units and 0.25 s is worth 1. After
    // Rewind, half a second passes and x stays at 1, since rewinding also stops the animation.
    const Expect steps[] = {
        {nullptr, 0.5, 3, true},  // plays by itself from its first frame
        {nullptr, 0.6, 5, false},
        {&TweenAnimation::PlayBackwards, 0.5, 3, true},
        {nullptr, 0.6, 1, false},
        {&TweenAnimation::Restart, 0.25, 2, true},
        {&TweenAnimation::Rewind, 0.5, 1, false},
    };
    for (const auto& s : steps) {
        if (s.action) (anim->*s.action)();
        Engine::Step(s.step);
        EXPECT_NEAR(n.LocalPosition().x, s.x, kTight);
        EXPECT_EQ(anim->Animation().IsPlaying(), s.playing);
    }
    // Having finished does not end it: the tween stays alive so that it can be played again.
    EXPECT_TRUE(anim->Animation().IsAlive());
}

TEST_F(TweenTest, TweenAnimationHoldsStillWhileHiddenAndOnlyResumesWhatWasPlaying) {
    Tween::Install();
    TweenAnimation* anim = nullptr;
    Node& n = SceneManager::Instantiate([&](Node& root) {
        anim = &root.Add<TweenAnimation>();
        anim->kind = TweenAnimation::Kind::LocalMove;
        anim->useFrom = true;
        anim->from = {0, 0, 0};
        anim->to = {4, 0, 0};
        anim->ease = Ease::Linear;
        // Endless, so IsPlaying turning false can only come from being hidden or paused, not from
        // reaching the end.
        anim->loops = -1;
    });
    Engine::Step(0.25);
    n.SetActive(false);
    // Hidden time must not count: x reached 1 after 0.25 s and would be elsewhere if these 0.5 s
    // were played.
    Engine::Step(0.5);
    EXPECT_NEAR(n.LocalPosition().x, 1, kTight);
    EXPECT_FALSE(anim->Animation().IsPlaying());
    n.SetActive(true);
    // Shown again, it carries on from 1 without a restart, and 0.25 s more brings it to 2.
    Engine::Step(0.25);
    EXPECT_NEAR(n.LocalPosition().x, 2, kTight);
    // Paused on purpose, it stays paused through being hidden and shown.
    anim->Pause();
    n.SetActive(false);
    n.SetActive(true);
    Engine::Step(0.25);
    EXPECT_NEAR(n.LocalPosition().x, 2, kTight);
    EXPECT_FALSE(anim->Animation().IsPlaying());
}

}  // namespace
