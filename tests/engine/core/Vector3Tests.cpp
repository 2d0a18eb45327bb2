/*
 * Compares vector functions, and a few of their 2D counterparts, with results worked out by hand.
 * Exact comparison is used where a result must be hit precisely, such as zero or a target, and
 * ExpectNear where rounding is allowed. The functions under test are given all their input, so no
 * test depends on another.
 */
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Vector2;
using engine::Vector3;
using engine::test::ExpectNear;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    struct Case {
        Vector3 a, b, expected;
    };
    // Going round right, up, forward in order gives the next axis; the last case swaps the
    // operands, which flips the sign.
    for (Case c : {Case{Vector3::right(), Vector3::up(), Vector3::forward()},
                   Case{Vector3::up(), Vector3::forward(), Vector3::right()},
                   Case{Vector3::forward(), Vector3::right(), Vector3::up()},
                   Case{Vector3::up(), Vector3::right(), Vector3::back()}}) {
        EXPECT_EQ(Vector3::Cross(c.a, c.b), c.expected);
    }
}

TEST(Vector3, NormalizeAndClampMagnitudeGiveZeroForTinyVectors) {
    // The length of 0.000005 is not zero but is treated as zero, so no direction is made out of
    // rounding noise.
    Vector3 tiny{0.000005f, 0, 0};
    EXPECT_EQ(tiny.normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::Normalize(Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ClampMagnitude(tiny, 0), Vector3::zero());
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3::zero(), 1), Vector3::zero());
    EXPECT_EQ((Vector2{0.000005f, 0}.normalized()), Vector2::zero());
    ExpectNear(Vector3{3, 0, 4}.normalized(), {0.6f, 0, 0.8f});
    // The length is 5, so a limit of 2 scales by 2/5. The vector {1, 2, 2} below has length 3,
    // under its limit of 5, and stays as it is.
    ExpectNear(Vector3::ClampMagnitude({3, 0, 4}, 2), {1.2f, 0, 1.6f});
    EXPECT_EQ(Vector3::ClampMagnitude({1, 2, 2}, 5), (Vector3{1, 2, 2}));
}

TEST(Vector3, MoveTowardsLandsExactlyOnTarget) {
    Vector3 target{0.1f, 0.7f, -0.3f};
    Vector3 current{0.3f, 0.2f, 0.9f};
    // The distance is about 1.315, so it takes 19 steps, the last one shorter than 0.07. The cap
    // of 100 ends the loop if the target is never hit.
    for (int i = 0; i < 100 && current != target; ++i) {
        current = Vector3::MoveTowards(current, target, 0.07f);
    }
    EXPECT_EQ(current, target);
    EXPECT_EQ(Vector3::MoveTowards(target, target, 0), target);
    ExpectNear(Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3), {3, 0, 0});
    EXPECT_EQ(Vector2::MoveTowards({0.3f, 0.2f}, {0.1f, 0.7f}, 1), (Vector2{0.1f, 0.7f}));
}

TEST(Vector3, AnglesProjectionsAndReflection) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 instead of the NaN that dividing
    // by its length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    // Rounding can push the cosine of equal vectors just above 1, where acos returns NaN. The
    // tolerance is wide because acos is very steep there.
    EXPECT_NEAR(Vector3::Angle({1, 1e-4f, 0}, {1, 1e-4f, 0}), 0.0f, 0.1f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    ExpectNear(Vector3::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0});
    ExpectNear(Vector3::ProjectOnPlane({2, 3, 4}, Vector3::up()), {2, 0, 4});
    EXPECT_EQ(Vector3::Project({2, 3, 4}, Vector3::zero()), Vector3::zero());
    // The dot product with the normal is -1, so twice the normal is added: -1 + 2 = 1 for y.
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0});
}

TEST(Vector3, ComponentHelpers) {
    Vector3 v{1, 2, 3};
    v[1] = 5;
    EXPECT_EQ(v[0] + v[1] + v[2], 9.0f);
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 4, 3}), (Vector3{1, 4, 3}));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 4, 3}), (Vector3{2, 5, 3}));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 2, -1}), (Vector3{2, 4, -3}));
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_FALSE(Vector3::IsFinite({0, std::numeric_limits<float>::quiet_NaN(), 0}));
    EXPECT_FALSE(Vector3::IsFinite({std::numeric_limits<float>::infinity(), 0, 0}));
}
