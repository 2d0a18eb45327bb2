/*
 * Collects analytics records by registering itself with the journal for as long as it lives, and
 * filters them by service and event.
 */
#include "sdk/analytics/MemoryAnalyticsSink.h"

#include "sdk/analytics/AnalyticsJournal.h"

namespace sdk {

MemoryAnalyticsSink::MemoryAnalyticsSink() {
    AnalyticsJournal::AddSink(this);
}

MemoryAnalyticsSink::~MemoryAnalyticsSink() {
    // The journal holds a plain pointer, which would dangle without this.
    AnalyticsJournal::RemoveSink(this);
}

std::vector<std::string> MemoryAnalyticsSink::Events(std::string_view service) const {
    std::vector<std::string> names;
    for (auto& record : records)
        if (record.service == service)
            names.push_back(record.event);
    return names;
}

// Gives copies, so the result stays valid when `records` grows; repeated events are all returned.
std::vector<AnalyticsRecord> MemoryAnalyticsSink::Find(std::string_view service,
                                                       std::string_view event) const {
    std::vector<AnalyticsRecord> found;
    for (auto& record : records)
        if (record.service == service && record.event == event)
            found.push_back(record);
    return found;
}

} // namespace sdk
