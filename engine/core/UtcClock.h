#pragma once
// The engine's UTC wall clock. Tests pin "now" with Set/Advance (or FixedUtcClock) and go back with Reset.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <optional>

namespace engine {

class UtcClock {
public:
    // The fixed time when one is set, otherwise the system clock (UTC kind, 100 ns resolution).
    static DateTime Now();
    static DateTime SystemNow();

    // Pins the clock; the kind of the value given is replaced by UTC.
    static void Set(DateTime now);
    // Moves the pinned time on; a clock still on the system time is pinned at its current reading first.
    static void Advance(TimeSpan span);
    // Back to the system clock.
    static void Reset();
    // The pinned time, or none while the clock follows the system.
    static std::optional<DateTime> FixedTime();
};

} // namespace engine
