/*
 * Checks rotations by applying them to direction vectors, by comparing them with rotations built
 * another way, and by measuring the angle between them. Most tests walk a table of cases through
 * one shared set of checks. Angles are in degrees, and Euler triples are written x, y, z although
 * they act in the order z, x, y. Exact comparison is kept for results that must come back without
 * rounding, such as the identity for degenerate input, while the rest allow a tolerance.
 */
#include "engine/core/Quaternion.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Quaternion;
using engine::Vector3;
using engine::test::ExpectNear;
using engine::test::ExpectSameRotation;

namespace {
// Distance between two angles the short way round the circle, from 0 to 180. For 359 and 1 the
// plain difference of 358 becomes 2, and 720 against 0 gives 0.
float WrappedDifference(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(d, 360.0f - d);
}
} // namespace

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The first three cases fix the turning direction of each axis. The other three combine two
    // axes so that swapping them changes the result: in (90, 90, 0) X sends forward to down, and Y
    // then leaves down where it is.
    for (Case c : {
             Case{{0, 90, 0}, Vector3::forward(), Vector3::right()},
             Case{{90, 0, 0}, Vector3::forward(), Vector3::down()},
             Case{{0, 0, 90}, Vector3::up(), Vector3::left()},
             Case{{90, 90, 0}, Vector3::forward(), Vector3::down()}, // X before Y; Y first gives right
             Case{{0, 90, 90}, Vector3::up(), Vector3::forward()},   // Z before Y; Y first gives left
             Case{{90, 0, 90}, Vector3::up(), Vector3::left()},      // Z before X; X first gives forward
         }) {
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
    // In a product the right-hand factor acts first, so Z stands last.
    ExpectSameRotation(Quaternion::Euler(30, 40, 50), Quaternion::Euler(0, 40, 0) *
                                                          Quaternion::Euler(30, 0, 0) *
                                                          Quaternion::Euler(0, 0, 50));
}

TEST(Quaternion, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 euler, expected;
    };
    // Pitches stay within 90 degrees of level because steeper ones have a second spelling: (100,
    // 0, 0) is the same rotation as (80, 180, 180), and reading the angles back could not tell
    // which was meant.
    for (Case c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{30, 40, 50}, {30, 40, 50}},
                   Case{{-30, 200, -45}, {330, 200, 315}}, Case{{89, 10, 20}, {89, 10, 20}},
                   Case{{-89.5f, 350, 180}, {270.5f, 350, 180}}, Case{{10, 720, -360}, {10, 0, 0}}}) {
        Vector3 e = Quaternion::Euler(c.euler).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range needs its own checks, since the wrapped difference would accept -30 for
            // 330 or 360 for 0.
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            EXPECT_LT(WrappedDifference(e[i], c.expected[i]), 2e-3f) << i << ": " << e[i];
        }
    }
    // Straight up the yaw and roll share an axis: the angles still rebuild the same rotation.
    Quaternion pole = Quaternion::Euler(90, 30, 20);
    ExpectSameRotation(Quaternion::Euler(pole.eulerAngles()), pole);
}

TEST(Quaternion, LookRotationAimsForwardAndKeepsUp) {
    struct Case {
        Vector3 forward, up;
    };
    // The cases cover forwards that are not unit length, one straight behind, one almost parallel
    // to up, and an up that is itself not unit length.
    for (Case c :
         {Case{{1, 0, 0}, Vector3::up()}, Case{{0, 0, -3}, Vector3::up()}, Case{{1, 2, 3}, Vector3::up()},
          Case{{0, -1, 0.01f}, Vector3::up()}, Case{{1, 0, 0}, {0, 1, 1}}}) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectNear(q * Vector3::forward(), c.forward.normalized());
        Vector3 up = q * Vector3::up();
        // The rotated up is the wanted up with its forward part taken away.
        ExpectNear(up, Vector3::ProjectOnPlane(c.up, c.forward.normalized()).normalized(), 1e-4f);
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
}

TEST(Quaternion, LookRotationHandlesZeroAndParallelVectors) {
    Quaternion zero = Quaternion::LookRotation(Vector3::zero());
    EXPECT_EQ(zero.w, 1.0f);
    EXPECT_EQ((Vector3{zero.x, zero.y, zero.z}), Vector3::zero());
    // With forward along the default up there is no sideways direction to derive from the two. The
    // result must still aim correctly and have unit length, which the dot product with itself
    // shows.
    for (Vector3 f : {Vector3::up(), Vector3::down(), Vector3{0, 5, 0}}) {
        Quaternion q = Quaternion::LookRotation(f);
        ExpectNear(q * Vector3::forward(), f.normalized());
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
    }
    // Positive pitch turns forward downwards, so looking up is -90.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::up()), Quaternion::Euler(-90, 0, 0));
    ExpectNear(Quaternion::LookRotation(Vector3::right(), Vector3::zero()) * Vector3::forward(),
               Vector3::right());
}

TEST(Quaternion, AngleIsGuardedNearIdentityAndIgnoresSign) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Slightly longer than unit length, so its dot product with q comes out above 1, where an
    // unguarded arc cosine gives NaN instead of 0.
    Quaternion scaled{q.x * 1.0001f, q.y * 1.0001f, q.z * 1.0001f, q.w * 1.0001f};
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, scaled), 0.0f);
    // A quaternion and its negation describe the same rotation, so the angle between them is 0.
    EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // From 10 to 350 is 340 degrees one way and 20 the other; the smaller is expected.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350)), 20.0f, 1e-3f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    // 30 degrees done and 60 left add up to the full 90, so the step lies on the direct path.
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 1e-3f);
    // A limit of 200 exceeds the 90 degrees there are and must stop at the target.
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 200), to);
    // No angle left: the target comes back as given, sign included.
    Quaternion flipped{-to.x, -to.y, -to.z, -to.w};
    Quaternion same = Quaternion::RotateTowards(to, flipped, 5);
    EXPECT_EQ(same.w, flipped.w);
    EXPECT_EQ(same.y, flipped.y);
}

TEST(Quaternion, AxisAngleInverseAndFromTo) {
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
    float angle = 0;
    Vector3 axis;
    // The axis has length 2 and comes back as a unit vector, with the angle unaffected by that
    // length.
    Quaternion::AngleAxis(70, {0, 0, -2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3::back());
    // No turn means no axis of its own, so right is the agreed answer with angle 0.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());

    Quaternion q = Quaternion::Euler(20, 130, -40);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    // Straight back is the awkward target: the cross product of opposite vectors is zero, so it
    // cannot supply the turning axis.
    for (Vector3 to : {Vector3{1, 2, 3}, Vector3::back(), Vector3::forward()}) {
        ExpectNear(Quaternion::FromToRotation(Vector3::forward(), to) * Vector3::forward(), to.normalized());
    }
}

TEST(Quaternion, SlerpClampsAndTakesTheShortWay) {
    // These are 20 degrees apart through 0, so halfway is the identity and not a yaw of 180.
    // Unclamped, t = 2 goes 40 degrees from 10 to -30, which is 330.
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity());
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 330, 0));
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity());
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
}
