/*
 * Writes each line to stderr, unless echo is off, and then to a shared list of sinks. LogCapture
 * is one such sink: it registers on construction, keeps lines of every level, and unregisters on
 * destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
// Built on first use, so logging during another file's static initialization finds a ready list.
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int nextSinkId = 1;
bool echo = true;
} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (echo) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        // A string_view need not end in a zero byte, so the length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    std::string text(line);
    auto snapshot = Sinks(); // a sink may remove itself while we write
    for (auto& entry : snapshot)
        entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
    Sinks().push_back({nextSinkId, std::move(sink)});
    return nextSinkId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = Sinks();
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
                sinks.end());
}

void Log::SetEchoToStderr(bool on) {
    echo = on;
}

LogCapture::LogCapture() {
    _sink = Log::AddSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sink);
}

bool LogCapture::Contains(std::string_view line) const {
    return Count(line) > 0;
}

int LogCapture::Count(std::string_view line) const {
    // Compares whole lines; a matching fragment does not count.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

} // namespace engine
