#pragma once
// The analytics SDK's event logging (the SDK that also carries the remote configuration). Events go to
// analytics/event-log.jsonl at once, in the caller's frame.
#include <cstdint>
#include <string_view>

namespace sdk {

struct EventLog {
    static constexpr std::string_view service = "event-log";

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value);
};

} // namespace sdk
