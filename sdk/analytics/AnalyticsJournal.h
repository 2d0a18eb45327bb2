#pragma once
// Where both analytics services put what they would send: one JSON line per event, appended and flushed to
// <dataFolder>/analytics/<service>.jsonl (rotated to <service>.jsonl.1 at SdkConfig::analyticsFileBytes), and
// handed to every live MemoryAnalyticsSink.
#include "sdk/analytics/AnalyticsRecord.h"

#include <string_view>

namespace sdk {

class MemoryAnalyticsSink;

class AnalyticsJournal {
public:
    static void Write(std::string_view service, std::string_view event, nlohmann::json parameters);

private:
    friend class MemoryAnalyticsSink;
    static void AddSink(MemoryAnalyticsSink* sink);
    static void RemoveSink(MemoryAnalyticsSink* sink);
};

} // namespace sdk
