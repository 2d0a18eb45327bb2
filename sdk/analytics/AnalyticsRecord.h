#pragma once
// One analytics event as a service keeps it: the JSON line's fields.
#include <nlohmann/json.hpp>

#include <string>

namespace sdk {

struct AnalyticsRecord {
    std::string service;       // the file name: analytics/<service>.jsonl
    std::string event;         // the event name as sent
    nlohmann::json parameters; // an object; empty for events without parameters
    std::string time;          // UTC, ISO 8601 with milliseconds

    nlohmann::json ToJson() const { return {{"time", time}, {"event", event}, {"parameters", parameters}}; }
};

} // namespace sdk
