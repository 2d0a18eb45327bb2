/*
 * Checks the scalar helpers at the edges where they are easy to get wrong: angle wrap, negative
 * input, equal ends, ties in rounding and values outside int. Exact comparison is used where a
 * result must land on a value, and a tolerance where float error may build up.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Mathf;

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // The difference is wrapped to more than -180 and at most 180: 10 - 350 is -340, which becomes
    // 20, and 540 becomes 180, not -180.
    for (Case c : {Case{0, 90, 90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180},
                   Case{0, 540, 180}, Case{-720, 30, 30}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // The step of 30 exceeds the gap of 20, so the target itself comes back, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Mathf, RepeatAndPingPongStayInRange) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
    // Negative input wraps up from the top of the range: -0.5 + 3 is 2.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2.0f);
    // A full swing is 6 long, so 7 is 1 into the second one.
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1.0f);
}

TEST(Mathf, LerpsClampAndInverseLerpOfEqualEndsIsZero) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // Equal ends would mean a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(Mathf, MoveTowardsLandsExactlyOnTarget) {
    // The gap of 0.2 is within the step, so the target is returned exactly.
    EXPECT_EQ(Mathf::MoveTowards(0.1f, 0.3f, 0.25f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1, -1, 0.5f), 0.5f);
}

TEST(Mathf, RoundingIsHalfToEvenAndSaturates) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    for (Case c :
         {Case{2.5f, 2, 2, 3}, Case{3.5f, 4, 3, 4}, Case{-2.5f, -2, -3, -2}, Case{-0.4f, 0, -1, 0}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
    // Casting NaN or an out-of-range float to int is undefined in C++, so these results must be
    // settled before the cast.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershootAndIgnoresPausedFrames) {
    float velocity = 0;
    float value = 0;
    for (int i = 0; i < 300; ++i) {
        // The velocity is carried from call to call by reference; 300 frames are five seconds.
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    velocity = 2;
    // A zero time step must leave both the value and the velocity as they were.
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, 0), 3.0f);
    EXPECT_EQ(velocity, 2.0f);
}
