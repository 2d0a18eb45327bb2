#include "sdk/analytics/AnalyticsJournal.h"

#include "engine/core/Log.h"
#include "sdk/SdkConfig.h"
#include "sdk/analytics/MemoryAnalyticsSink.h"
#include "sdk/analytics/UtcText.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

namespace sdk {

namespace {
// Never destroyed: sinks held by other statics remove themselves during the program's exit.
std::vector<MemoryAnalyticsSink*>& Sinks() {
    static auto* sinks = new std::vector<MemoryAnalyticsSink*>();
    return *sinks;
}

void AppendLine(const std::filesystem::path& file, const std::string& line) {
    static std::set<std::filesystem::path> reported; // one log line per unwritable file, not one per event
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out && reported.insert(file).second)
        engine::Log::Warning("Analytics: cannot write {0}; events are not kept on disk", file.string());
}
} // namespace

void AnalyticsJournal::Write(std::string_view service, std::string_view event, nlohmann::json parameters) {
    if (!parameters.is_object())
        parameters = nlohmann::json::object();
    AnalyticsRecord record{std::string(service), std::string(event), std::move(parameters),
                           UtcText(std::chrono::system_clock::now())};
    const auto& folder = SdkConfig::Current().dataFolder;
    if (!folder.empty())
        AppendLine(folder / "analytics" / (record.service + ".jsonl"), record.ToJson().dump());
    auto sinks = Sinks(); // a sink may go away while we hand out the record
    for (auto* sink : sinks) {
        sink->records.push_back(record);
        if (sink->onRecord)
            sink->onRecord(record);
    }
}

void AnalyticsJournal::AddSink(MemoryAnalyticsSink* sink) {
    Sinks().push_back(sink);
}

void AnalyticsJournal::RemoveSink(MemoryAnalyticsSink* sink) {
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

} // namespace sdk
