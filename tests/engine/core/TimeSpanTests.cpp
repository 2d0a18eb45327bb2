/*
 * Checks a time span stored as a signed 64-bit count of ticks: building it, splitting it into
 * parts, and doing arithmetic up to the limits of the count. One second is 10,000,000 ticks, so
 * 90.7 seconds is 907,000,000. The tests share no state and can run in any order.
 */
#include "engine/core/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::TimeSpan;

TEST(TimeSpan, ASpanOf90Point7SecondsHas90WholeSecondsAndFractionalTotals) {
    const TimeSpan span = TimeSpan::FromSeconds(90.7);
    EXPECT_EQ(span.ticks(), 907'000'000);
    // TotalSeconds is the whole span as a fraction, 90.7, which the cast cuts to 90. Seconds() is
    // what remains after the whole minute, 90 - 60 = 30.
    EXPECT_EQ(static_cast<int>(span.TotalSeconds()), 90);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 30);
    EXPECT_EQ(span.Milliseconds(), 700);
    EXPECT_NEAR(span.TotalMinutes(), 1.511666, 1e-6);
}

TEST(TimeSpan, FactoriesAgreeOnTheSameLength) {
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan::FromHours(24));
    EXPECT_EQ(TimeSpan::FromHours(1), TimeSpan::FromMinutes(60));
    EXPECT_EQ(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(60));
    EXPECT_EQ(TimeSpan::FromSeconds(1).ticks(), TimeSpan::TicksPerSecond);
    EXPECT_EQ(TimeSpan::FromTicks(0), TimeSpan::Zero());
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
}

TEST(TimeSpan, ComponentsOfANegativeSpanCarryItsSignAndDurationIsItsLength) {
    // The sum is negated as a whole, so each part must come out negative instead of borrowing from
    // the next unit, as in -3 days plus 20 hours.
    const TimeSpan span = -(TimeSpan::FromDays(2) + TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4) +
                            TimeSpan::FromSeconds(5));
    EXPECT_EQ(span.Days(), -2);
    EXPECT_EQ(span.Hours(), -3);
    EXPECT_EQ(span.Minutes(), -4);
    EXPECT_EQ(span.Seconds(), -5);
    EXPECT_LT(span, TimeSpan::Zero());
    EXPECT_EQ(span.Duration(), -span);
    EXPECT_EQ(TimeSpan::FromSeconds(3).Duration(), TimeSpan::FromSeconds(3));
}

TEST(TimeSpan, ArithmeticAndComparison) {
    TimeSpan span = TimeSpan::FromMinutes(5);
    span -= TimeSpan::FromMinutes(7);
    EXPECT_EQ(span, TimeSpan::FromMinutes(-2));
    span += TimeSpan::FromMinutes(2);
    EXPECT_EQ(span, TimeSpan::Zero());
    EXPECT_GT(TimeSpan::FromTicks(1), TimeSpan::Zero());
    EXPECT_NE(TimeSpan::FromTicks(1), TimeSpan::FromTicks(2));
}

TEST(TimeSpan, OverflowSaturatesInsteadOfWrapping) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    constexpr int64_t min = std::numeric_limits<int64_t>::min();
    EXPECT_EQ((TimeSpan::FromTicks(max) + TimeSpan::FromTicks(1)).ticks(), max);
    EXPECT_EQ((TimeSpan::FromTicks(min) - TimeSpan::FromTicks(1)).ticks(), min);
    // The lowest int64 has no positive counterpart, so its negation must stop at max.
    EXPECT_EQ((-TimeSpan::FromTicks(min)).ticks(), max);
    // Casting an out-of-range double to an integer is undefined in C++, so the factory has to
    // clamp first.
    EXPECT_EQ(TimeSpan::FromDays(1e300).ticks(), max);
    EXPECT_EQ(TimeSpan::FromDays(-1e300).ticks(), min);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
}
