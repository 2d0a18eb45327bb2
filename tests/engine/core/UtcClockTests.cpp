/*
 * Tests a process-wide clock that follows the system time until it is pinned to a fixed one. The
 * pin is static and outlives a test, so it has to be undone by Reset or by the end of a
 * FixedUtcClock scope.
 */
#include "engine/core/FixedUtcClock.h"
#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(UtcClock, FollowsTheSystemClockInUtc) {
    UtcClock::Reset();
    const DateTime before = UtcClock::SystemNow();
    const DateTime now = UtcClock::Now();
    EXPECT_EQ(now.kind(), DateTimeKind::Utc);
    EXPECT_GE(now, before);
    EXPECT_GE(now.Year(), 2024);
}

TEST(UtcClock, FixedClockSetsAndAdvancesNowThenRestoresTheOuterState) {
    const DateTime start(2025, 1, 1, 10, 0, 0, DateTimeKind::Utc);
    {
        FixedUtcClock clock(start);
        EXPECT_EQ(UtcClock::Now(), start);
        clock.Advance(TimeSpan::FromHours(23));
        {
            // No kind is given here, yet Now must still report Utc.
            FixedUtcClock inner(DateTime(2030, 6, 1, 0, 0, 0));
            EXPECT_EQ(UtcClock::Now().Year(), 2030);
            EXPECT_EQ(UtcClock::Now().kind(), DateTimeKind::Utc);
        }
        // The inner scope gives back the advanced time, not the start: 10:00 plus 23 hours is
        // 09:00 the next day.
        EXPECT_EQ(UtcClock::Now(), DateTime(2025, 1, 2, 9, 0, 0, DateTimeKind::Utc));
    }
    EXPECT_FALSE(UtcClock::FixedTime().has_value());
}

TEST(UtcClock, AdvanceOnTheSystemClockPinsItFromTheCurrentReading) {
    const DateTime before = UtcClock::SystemNow();
    UtcClock::Advance(TimeSpan::FromDays(1));
    ASSERT_TRUE(UtcClock::FixedTime().has_value());
    EXPECT_GE(UtcClock::Now() - before, TimeSpan::FromDays(1));
    UtcClock::Reset();
    EXPECT_FALSE(UtcClock::FixedTime().has_value());
}
