/*
 * Converts fractional units to ticks and does tick arithmetic that clamps at the int64 limits. The
 * factories share one conversion, and both binary operators share one saturation helper.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// FromSeconds(1.5) gives 1.5 * 10000000 = 15000000 ticks. NaN must be caught first: it would fail
// both range checks below and reach the integer cast, which is undefined for it.
TimeSpan FromScaled(double value, int64_t ticksPerUnit) {
    if (std::isnan(value))
        return TimeSpan::Zero();
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (ticks >= 9223372036854775808.0)
        return TimeSpan::FromTicks(kMax);
    // Strictly less, since -2^63 itself fits and casts exactly to kMin.
    if (ticks < -9223372036854775808.0)
        return TimeSpan::FromTicks(kMin);
    return TimeSpan::FromTicks(static_cast<int64_t>(ticks));
}

int64_t Saturate(bool overflowed, int64_t result, bool towardMax) {
    if (!overflowed)
        return result;
    return towardMax ? kMax : kMin;
}
} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromScaled(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromScaled(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromScaled(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromScaled(days, TicksPerDay);
}

TimeSpan TimeSpan::Duration() const {
    return _ticks < 0 ? -*this : *this;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t sum = 0;
    const bool overflowed = __builtin_add_overflow(a._ticks, b._ticks, &sum);
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    return TimeSpan(Saturate(overflowed, sum, b._ticks > 0));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t difference = 0;
    const bool overflowed = __builtin_sub_overflow(a._ticks, b._ticks, &difference);
    // Subtracting a negative span can only overflow upward, so the test is the reverse of the one
    // for sums.
    return TimeSpan(Saturate(overflowed, difference, b._ticks < 0));
}

TimeSpan operator-(TimeSpan a) {
    // Going through the saturating subtraction matters for kMin, which has no positive
    // counterpart: its negation, and so its Duration(), is kMax.
    return TimeSpan::Zero() - a;
}

} // namespace engine
