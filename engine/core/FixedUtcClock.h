#pragma once
// Pins the UTC clock for one scope (a test), then restores whatever the clock did before.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <optional>

namespace engine {

class FixedUtcClock {
public:
    explicit FixedUtcClock(DateTime now);
    ~FixedUtcClock();
    FixedUtcClock(const FixedUtcClock&) = delete;
    FixedUtcClock& operator=(const FixedUtcClock&) = delete;

    void Set(DateTime now);
    void Advance(TimeSpan span);

private:
    std::optional<DateTime> _previous;
};

} // namespace engine
