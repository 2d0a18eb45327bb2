/*
 * Serves UTC time from one shared override: while it is empty, Now falls through to the system
 * clock. Set, Advance and Reset touch only that override, so SystemNow keeps reading real time.
 */
#include "engine/core/UtcClock.h"

#include <chrono>

namespace engine {

namespace {
constexpr int64_t kTicksTo1970 = 621'355'968'000'000'000; // 0001-01-01 to the Unix epoch
std::optional<DateTime> fixedNow;
} // namespace

DateTime UtcClock::Now() {
    return fixedNow ? *fixedNow : SystemNow();
}

DateTime UtcClock::SystemNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromTicks(kTicksTo1970 + sinceEpoch.count(), DateTimeKind::Utc);
}

void UtcClock::Set(DateTime now) {
    // Only the ticks carry over, so a local time is relabelled without being shifted by its zone
    // offset.
    fixedNow = DateTime::FromTicks(now.ticks(), DateTimeKind::Utc);
}

void UtcClock::Advance(TimeSpan span) {
    Set(Now() + span);
}

void UtcClock::Reset() {
    fixedNow.reset();
}

std::optional<DateTime> UtcClock::FixedTime() {
    return fixedNow;
}

} // namespace engine
