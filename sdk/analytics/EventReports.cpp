/*
 * Turns a dictionary of typed values into a JSON object and hands it to the analytics journal.
 */
#include "sdk/analytics/EventReports.h"

#include "sdk/analytics/AnalyticsJournal.h"

namespace sdk {

void EventReports::ReportEvent(std::string_view name) {
    AnalyticsJournal::Write(service, name, nlohmann::json::object());
}

void EventReports::ReportEvent(std::string_view name, const ReportParameters& parameters) {
    auto values = nlohmann::json::object();
    // Visiting stores each value in its own type: texts as strings, integers as numbers.
    for (auto& entry : parameters)
        std::visit([&values, &entry](auto& v) { values[entry.first] = v; }, entry.second);
    AnalyticsJournal::Write(service, name, std::move(values));
}

} // namespace sdk
