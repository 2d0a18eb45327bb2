/*
 * Passes events, with at most one parameter, straight to the analytics journal under this
 * service's name.
 */
#include "sdk/analytics/EventLog.h"

#include "sdk/analytics/AnalyticsJournal.h"

namespace sdk {

void EventLog::LogEvent(std::string_view name) {
    AnalyticsJournal::Write(service, name, nlohmann::json::object());
}

void EventLog::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    AnalyticsJournal::Write(service, name, {{std::string(parameterName), std::string(value)}});
}

// The number stays a JSON number: "level" with 3 gives {"level":3}, not {"level":"3"}.
void EventLog::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t value) {
    AnalyticsJournal::Write(service, name, {{std::string(parameterName), value}});
}

} // namespace sdk
