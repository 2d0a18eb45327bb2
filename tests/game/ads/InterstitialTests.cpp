/*
 * Plays interstitials from the request through the countdown to the close, and checks what a load
 * failure of either kind does when no ad was asked for. The derived fixture first waits out the
 * opening cooldown, since an earlier request would be refused. The panel, the time scale, the
 * `heard` list and the analytics records together show which stage the wrapper has reached.
 */
#include "AdsScenario.h"

using sdk::AdType;

namespace {
struct InterstitialScenario : AdsScenario {
    void StartAndWaitForInterstitial() {
        StartUp();
        // 40 seconds leave room for the 30-second cooldown that the fixture's default remote delay
        // gives.
        ASSERT_TRUE(RunUntil([this] { return ads().IsAbleToShowInterstitialAdd(); }, 40));
    }
};
} // namespace

TEST_F(InterstitialScenario, TheCountdownReadsThreeTwoOneASecondApartThenTheAdStopsGameTimeUntilItCloses) {
    StartAndWaitForInterstitial();
    ads().TryShowInterstitial();
    EXPECT_TRUE(timerShown());
    EXPECT_EQ(canvas().timerText(), "3...");
    // Half a second of offset puts the later reads at 1.5 and 2.5 seconds, in the middle of a
    // digit, where one frame more or less changes nothing.
    engine.RunSeconds(0.5f);
    EXPECT_EQ(canvas().timerText(), "3...");
    engine.RunSeconds(1);
    EXPECT_EQ(canvas().timerText(), "2...");
    engine.RunSeconds(1);
    EXPECT_EQ(canvas().timerText(), "1...");
    EXPECT_EQ(engine::Time::timeScale(), 1);

    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0; }, 1));
    EXPECT_TRUE(timerShown()) << "the panel waits on the 1 until the ad is shown";
    EXPECT_EQ(canvas().timerText(), "1...");
    engine.RunFrames(5);
    EXPECT_FALSE(timerShown());
    EXPECT_EQ(analytics.Events("event-log"), std::vector<std::string>{"interstitial_show"});
    EXPECT_TRUE(heard.empty());

    engine.RunSeconds(2.5f); // real time: the headless screen closes once it may
    EXPECT_EQ(heard, std::vector<std::string>{"close interstitial"});
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Three seconds are far short of the 30-second cooldown, so only the interstitial is still
    // refused.
    engine.RunSeconds(3);
    EXPECT_TRUE(ads().IsAbleToShowRewardAdd());
    EXPECT_FALSE(ads().IsAbleToShowInterstitialAdd()) << "the close restarted the cooldown";
}

TEST_F(InterstitialScenario, ASecondRequestDuringACountdownIsRefusedAndTheFirstGoesOn) {
    StartAndWaitForInterstitial();
    ads().TryShowInterstitial();
    engine.RunSeconds(1.5f);
    EXPECT_FALSE(ads().IsAbleToShowInterstitialAdd());
    EXPECT_FALSE(ads().IsAbleToShowRewardAdd());
    ads().TryShowReward();
    ads().TryShowInterstitial();
    EXPECT_EQ(canvas().timerText(), "2...") << "the running count is not restarted";
    // Long enough for the rest of the count, the ad and its close; a single show proves that
    // neither refused request was queued.
    engine.RunSeconds(8);
    EXPECT_EQ(screen->shows(), 1);
    EXPECT_EQ(heard, std::vector<std::string>{"close interstitial"});
}

TEST_F(AdsScenario, ALoadFailureWhileNothingIsRequestedEndsItsKindOfAd) {
    struct Case {
        AdType type;
        const char* logLine;
        const char* event;
        const char* heard;
    };
    const std::string message = sdk::AdManager::LoadErrorMessage(sdk::AdLoadError::NetworkError);
    const Case cases[] = {
        {AdType::Interstitial, "Failed to load add: ", "interstitial_failed_load", "close interstitial"},
        {AdType::Rewarded, "Rewarded failed to load: ", "reward_failed_load", "close reward"},
    };
    StartUp();
    for (auto& c : cases) {
        // Each case starts with an empty list, stopped time and a visible panel, so the failure
        // itself has to undo the last two.
        heard.clear();
        engine::Time::SetTimeScale(0);
        canvas().timerPanel()->SetActive(true);
        ads().manager()->InjectLoadFailure(c.type, sdk::AdLoadError::NetworkError);
        engine.RunFrames(5);
        EXPECT_EQ(engine::Time::timeScale(), 1) << c.event;
        EXPECT_FALSE(timerShown()) << c.event;
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
        EXPECT_TRUE(log.Contains(c.logLine + message));
        for (auto service : {"event-log", "event-reports"}) {
            auto sent = analytics.Find(service, c.event);
            ASSERT_EQ(sent.size(), 1u) << service << " " << c.event;
            EXPECT_EQ(sent[0].parameters, (nlohmann::json{{"error", message}}));
        }
    }
}
