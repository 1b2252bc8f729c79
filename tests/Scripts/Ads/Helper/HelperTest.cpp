// The kit's small helpers: cutting decimals, row layouts, directions from angles, picks, in-place shuffles and sorts,
// the screen's shape, and the timed routines on their clocks.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>

#include "Kit/Ads/AdsState.h"
#include "Platform/Core/Time.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Device.h"
#include "Scripts/Ads/Helper/BezierCurves.h"
#include "Scripts/Ads/Helper/Helper.h"
#include "Scripts/Ads/Helper/StringHelper.h"

namespace {

// Compares each axis by itself with a tolerance of 0.0001, so a failure shows which axis is off
// and which case it was.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

constexpr double kFrame = 1 / 60.0;

void Play(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Step(kFrame);
}

}  // namespace

TEST(HelperTest, DecimalRoundingCutsTowardZeroAndKeepsDecimalsAFloatStandsFor) {
    struct Case {
        float num;
        int round;
        float expected;
    };
    // Digits are cut, not rounded, so 2.675 gives 2.67 and -1.239 gives -1.23. As a float 0.29 is
    // slightly below 0.29, and a bare cut of its 28.999999 hundredths would give 0.28; the helper
    // must still answer 0.29. A negative count cuts before the point: -2 turns 1234.5 into 1200.
    const Case cases[] = {
        {1.239f, 2, 1.23f}, {-1.239f, 2, -1.23f}, {0.29f, 2, 0.29f},     {2.675f, 2, 2.67f},
        {0.999f, 0, 0.f},   {12.5f, 1, 12.5f},    {1234.5f, -2, 1200.f}, {0.00049f, 3, 0.f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Helper::DecimalRounding(c.num, c.round), c.expected) << c.num << " to " << c.round;
}

TEST(HelperTest, PointsAlongADirection) {
    // The direction is brought to length one first: (0, 2, 0) becomes (0, 1, 0), three times that
    // is added to the start (1, 1, 1), and y ends at 4.
    ExpectNear(Helper::GetPointDistanceFromObject_new(3, {0, 2, 0}, {1, 1, 1}), {1, 4, 1}, "3 along a long vector");
    // A direction this short counts as none, so the start comes back unchanged.
    ExpectNear(Helper::GetPointDistanceFromObject_new(3, {0, 0.000005f, 0}, {1, 1, 1}), {1, 1, 1}, "too short");
    // The whole direction, then the distance less one along it.
    ExpectNear(Helper::GetPointDistanceFromObject(3, {0, 2, 0}, {1, 1, 1}), {1, 5, 1}, "the older form");
    // The ends come first and the control point third. At one half the weights are 0.25, 0.25 and
    // 0.5, so x is 0.5 + 0.5 = 1 and y is 0.5 * 2 = 1.
    ExpectNear(BezierCurves::GetPoint_QuadraticBezier({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 0.5f), {1, 1, 0}, "mid curve");
    EXPECT_FLOAT_EQ(BezierCurves::GetAmount_LinearIntrepolation(2, 6, 0.25f), 3);
}

TEST(HelperTest, SetPosUsesItsTableUpToTenAndMirroredRowsAbove) {
    const std::vector<std::vector<int>> table = {{1},          {2},          {1, 2},       {2, 2},       {1, 2, 2},
                                                 {1, 2, 2, 1}, {1, 2, 2, 2}, {1, 2, 3, 2}, {1, 2, 3, 3}, {2, 3, 3, 2}};
    // Up to ten the widest row plays no part; the rows come from the table, whose entry at count -
    // 1 adds up to count.
    for (int count = 1; count <= 10; ++count) EXPECT_EQ(Helper::SetPos(count, 7), table[count - 1]) << count;
    EXPECT_TRUE(Helper::SetPos(0, 7).empty());

    struct Case {
        int count, widest;
        std::vector<int> rows;
    };
    // Above ten the count is split into two halves, the second one larger by one when the count is
    // odd. Each half is laid out in rows that grow, and the second is reversed, so the widest rows
    // meet in the middle.
    const Case cases[] = {
        {11, 7, {5, 6}},              // 5 | 6
        {13, 7, {6, 7}},              // 5+1 | 5+2
        {25, 7, {5, 7, 7, 6}},        // 12 as 5+7 | 13 as 6+7, reversed
        {30, 6, {3, 6, 6, 6, 6, 3}},  // 15 = 5+6+4 spread over full rows, the rest a small first row
        {14, 4, {3, 4, 4, 3}},        // rows begin at the widest when it is under 5
    };
    for (const auto& c : cases) {
        const auto rows = Helper::SetPos(c.count, c.widest);
        EXPECT_EQ(rows, c.rows) << c.count << " in rows of at most " << c.widest;
        // However the rows are shaped, no item may be lost or added.
        EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), c.count);
    }
}

// Checks the rows of one half as rules instead of as exact layouts, over 304 pairs of count and
// width. SetPos relies on the growing order: reversing one half gives a mirrored shape only if its
// rows never shrink.
TEST(HelperTest, PosHandleRowsNeverShrinkAndStayWithinTheWidest) {
    for (int widest : {5, 6, 7, 9}) {
        for (int count = 5; count <= 80; ++count) {
            const auto rows = Helper::PosHandle(count, widest);
            EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), count) << count;
            EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << count << " in " << widest;
            // The largest row is read through an iterator, which needs at least one row; the
            // counts begin at 5, so there is one.
            EXPECT_LE(*std::max_element(rows.begin(), rows.end()), widest) << count;
        }
    }
}

TEST(HelperTest, DirectionsFromAngles) {
    // The direction has length 2 while the expected results have length 1, so both forms must
    // normalise. The start is away from the origin to show that a direction comes back and not a
    // point.
    const Vec3 right{2, 0, 0}, start{5, 5, 0};
    struct Case {
        float angle;
        Vec3 first, second;  // GetDirectionFromAngle and GetDirectionFromAngle_2
    };
    const float h = std::sqrt(0.5f);
    // The two forms agree except at 135 and 225, where the first gives the exact opposite of the
    // second. At 135, for example, the first gives (h, -h) and the second (-h, h).
    const Case cases[] = {
        {0, {1, 0, 0}, {1, 0, 0}},     {180, {-1, 0, 0}, {-1, 0, 0}},
        {90, {0, 1, 0}, {0, 1, 0}},    {360, {0, -1, 0}, {0, -1, 0}},  // the other perpendicular, not the way back to 0
        {-90, {0, 1, 0}, {0, 1, 0}},                                   // by its size
        {450, {0, 1, 0}, {0, 1, 0}},                                   // less 360
        {45, {h, h, 0}, {h, h, 0}},    {315, {h, -h, 0}, {h, -h, 0}},
        {135, {h, -h, 0}, {-h, h, 0}},  // only the second form finds the back half
        {225, {h, h, 0}, {-h, -h, 0}},
    };
    for (const auto& c : cases) {
        ExpectNear(Helper::GetDirectionFromAngle(right, c.angle, start), c.first, "first form");
        ExpectNear(Helper::GetDirectionFromAngle_2(right, c.angle, start), c.second, "second form");
    }
}

// True means that turning up through the angles is the shorter way or just as short. From 10 to
// 300 it is 290 up but 70 down, so false; from 350 to 20 it is 30 up across the full circle, so
// true; from 0 to 180 both ways are equal and up wins.
TEST(HelperTest, RotateDirectionPrefersTurningUpOnATie) {
    const auto yaw = [](float degrees) { return Math::FromEuler({0, degrees, 0}); };
    EXPECT_TRUE(Helper::GetRotateDirection(yaw(10), yaw(100)));
    EXPECT_FALSE(Helper::GetRotateDirection(yaw(10), yaw(300)));
    EXPECT_TRUE(Helper::GetRotateDirection(yaw(350), yaw(20)));
    EXPECT_TRUE(Helper::GetRotateDirection(yaw(0), yaw(180)));
}

TEST(HelperTest, RandomPicksKeepOutWhatTheyMust) {
    // A fixed seed makes the 200 rounds the same on each run.
    Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        // Besides the three excluded values, nothing below zero comes back although the range
        // starts at -3, and neither does the upper end, 6.
        const int value = Helper::RandomCustom(-3, 6, {0, 2, 4});
        EXPECT_TRUE(value == 1 || value == 3 || value == 5) << value;
        const int other = Helper::RandomUnduplicated(2, {1, 2, 3});
        EXPECT_TRUE(other == 1 || other == 3) << other;
        // This form takes its candidates from the first list and leaves out those found in the
        // second.
        const int fresh = Helper::RandomUnduplicated({1, 2, 3, 4}, {1, 3});
        EXPECT_TRUE(fresh == 2 || fresh == 4) << fresh;
    }
    // With no other value to pick, the single-value form gives the same value back, while the
    // two-list form gives 0.
    EXPECT_EQ(Helper::RandomUnduplicated(5, {5, 5}), 5);
    EXPECT_EQ(Helper::RandomUnduplicated({1, 2}, {1, 2}), 0);

    const auto codes = Helper::CountryCodes();
    EXPECT_EQ(codes.size(), 249u);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // Equal codes would stand side by side in a sorted list, so looking at neighbours is enough to
    // rule out duplicates. This depends on the order checked just above.
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    EXPECT_EQ(codes.front(), "AD");
    EXPECT_EQ(codes.back(), "ZW");
    const auto names = Helper::PlayerNames();
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 62u);
    for (auto name : names) EXPECT_TRUE(name.size() >= 3 && name.size() <= 12) << name;
}

// Three items have six orders, and 300 shuffles make it next to impossible for an even shuffle to
// miss one.
TEST(HelperTest, ShufflesKeepTheItemsAndReachEveryOrder) {
    Random::Seed(11);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> items = {0, 1, 2};
        auto& same = Helper::DisruptiveList(items);
        // The same address shows that the list is shuffled in place and returned by reference, not
        // copied.
        EXPECT_EQ(&same, &items);
        // The order is recorded before the sort below, which destroys it.
        orders.insert(items);
        std::sort(items.begin(), items.end());
        EXPECT_EQ(items, (std::vector<int>{0, 1, 2}));
    }
    EXPECT_EQ(orders.size(), 6u);
}

// The letters tell equal numbers apart. The first pass must pick b and the second d; a sort that
// took the last of the tied ones would put d in front.
TEST(HelperTest, SelectionSortTakesTheFirstOfTiedSmallest) {
    using Item = std::pair<int, char>;
    std::vector<Item> items = {{2, 'a'}, {1, 'b'}, {3, 'c'}, {1, 'd'}};
    Helper::SelectionSortList<Item>(items, [](const Item& x, const Item& y) { return x.first - y.first; });
    EXPECT_EQ(items, (std::vector<Item>{{1, 'b'}, {1, 'd'}, {2, 'a'}, {3, 'c'}}));
}

TEST(HelperTest, ScreenShapes) {
    struct Case {
        int width, height;
        bool fourThree, sixteenNine;
        float rate;
    };
    // The rate is height over width, and the shapes are recognised only when the screen is
    // upright: 1024 by 768 has the sides of a four-three screen but is not counted as one. The
    // size in pixels does not matter, as 540 by 960 and 1080 by 1920 are both 9 by 16.
    const Case cases[] = {
        {768, 1024, true, false, 4 / 3.f},  {1080, 1920, false, true, 16 / 9.f},
        {540, 960, false, true, 16 / 9.f},  {1125, 2436, false, false, 2436 / 1125.f},
        {1024, 768, false, false, 3 / 4.f},  // held sideways
    };
    for (const auto& c : cases) {
        Device::SetScreen(c.width, c.height);
        EXPECT_EQ(Helper::IsFourThreeAspect(), c.fourThree) << c.width << "x" << c.height;
        EXPECT_EQ(Helper::IsSixteenNineAspect(), c.sixteenNine) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(Helper::Rateofscreen(), c.rate) << c.width << "x" << c.height;
    }
    EXPECT_EQ(Helper::gcd(12, 18), 6);
    EXPECT_EQ(Helper::gcd(0, 5), 5);
}

TEST(HelperTest, TimedRoutinesRunOnTheirOwnClocks) {
    SceneManager::Register("Test", [](Scene&) {});
    SceneManager::Load("Test");
    Engine::Step(kFrame);
    // Half speed pulls the two clocks apart, so a routine that waits on the wrong one finishes at
    // the wrong time.
    Time::SetScale(0.5f);
    Tracked owner;

    bool gameTime = false, realTime = false, condition = false, flag = false;
    Routines::Start(owner, Helper::StartAction([&] { gameTime = true; }, 1.f));
    Routines::Start(owner, Helper::StartActionRealTime([&] { realTime = true; }, 1.f));
    Routines::Start(owner, Helper::StartAction([&] { condition = true; }, [&] { return flag; }));
    int ticks = 0, stops = 0;
    // The action repeats every 0.25 s until the condition holds, here after the third tick, and
    // then the closing action runs once.
    Routines::Start(owner, Helper::StartThread([&] { ++ticks; }, [&] { return ticks == 3; }, [&] { ++stops; }, 0.25f));
    int steps = 0, ends = 0;
    Routines::Start(owner, Helper::StartThread([&] { ++steps; }, 1.3f, [&] { ++ends; }));

    Play(1.1);
    EXPECT_TRUE(realTime);
    EXPECT_FALSE(gameTime);  // half a game second so far
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(ends, 1);  // fifteen steps of 0.02 s, as 1.3 − 1 asks
    EXPECT_EQ(steps, 14);
    EXPECT_FALSE(condition);
    flag = true;
    // Now 2.1 real seconds have passed, which is 1.05 game seconds, just enough for the one-second
    // wait. The stop and end counts must not move again.
    Play(1.0);
    EXPECT_TRUE(gameTime);
    EXPECT_TRUE(condition);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(ends, 1);

    // With neither a delay nor a condition there is nothing to wait for, and the call itself
    // throws before any routine is started.
    EXPECT_THROW(Helper::StartAction([] {}), std::logic_error);
    Engine::Reset();
}

TEST(HelperTest, LocalRotationArrivesWithinEightDegreesAndReportsOnce) {
    SceneManager::Register("Test", [](Scene&) {});
    SceneManager::Load("Test");
    Engine::Step(kFrame);
    Node& bird = SceneManager::CreateNode("Bird");
    const Quat target = Math::FromEuler({0, 90, 0});
    int arrived = 0;
    const RoutineId turning =
        Routines::Start(bird, Helper::DOLocalRotateQuaternion(target, 5, Handle<Node>(bird), [&] { ++arrived; }));
    Play(0.1);
    EXPECT_EQ(arrived, 0);
    Play(3);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(Routines::IsRunning(turning));
    // The angle between two rotations is twice the arc cosine of their dot product. The absolute
    // value is needed because a quaternion and its negative are the same rotation, and the cap at
    // 1 because rounding slightly above it would make the arc cosine undefined.
    const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(bird.LocalRotation(), target)), 1.f)));
    EXPECT_LE(apart, 8.f);
    // The bird is left a little short of the target, which shows that arrival does not snap it
    // onto the exact rotation.
    EXPECT_GT(apart, 1.f);  // it stops turning on arrival
    Engine::Reset();
}

TEST(HelperTest, KeysSharedWithTheRestOfTheGame) {
    // The kit's remove-ads key is the advert facade's own flag, and the paying type is reported under the
    // retention's name, so that one user property replaces the other.
    EXPECT_EQ(StringHelper::REMOVE_ADS, AdsState::kRemoveAdsKey);
    EXPECT_EQ(StringHelper::PAYING_TYPE, StringHelper::RETENTION_D);
    EXPECT_TRUE(StringHelper::SENCE_NAME.empty());
}

TEST(HelperTest, LookingTurnsAboutTheForwardAxisInItsPlane) {
    SceneManager::Register("Test", [](Scene&) {});
    SceneManager::Load("Test");
    Engine::Step(kFrame);
    Node& bird = SceneManager::CreateNode("Bird");
    const auto about = [](float degrees) { return Math::AngleAxis(degrees, {0, 0, 1}); };
    // A dot product of size 1 means the same rotation; its sign is ignored because a quaternion
    // and its negative turn alike.
    const auto expectTurned = [&](Quat expected, const char* what) {
        EXPECT_NEAR(std::abs(glm::dot(bird.Rotation(), expected)), 1.f, 1e-5f) << what;
    };
    // A speed of one frame a second turns all the way in one step.
    const float whole = 1 / float(kFrame);
    Helper::LookAtToDirection({0, 1, 0}, bird, whole);
    expectTurned(about(180), "up the screen, plus 90");
    Helper::LookAtToDirectionAngleDetal({1, 0, 0}, bird, whole, 30);
    expectTurned(about(120), "right, plus 90 and 30");
    // The point lies 5 up and 1 ahead. Only x and z are used, so the height has no effect on the
    // result.
    Helper::LookAtToPosition(bird.Position() + Vec3(0, 5, 1), bird, whole);
    expectTurned(about(90), "toward a point ahead, in the x-z plane");
    // Left is 180 degrees; the usual 90 and the extra -90 cancel out, which leaves 180.
    Helper::LookAtToPositionAngleDetal(bird.Position() + Vec3(-1, 0, 0), bird, whole, -90);
    expectTurned(about(180), "toward a point on the left, in the x-y plane");

    // Starting again from no turn makes the half step easy to read: the goal is 0 + 90, and half
    // of the way is 45.
    bird.SetRotation(about(0));
    Helper::LookAtToDirection({1, 0, 0}, bird, whole / 2);
    expectTurned(about(45), "half way at half the speed");
    Engine::Reset();
}
