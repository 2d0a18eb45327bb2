/*
 * Checks that events sent through the two static analytics services arrive in two places: a
 * JSON-lines file per service under the test's data folder, and an in-memory sink. The files are
 * read straight back without running a frame, so each line must be readable as soon as the logging
 * call returns. Further tests cover a folder that cannot be created and the moving aside of a full
 * file.
 */
#include "SdkFixture.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/analytics/EventReports.h"
#include "sdk/analytics/MemoryAnalyticsSink.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    // A missing file gives an empty list, while a blank or malformed line makes parse throw and so
    // fails the test.
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

struct AnalyticsJournalTest : SdkFixture {
    sdk::MemoryAnalyticsSink sink;
};
} // namespace

TEST_F(AnalyticsJournalTest, EachServiceAppendsOneJsonLinePerEventWithItsParametersAndUtcTime) {
    sdk::EventLog::LogEvent("missions_open");
    sdk::EventLog::LogEvent("mission_start", "level", 3);
    sdk::EventLog::LogEvent("tutorial", "step", "spawn");
    sdk::EventReports::ReportEvent("missions_open");
    sdk::EventReports::ReportEvent("mission_start", {{"level", std::int64_t{3}}});

    auto log = ReadLines(folder / "analytics" / "event-log.jsonl");
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0]["event"], "missions_open");
    EXPECT_EQ(log[0]["parameters"], nlohmann::json::object());
    EXPECT_EQ(log[1]["parameters"], (nlohmann::json{{"level", 3}}));
    EXPECT_EQ(log[2]["parameters"], (nlohmann::json{{"step", "spawn"}}));
    std::string time = log[0]["time"];
    EXPECT_EQ(time.size(), 24u) << time; // 2024-05-01T12:30:05.250Z
    EXPECT_EQ(time.back(), 'Z');

    auto reports = ReadLines(folder / "analytics" / "event-reports.jsonl");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]["parameters"]["level"], 3); // an integer, not text

    EXPECT_EQ(sink.Events("event-log"),
              (std::vector<std::string>{"missions_open", "mission_start", "tutorial"}));
    EXPECT_EQ(sink.Events("event-reports"), (std::vector<std::string>{"missions_open", "mission_start"}));
}

TEST_F(AnalyticsJournalTest, AnUnwritableFolderIsLoggedOnceAndEventsStillReachTheSink) {
    // A regular file sits where the data folder should be, so no analytics folder can be created
    // below it.
    WriteFile("blocker", "a file where the analytics folder would go");
    sdk::SdkConfig config;
    config.dataFolder = folder / "blocker";
    // Called directly because the fixture's Use would overwrite dataFolder with the test's own
    // folder.
    sdk::SdkConfig::Use(config);

    sdk::EventLog::LogEvent("sandbox_open");
    sdk::EventLog::LogEvent("sandbox_open");

    int lines = 0;
    for (auto& line : log.lines)
        lines += line.starts_with("Analytics: cannot write");
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(sink.records.size(), 2u);
}

TEST_F(AnalyticsJournalTest, AFullFileMovesAsideSoALongSessionKeepsAtMostTwoFiles) {
    // Sixty events with a 13-character name and a 24-character time need at least 60 * 37 = 2220
    // bytes, far beyond two files of 400, so older parts must have been dropped.
    Use({.analyticsFileBytes = 400});
    for (int i = 0; i < 60; ++i)
        sdk::EventLog::LogEvent("mission_start", "level", i);
    const auto file = folder / "analytics" / "event-log.jsonl";
    const auto older = folder / "analytics" / "event-log.jsonl.1";
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    EXPECT_LE(std::filesystem::file_size(older), 400u);
    EXPECT_EQ(ReadLines(file).back()["parameters"]["level"], 59);
    const auto kept = ReadLines(older);
    // The older part's last level plus one is the current file's first, so no event is lost at the
    // move.
    EXPECT_EQ(kept.back()["parameters"]["level"].get<int>() + 1,
              ReadLines(file).front()["parameters"]["level"]);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "analytics"),
                            std::filesystem::directory_iterator()),
              2); // event-log.jsonl and its older part
}
