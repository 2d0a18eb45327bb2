/*
 * Exercises remote configuration from value parsing up to the fetch and activate cycle, with a
 * JSON file in the test's folder playing the server. Callbacks arrive while the engine runs
 * frames, so the fixture's helpers start an operation, step the engine and hand back the result. A
 * fetched value shows through GetValue only after activation; until then the default answers.
 * Further tests cover missing, malformed and unreadable files, a configuration replaced during a
 * request, and the dependency check, which also reports on a later frame.
 */
#include "SdkFixture.h"
#include "sdk/analytics/AnalyticsApp.h"
#include "sdk/analytics/RemoteConfig.h"

#include <optional>

using sdk::RemoteValue;

TEST(RemoteValueTest, ReadsWholeNumbersOnly) {
    struct Case {
        RemoteValue value;
        std::optional<std::int64_t> expected;
    };
    // Text counts as whole by value, not by spelling: "30.0" and the padded " 30 " give 30, while
    // "1.5" gives nothing. INT64_MAX is read exactly, and one more yields nullopt instead of
    // clamping or wrapping.
    const Case cases[] = {
        {RemoteValue(90), 90},
        {RemoteValue("30"), 30},
        {RemoteValue(" 30 "), 30},
        {RemoteValue("30.0"), 30},
        {RemoteValue("-7"), -7},
        {RemoteValue("9223372036854775807"), INT64_MAX},
        {RemoteValue("9223372036854775808"), std::nullopt},
        {RemoteValue("1e30"), std::nullopt},
        {RemoteValue("1.5"), std::nullopt},
        {RemoteValue("abc"), std::nullopt},
        {RemoteValue(""), std::nullopt},
        {RemoteValue(), std::nullopt}, // no such key
    };
    for (auto& c : cases)
        EXPECT_EQ(c.value.LongValue(), c.expected) << "'" << c.value.text() << "'";
}

namespace {
struct RemoteConfigTest : SdkFixture {
    sdk::RemoteConfig& config = sdk::RemoteConfig::DefaultInstance();

    // Runs an operation and returns its result once it came back on the main loop.
    template <class Start> std::optional<sdk::AsyncResult> Await(Start start) {
        // Stays empty when no completion arrives within the ten frames, which lets callers tell a
        // lost callback from a failed operation.
        std::optional<sdk::AsyncResult> result;
        start([&result](const sdk::AsyncResult& r) { result = r; });
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that has a result.
        EXPECT_FALSE(result) << "completions never come back inside the call";
        engine.RunFrames(10);
        return result;
    }
    std::optional<sdk::AsyncResult> Fetch() {
        return Await([this](sdk::AsyncCallback done) { config.FetchAsync(std::chrono::seconds(0), done); });
    }
    std::optional<sdk::AsyncResult> Activate() {
        return Await([this](sdk::AsyncCallback done) { config.ActivateAsync(done); });
    }
};
} // namespace

TEST_F(RemoteConfigTest, DefaultsHoldUntilFetchedValuesAreActivated) {
    WriteFile("remote-config.json", R"({"ad_delay": 30})");
    ASSERT_TRUE(Await([this](sdk::AsyncCallback done) { config.SetDefaults({{"ad_delay", 90}}, done); }));
    EXPECT_EQ(config.GetValue("ad_delay").LongValue(), 90);

    auto fetch = Fetch();
    ASSERT_TRUE(fetch && fetch->completed());
    EXPECT_EQ(config.info().lastFetchStatus, sdk::FetchStatus::Success);
    EXPECT_EQ(config.GetValue("ad_delay").LongValue(), 90);

    ASSERT_TRUE(Activate());
    EXPECT_EQ(config.GetValue("ad_delay").LongValue(), 30);
    EXPECT_EQ(config.GetValue("ad_delay").source(), sdk::RemoteValueSource::Remote);
    EXPECT_EQ(config.GetValue("other").source(), sdk::RemoteValueSource::None);
}

TEST_F(RemoteConfigTest, WithoutTheServerFileTheFetchFailsAndNothingIsActivated) {
    auto fetch = Fetch();
    ASSERT_TRUE(fetch);
    EXPECT_FALSE(fetch->completed());
    EXPECT_EQ(fetch->statusName(), "Failed");
    EXPECT_EQ(config.info().lastFetchStatus, sdk::FetchStatus::Failure);
}

TEST_F(RemoteConfigTest, AServerFileThatIsNotAnObjectEndsTheFetchWithoutValues) {
    WriteFile("remote-config.json", R"([1, 2)");
    config.SetDefaults({{"ad_delay", 90}}, nullptr);
    auto fetch = Fetch();
    ASSERT_TRUE(fetch);
    // The operation completes although lastFetchStatus is Failure; with a missing file, both
    // report failure.
    EXPECT_TRUE(fetch->completed());
    EXPECT_EQ(config.info().lastFetchStatus, sdk::FetchStatus::Failure);
    ASSERT_TRUE(Activate());
    EXPECT_EQ(config.GetValue("ad_delay").LongValue(), 90);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].starts_with("Remote configuration ")) << log.lines[0];
}

TEST_F(RemoteConfigTest, AServerFileThatCannotBeReadIsLoggedWithItsNameAndTheFetchFails) {
    // A directory under the file's name does exist but is not a regular file, which makes this a
    // different case from a missing file.
    std::filesystem::create_directory(folder / "remote-config.json");
    std::filesystem::create_directory(folder / "named");
    for (const auto& server : {folder / "remote-config.json", folder / "named"}) {
        // Each pass compares the entire log, so the lines of the previous pass must go first.
        log.lines.clear();
        Use({.remoteConfigFile = server});
        config.SetDefaults({{"ad_delay", 90}}, nullptr);
        auto fetch = Fetch();
        ASSERT_TRUE(fetch);
        EXPECT_FALSE(fetch->completed());
        EXPECT_EQ(config.GetValue("ad_delay").LongValue(), 90);
        EXPECT_EQ(log.lines,
                  std::vector<std::string>{"Remote configuration " + server.string() +
                                           " cannot be read (not a regular file); nothing fetched"});
    }
}

TEST_F(RemoteConfigTest, AnExplicitServerFileWinsOverTheDataFolder) {
    WriteFile("remote-config.json", R"({"ad_delay": 30})");
    // The values differ, 30 against 45, to show which file was read; 45 is text here, and
    // LongValue still gives the number.
    WriteFile("other.json", R"({"ad_delay": "45"})");
    Use({.remoteConfigFile = folder / "other.json"});
    ASSERT_TRUE(Fetch());
    ASSERT_TRUE(Activate());
    EXPECT_EQ(config.GetValue("ad_delay").LongValue(), 45);
}

TEST_F(RemoteConfigTest, ANewConfigurationDropsACompletionStillUnderWay) {
    bool called = false;
    config.FetchAsync(std::chrono::seconds(0), [&called](const sdk::AsyncResult&) { called = true; });
    // Replaces the configuration before any frame has run, while the completion is still pending.
    // The ten frames that follow are as many as Await allows for a completion to arrive.
    Use();
    engine.RunFrames(10);
    EXPECT_FALSE(called);
}

TEST_F(RemoteConfigTest, TheDependencyCheckReportsTheConfiguredStatusOnALaterFrame) {
    for (auto status : {sdk::DependencyStatus::Available, sdk::DependencyStatus::Missing}) {
        Use({.analyticsDependencies = status});
        std::optional<sdk::DependencyStatus> reported;
        sdk::AnalyticsApp::CheckAndFixDependencies([&reported](sdk::DependencyStatus s) { reported = s; });
        EXPECT_FALSE(reported);
        engine.RunFrames(10);
        // An optional that is still empty compares unequal to any status, so this also fails when
        // no callback came.
        EXPECT_EQ(reported, status);
    }
}
