#pragma once
// Keeps every analytics event of both services while it lives, in the order sent (tests read `records`).
#include "sdk/analytics/AnalyticsRecord.h"

#include <functional>
#include <string_view>
#include <vector>

namespace sdk {

class MemoryAnalyticsSink {
public:
    MemoryAnalyticsSink();
    ~MemoryAnalyticsSink();
    MemoryAnalyticsSink(const MemoryAnalyticsSink&) = delete;
    MemoryAnalyticsSink& operator=(const MemoryAnalyticsSink&) = delete;

    // The event names one service received, in order.
    std::vector<std::string> Events(std::string_view service) const;
    // The records of one service with this event name.
    std::vector<AnalyticsRecord> Find(std::string_view service, std::string_view event) const;

    std::vector<AnalyticsRecord> records;
    // Called for each record as it arrives (the demo prints them).
    std::function<void(const AnalyticsRecord&)> onRecord;
};

} // namespace sdk
