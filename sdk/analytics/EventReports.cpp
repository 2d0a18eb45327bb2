#include "sdk/analytics/EventReports.h"

#include "sdk/analytics/AnalyticsJournal.h"

namespace sdk {

void EventReports::ReportEvent(std::string_view name) {
    AnalyticsJournal::Write(service, name, nlohmann::json::object());
}

void EventReports::ReportEvent(std::string_view name, const ReportParameters& parameters) {
    auto values = nlohmann::json::object();
    for (auto& [key, value] : parameters)
        std::visit([&values, &key](auto& v) { values[key] = v; }, value);
    AnalyticsJournal::Write(service, name, std::move(values));
}

} // namespace sdk
