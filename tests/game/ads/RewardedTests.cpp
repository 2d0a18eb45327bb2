/*
 * Follows requesters through rewarded ads that are watched, fail to show, are refused or never
 * load, and through a failure of the other kind of ad. The requesters' journal gives the order
 * across several of them, while `heard` shows what the fixture's own listeners received. The
 * fixture keeps one listener on each event, so a count of 1 means that the requesters have
 * unsubscribed.
 */
#include "AdsScenario.h"

TEST_F(AdsScenario, AWatchedRewardedAdRewardsBeforeItClosesAndRestartsTheInterstitialCooldown) {
    StartUp();
    // With the first cooldown already over, the refusal checked at the end can only come from the
    // one this ad restarts.
    ASSERT_TRUE(RunUntil([this] { return ads().IsAbleToShowInterstitialAdd(); }, 40));
    std::vector<std::string> journal;
    auto& requester = MakeRequester("prize", journal);
    requester.Request();
    // Just past the three-second countdown, so the ad is up and game time stands still.
    engine.RunSeconds(3.1f);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    engine.RunSeconds(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"prize rewarded", "prize closed"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"watch reward", "close reward"}));
    EXPECT_EQ(analytics.Events("event-log"), (std::vector<std::string>{"reward_show", "reward_complete"}));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(ads().IsAbleToShowInterstitialAdd());
    EXPECT_EQ(ads().onWatchRewardAdd.Count(), 1) << "only the test's own listener is left";
    EXPECT_EQ(ads().onCloseRewardAdd.Count(), 1);
}

TEST_F(AdsScenario, ARewardedAdThatFailsToShowOnlyClosesAndGameTimeRunsAgain) {
    // Has to come before StartUp, which hands the configuration to the SDK.
    config.adsMode = sdk::AdsMode::FailShow;
    StartUp();
    ASSERT_TRUE(RunUntil([this] { return ads().IsAbleToShowRewardAdd(); }, 5));
    std::vector<std::string> journal;
    MakeRequester("daily", journal).Request();
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0; }, 4));
    engine.RunFrames(10);
    // No reward is journalled, so this close takes the branch of OnClose that drops the unused
    // reward handler.
    EXPECT_EQ(journal, std::vector<std::string>{"daily closed"});
    EXPECT_EQ(heard, std::vector<std::string>{"close reward"});
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(log.Contains("Rewarded failed to show: The ad could not be displayed"));
    auto failed = analytics.Find("event-reports", "reward_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].parameters["error"], "The ad could not be displayed");
    EXPECT_EQ(ads().onWatchRewardAdd.Count(), 1) << "the requester dropped its reward handler";
}

TEST_F(AdsScenario, ARequesterRefusedForWantOfAnAdIsRewardedBySomeoneElsesAd) {
    StartUp();
    std::vector<std::string> journal;
    auto& early = MakeRequester("early", journal);
    ASSERT_FALSE(ads().IsAbleToShowRewardAdd()) << "no rewarded ad has loaded yet";
    // The refused request shows no panel, yet it leaves both handlers subscribed for the ad that
    // "late" gets below.
    early.Request();
    engine.RunFrames(10);
    EXPECT_FALSE(timerShown());

    ASSERT_TRUE(RunUntil([this] { return ads().IsAbleToShowRewardAdd(); }, 5));
    MakeRequester("late", journal).Request();
    engine.RunSeconds(10);
    // Handlers run in the order they subscribed, and the reward event reaches both requesters
    // before the close event reaches either.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"early rewarded", "late rewarded", "early closed", "late closed"}));
    EXPECT_EQ(early.rewards, 1);
}

TEST_F(AdsScenario, ARequesterLeftSubscribedIsReleasedByALoadFailure) {
    config.adsMode = sdk::AdsMode::NoFill;
    StartUp();
    std::vector<std::string> journal;
    MakeRequester("roulette", journal).Request();
    engine.RunSeconds(2.5f); // the first load ends without an ad
    EXPECT_EQ(journal, std::vector<std::string>{"roulette closed"});
    EXPECT_EQ(ads().onWatchRewardAdd.Count(), 1);
    EXPECT_EQ(ads().onCloseRewardAdd.Count(), 1);
    EXPECT_EQ(analytics.Find("event-log", "reward_failed_load").size(), 1u);
    EXPECT_FALSE(ads().IsAbleToShowRewardAdd());
}

TEST_F(AdsScenario, ALoadFailureOfTheOtherKindLeavesGameTimeStoppedUnderTheShowingAd) {
    StartUp();
    ASSERT_TRUE(RunUntil([this] { return ads().IsAbleToShowRewardAdd(); }, 5));
    // Keeps the headless screen from closing on its own, so the rewarded ad is still up when the
    // interstitial failure arrives; PressClose ends it later.
    screen->closeWhenOffered = false;
    std::vector<std::string> journal;
    MakeRequester("prize", journal).Request();
    ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 0; }, 4));
    ads().manager()->InjectLoadFailure(sdk::AdType::Interstitial, sdk::AdLoadError::NetworkError);
    engine.RunFrames(5);
    // The failed interstitial still raises its own close event, though no interstitial was
    // showing.
    EXPECT_EQ(heard, std::vector<std::string>{"close interstitial"});
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the rewarded ad is still up";
    screen->PressClose();
    engine.RunFrames(5);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "its own end starts game time again";
}
