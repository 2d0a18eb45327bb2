/*
 * Checks the easing curves through Easing::Evaluate alone, with no engine running. A shared list
 * of curves drives the endpoint checks, a table pins values along some of the curves, and a
 * sampled sweep looks for overshoot in two of them.
 */
#include "engine/anim/Easing.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
const std::vector<Ease> allEases = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InBounce,   Ease::OutBounce, Ease::InOutBounce,
};
} // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : allEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared without a tolerance, so a curve whose formula lands at 0.9999999 for t = 1
        // fails here.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        // Progress outside [0, 1] is held at the ends.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 2.0f), 1.0f);
    }
}

TEST(Easing, CurvesHaveTheirKnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. OutBounce at 0.5 lies on its second arc:
    // 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

TEST(Easing, BackAndElasticOvershootOneOnTheWay) {
    for (Ease ease : {Ease::OutBack, Ease::OutElastic}) {
        float highest = 0;
        // Samples 0.01 to 0.99; the ends are fixed at 0 and 1 and cannot show an overshoot.
        for (int i = 1; i < 100; ++i)
            highest = std::max(highest, Easing::Evaluate(ease, i / 100.0f));
        EXPECT_GT(highest, 1.05f) << static_cast<int>(ease);
    }
}
