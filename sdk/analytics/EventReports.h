#pragma once
// The second analytics SDK: it reports named events with a dictionary of text or integer values, to
// analytics/event-reports.jsonl at once, in the caller's frame.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sdk {

using ReportValue = std::variant<std::string, std::int64_t>;
using ReportParameters = std::map<std::string, ReportValue>;

struct EventReports {
    static constexpr std::string_view service = "event-reports";

    static void ReportEvent(std::string_view name);
    static void ReportEvent(std::string_view name, const ReportParameters& parameters);
};

} // namespace sdk
