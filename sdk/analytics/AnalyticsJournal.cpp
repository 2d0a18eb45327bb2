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

// A file that would grow past `limit` bytes becomes "<file>.1" (replacing the older one) and a fresh file
// starts, so a long session keeps at most about twice the limit on disk.
void RotateWhenFull(const std::filesystem::path& file, std::uintmax_t limit, std::size_t adding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size + adding <= limit)
        return;
    std::filesystem::rename(file, file.string() + ".1", error);
    if (error)
        std::filesystem::remove(file, error);
}

void AppendLine(const std::filesystem::path& file, const std::string& line, std::uintmax_t limit) {
    static std::set<std::filesystem::path> reported; // one log line per unwritable file, not one per event
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    RotateWhenFull(file, limit, line.size() + 1);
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
    const SdkConfig& config = SdkConfig::Current();
    if (!config.dataFolder.empty())
        AppendLine(config.dataFolder / "analytics" / (record.service + ".jsonl"), record.ToJson().dump(),
                   config.analyticsFileBytes);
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
