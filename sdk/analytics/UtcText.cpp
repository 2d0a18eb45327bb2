/*
 * Formats a system clock time as fixed-width UTC text, taking milliseconds and calendar fields
 * separately from the same time point.
 */
#include "sdk/analytics/UtcText.h"

#include <ctime>
#include <fmt/format.h>

namespace sdk {

std::string UtcText(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    auto millis = duration_cast<milliseconds>(time.time_since_epoch()).count() % 1000;
    if (millis < 0)
        millis += 1000;
    std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(time));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 print as "2024-05".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

} // namespace sdk
