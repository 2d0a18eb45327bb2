/*
 * Pins the shared UtcClock and, on destruction, puts back the time it was fixed at before, or
 * resets it if there was none.
 */
#include "engine/core/FixedUtcClock.h"

#include "engine/core/UtcClock.h"

namespace engine {

FixedUtcClock::FixedUtcClock(DateTime now) : _previous(UtcClock::FixedTime()) {
    UtcClock::Set(now);
}

FixedUtcClock::~FixedUtcClock() {
    if (_previous)
        UtcClock::Set(*_previous);
    else
        UtcClock::Reset();
}

void FixedUtcClock::Set(DateTime now) {
    UtcClock::Set(now);
}

void FixedUtcClock::Advance(TimeSpan span) {
    UtcClock::Advance(span);
}

} // namespace engine
