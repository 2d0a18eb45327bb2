/*
 * Rounds seconds to whole milliseconds and prints only the minute and second parts, so 3725 s
 * reads 2:5 just as 125 s does.
 */
#include "game/ui/CountdownText.h"

#include <fmt/format.h>

#include <cmath>

namespace UI {

engine::TimeSpan WholeMilliseconds(double seconds) {
    return engine::TimeSpan::FromTicks(static_cast<int64_t>(std::round(seconds * 1000.0)) *
                                       engine::TimeSpan::TicksPerMillisecond);
}

std::string CountdownText(engine::TimeSpan left) {
    return fmt::format("{0}:{1}", left.Minutes(), left.Seconds());
}

} // namespace UI
