/*
 * Checks the angle helpers, then the component helpers, on small literal vectors. Results of plain
 * arithmetic are compared exactly, while those that pass through trigonometry get a tolerance.
 */
#include <gtest/gtest.h>

#include "DevTools/Tools/VectorExtensions.h"

namespace {

using namespace Kestrun::Tools::VectorExtensions;

// Bounds the length of the difference, so the error of all three components together must stay
// under 0.001.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(VectorExtensionsTest, AnglesWrapNormaliseAndClamp) {
    struct Clamp {
        float angle, min, max, expected;
    };
    // 725 loses two full turns to give 5, while 360 itself is not wrapped to 0. With the bounds
    // reversed (50, 20), 30 yields the minimum.
    for (const Clamp c : {Clamp{725, -90, 90, 5}, Clamp{-725, -90, 90, -5}, Clamp{360, -400, 400, 360},
                          Clamp{200, -90, 90, 90}, Clamp{30, 50, 20, 50}})
        EXPECT_EQ(ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;

    EXPECT_EQ(NormalizeAngle({270, -200, 10}), Vec3(-90, 160, 10));
    EXPECT_EQ(NormalizeAngle({540, 180, -180}), Vec3(180, 180, -180));  // once only, and ±180 stay
    // The difference goes the short way through 0: 20, not -340.
    EXPECT_EQ(AngleFormOtherEuler({350, 0, 0}, {10, 0, 0}), Vec3(20, 0, 0));

    // Turning from +Z to +X is a positive yaw; swapping the arguments flips the sign.
    ExpectNear(AngleFormOtherDirection({0, 0, 1}, {1, 0, 0}), {0, 90, 0});
    ExpectNear(AngleFormOtherDirection({1, 0, 0}, {0, 0, 1}), {0, -90, 0});
    ExpectNear(AngleFormOtherDirection({0, 0, 1}, {0, 0, -1}), {0, 180, 0});
    // A direction this short has no usable heading, so the result is zero, not 90.
    EXPECT_EQ(AngleFormOtherDirection({0, 0, 0.000001f}, {1, 0, 0}), Vec3(0));
    EXPECT_EQ(ToStringColor(true), "<color=green>YES</color>");
    EXPECT_EQ(ToStringColor(false), "<color=red>NO</color>");
}

TEST(VectorExtensionsTest, ComponentsAreReplacedAddedAndMultiplied) {
    EXPECT_EQ(WithX(Vec2(1, 2), 5), Vec2(5, 2));
    EXPECT_EQ(ReplaceYOnly(Vec2(1, 2), 5), Vec2(1, 5));
    EXPECT_EQ(PlusX(Vec2(1, 2), 5), Vec2(6, 2));
    EXPECT_EQ(TimesY(Vec2(1, 2), 5), Vec2(1, 10));
    EXPECT_EQ(To2(Vec3(1, 2, 3)), Vec2(1, 2));
    const Vec2 turned = Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);

    EXPECT_EQ(WithZ(Vec3(1, 2, 3), 9), Vec3(1, 2, 9));
    EXPECT_EQ(ReplaceXOnly(Vec3(1, 2, 3), 9), Vec3(9, 2, 3));
    EXPECT_EQ(PlusY(Vec3(1, 2, 3), 9), Vec3(1, 11, 3));
    EXPECT_EQ(TimesZ(Vec3(1, 2, 3), 2), Vec3(1, 2, 6));
    EXPECT_EQ(Difference(Vec3(1, 2, 3), Vec3(4, 4, 4)), Vec3(3, 2, 1));
}

}  // namespace
