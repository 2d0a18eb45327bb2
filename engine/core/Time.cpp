/*
 * Forwards every accessor to the time record of the running engine, so nothing is stored here and
 * all callers see the same values.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/internal/EngineAccess.h"

#include <cmath>

namespace engine {

float Time::deltaTime() {
    return detail::Internals().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return detail::Internals().time().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return detail::Internals().time().fixedDeltaTime;
}
double Time::time() {
    return detail::Internals().time().time;
}
double Time::unscaledTime() {
    return detail::Internals().time().unscaledTime;
}
float Time::timeScale() {
    return detail::Internals().time().timeScale;
}
long Time::frameCount() {
    return detail::Internals().time().frameCount;
}

void Time::SetTimeScale(float scale) {
    // The explicit finite test is needed because NaN compares false with everything and would slip
    // past the sign check. Zero is accepted and stops scaled time.
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("Ignored time scale {0}", scale);
        return;
    }
    // Changes only the scale; the delta already stored for the current frame is not recomputed
    // here.
    detail::Internals().time().timeScale = scale;
}

} // namespace engine
