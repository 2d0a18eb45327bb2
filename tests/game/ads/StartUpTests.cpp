/*
 * Starts the services with a good, a broken or no remote delay, and without the analytics SDK,
 * then checks the interval that reaches both the wrapper and the SDK manager. Whatever goes wrong,
 * start-up must finish and fall back to 90 seconds. The last test checks that each event is
 * reported to both analytics services, in a fixed order, before the next event is logged.
 */
#include "AdsScenario.h"
#include "game/analytics/MainMenuEventLogger.h"

#include "engine/core/GameObject.h"

namespace {
// The first interstitial is refused until `seconds` of scaled time have run since the set-up.
void ExpectFirstInterstitialAfter(AdsScenario& s, int seconds) {
    EXPECT_EQ(s.ads().interAddInterval(), seconds);
    EXPECT_EQ(s.ads().manager()->interstitialInterval(), seconds);
    // For 30 seconds the request comes at 29.5 and is refused. Ten frames and another 0.6 seconds
    // then lead to about 30.3, just past the limit.
    s.engine.RunSeconds(static_cast<float>(seconds) - 0.5f);
    EXPECT_TRUE(s.ads().IsAbleToShowRewardAdd()) << "the ads are loaded by now";
    EXPECT_FALSE(s.ads().IsAbleToShowInterstitialAdd());
    s.ads().TryShowInterstitial();
    s.engine.RunFrames(10);
    EXPECT_FALSE(s.timerShown());
    // Still empty because no countdown has written to it: the refused request did not even start
    // one.
    EXPECT_EQ(s.canvas().timerText(), "");
    EXPECT_TRUE(s.heard.empty());
    s.engine.RunSeconds(0.6f);
    EXPECT_TRUE(s.ads().IsAbleToShowInterstitialAdd());
}
} // namespace

TEST_F(AdsScenario, AnOfflineFirstStartIsReadyWithTheDefaultDelayOf90) {
    // Without a value StartUp writes no configuration file, which makes the fetch fail.
    remoteAdDelay.reset();
    StartUp();
    EXPECT_TRUE(log.Contains("Fetching data..."));
    EXPECT_TRUE(log.Contains("FetchAsync incomplete: Status 'Failed'"));
    EXPECT_TRUE(GameAnalitycs::instance()->isInited());
    // The default is served by the same getter as a fetched value, so a caller need not know that
    // the fetch failed.
    EXPECT_EQ(GameAnalitycs::instance()->GetRemoteValue("ad_delay").LongValue(), 90);
    ExpectFirstInterstitialAfter(*this, 90);
}

TEST_F(AdsScenario, ARemoteDelayOf30GivesA30SecondCooldownAndSdkInterval) {
    StartUp();
    EXPECT_EQ(LinesStartingWith("Remote data loaded and ready (last fetch time "), 1);
    EXPECT_FALSE(log.Contains("FetchAsync incomplete: Status 'Failed'"));
    ExpectFirstInterstitialAfter(*this, 30);
}

TEST_F(AdsScenario, WithoutTheAnalyticsSdkStartUpGoesOnWithTheDefaults) {
    config.analyticsDependencies = sdk::DependencyStatus::Missing;
    StartUp();
    EXPECT_EQ(LinesStartingWith("Could not resolve all analytics dependencies: Missing."), 1);
    EXPECT_FALSE(log.Contains("Fetching data..."));
    EXPECT_EQ(GameAnalitycs::instance()->app(), nullptr);
    EXPECT_TRUE(GameAnalitycs::instance()->isInited());
    EXPECT_EQ(ads().interAddInterval(), 90) << "the remote value of 30 is not reachable without the SDK";
}

namespace {
struct BrokenAdDelay : AdsScenario, ::testing::WithParamInterface<const char*> {};
} // namespace

TEST_P(BrokenAdDelay, IsLoggedOnceAndGives90) {
    // The parameter is JSON text, not a plain value: "soon" carries its own quotes and arrives as
    // a string, while null stays a JSON null.
    remoteAdDelay = GetParam();
    StartUp();
    EXPECT_EQ(ads().interAddInterval(), 90);
    EXPECT_EQ(ads().manager()->interstitialInterval(), 90);
    // Matches only the start of the line, so one check serves every broken value.
    EXPECT_EQ(LinesStartingWith("Remote \"ad_delay\" "), 1);
}

// 2147483648 is one more than the largest 32-bit int; the others are negative, far too large,
// fractional or no number at all.
INSTANTIATE_TEST_SUITE_P(AdsScenario, BrokenAdDelay,
                         ::testing::Values("-5", "2147483648", "99999999999", "12.5", "\"soon\"", "null"));

TEST_F(AdsScenario, EachLogEventFormReportsToTheFirstServiceThenTheSecondInTheSameCall) {
    StartUp();
    // Drops what start-up itself reported, so the list below holds only the events logged here.
    analytics.records.clear();
    auto& service = *GameAnalitycs::instance();
    service.LogEvent("tutorialStarted");
    service.LogEvent("tutorial", "step", "spawn");
    service.LogEvent("mission_start", "level", 3);
    auto& menu = engine::GameObject::Create("Menu").AddComponent<MainMenuEventLogger>();
    menu.LogOpenSandBoxMenu();
    menu.LogOpenMissionMenu();

    std::vector<std::string> order;
    // One string per record keeps both services in a single sequence, which shows the order
    // between them; an event without parameters ends in {}.
    for (auto& r : analytics.records)
        order.push_back(r.service + " " + r.event + " " + r.parameters.dump());
    EXPECT_EQ(order, (std::vector<std::string>{
                         "event-log tutorialStarted {}",
                         "event-reports tutorialStarted {}",
                         R"(event-log tutorial {"step":"spawn"})",
                         R"(event-reports tutorial {"step":"spawn"})",
                         R"(event-log mission_start {"level":3})",
                         R"(event-reports mission_start {"level":3})",
                         "event-log sandbox_open {}",
                         "event-reports sandbox_open {}",
                         "event-log missions_open {}",
                         "event-reports missions_open {}",
                     }));
}
