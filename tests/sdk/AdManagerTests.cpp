/*
 * Checks the life of interstitial and rewarded ads: loading, showing, closing, failing and trying
 * again, and how the network settings are read. The fixture joins a manager to a headless screen
 * and writes the manager's events as text into one list, which tests compare with the expected
 * sequence. Requests do not raise their events at once, so frames have to run between a call and
 * its check. Tests that go through several cases release the manager and clear the list, so that
 * one case does not leak into the next.
 */
#include "SdkFixture.h"
#include "engine/core/Time.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/HeadlessAdPresenter.h"

#include <string>
#include <vector>

using sdk::AdType;

namespace {
struct AdManagerTest : SdkFixture {
    std::shared_ptr<sdk::HeadlessAdPresenter> screen = std::make_shared<sdk::HeadlessAdPresenter>();
    std::shared_ptr<sdk::AdManager> manager;
    std::vector<std::string> events;

    // Without a mode the manager goes by ads.json or, if there is none, by the defaults. Assigning
    // the new manager lets go of the one held before.
    void Build(std::optional<sdk::AdsMode> mode = std::nullopt) {
        Use({.adsMode = mode, .adPresenter = screen});
        manager = sdk::AdManager::CreateBuilder().Build();
        auto& m = *manager;
        // The listeners share one list, so tests can check the order of different events and
        // notice unexpected ones.
        m.onInterstitialShown.Add(this, "", [this] { events.push_back("inter shown"); });
        m.onInterstitialClosed.Add(this, "", [this] { events.push_back("inter closed"); });
        m.onInterstitialFailedToShow.Add(this, "",
                                         [this](std::string e) { events.push_back("inter failed: " + e); });
        m.onInterstitialFailedToLoad.Add(this, "", [this](sdk::AdLoadError c) {
            events.push_back("inter load failed: " + sdk::AdManager::LoadErrorMessage(c));
        });
        m.onRewardedShown.Add(this, "", [this] { events.push_back("reward shown"); });
        m.onRewardedCompleted.Add(this, "", [this] { events.push_back("reward completed"); });
        m.onRewardedClosed.Add(this, "", [this] { events.push_back("reward closed"); });
        m.onRewardedFailedToShow.Add(this, "",
                                     [this](std::string e) { events.push_back("reward failed: " + e); });
        m.onRewardedFailedToLoad.Add(this, "", [this](sdk::AdLoadError c) {
            events.push_back("reward load failed: " + sdk::AdManager::LoadErrorMessage(c));
        });
    }
    void BuildLoaded() {
        Build();
        // Just past the default load time of 2 s.
        engine.RunSeconds(2.1f);
        ASSERT_TRUE(manager->IsReady(AdType::Interstitial) && manager->IsReady(AdType::Rewarded));
    }
    using Events = std::vector<std::string>;
};
} // namespace

TEST_F(AdManagerTest, BothAdsLoadAFewSecondsAfterTheBuild) {
    Build();
    EXPECT_FALSE(manager->IsReady(AdType::Interstitial));
    engine.RunSeconds(1.9f);
    EXPECT_FALSE(manager->IsReady(AdType::Rewarded));
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(manager->IsReady(AdType::Interstitial));
    EXPECT_TRUE(manager->IsReady(AdType::Rewarded));
    EXPECT_TRUE(events.empty());
}

TEST_F(AdManagerTest, AnInterstitialOffersItsCloseAfterTwoRealSecondsThenClosesAndLoadsAgain) {
    BuildLoaded();
    engine::Time::SetTimeScale(0); // the game stops its time while an ad is up
    manager->Show(AdType::Interstitial);
    EXPECT_TRUE(events.empty()) << "no event comes from inside the show request";
    engine.RunFrames(5);
    EXPECT_EQ(events, Events{"inter shown"});
    EXPECT_EQ(screen->shownType(), AdType::Interstitial);
    // The five frames above and these 1.9 s stay just short of two seconds. The next 0.3 s goes
    // past them, and the screen then closes by itself because closeWhenOffered was left on.
    engine.RunSeconds(1.9f);
    EXPECT_FALSE(screen->closeOffered());
    engine.RunSeconds(0.2f + 0.1f);
    EXPECT_EQ(events, (Events{"inter shown", "inter closed"}));
    EXPECT_FALSE(screen->isShown());
    EXPECT_FALSE(manager->IsReady(AdType::Interstitial));
    // The time scale is still 0, so the new load has to run on real time as well.
    engine.RunSeconds(2.1f);
    EXPECT_TRUE(manager->IsReady(AdType::Interstitial));
}

TEST_F(AdManagerTest, ARewardedAdCompletesAfterFiveRealSecondsBeforeItCloses) {
    BuildLoaded();
    engine::Time::SetTimeScale(0);
    manager->Show(AdType::Rewarded);
    // This run ends just before the five seconds and the next just after, at 5.2 s, which pins
    // down the moment of the reward.
    engine.RunSeconds(4.9f);
    EXPECT_EQ(events, Events{"reward shown"});
    engine.RunSeconds(0.3f);
    EXPECT_EQ(events, (Events{"reward shown", "reward completed", "reward closed"}));
}

TEST_F(AdManagerTest, ARewardedAdLeftEarlyClosesWithoutRewardWhileAnInterstitialHoldsItsScreen) {
    // Switches off the screen's automatic close, so that an ad stays up until PressClose is
    // accepted.
    screen->closeWhenOffered = false;
    BuildLoaded();
    manager->Show(AdType::Interstitial);
    engine.RunSeconds(1);
    screen->PressClose();
    engine.RunFrames(5);
    EXPECT_EQ(events, Events{"inter shown"})
        << "an interstitial cannot be closed before its button is offered";
    // Brings the time since the show to about 2.5 s, past the two seconds, so the second press
    // works.
    engine.RunSeconds(1.5f);
    screen->PressClose();
    engine.RunFrames(5);
    events.clear();

    manager->Show(AdType::Rewarded);
    engine.RunSeconds(1);
    screen->PressClose();
    // Runs well past the five seconds a reward takes, so a completion that was still pending would
    // show up in the list.
    engine.RunSeconds(6);
    EXPECT_EQ(events, (Events{"reward shown", "reward closed"}));
}

TEST_F(AdManagerTest, AShowThatCannotHappenFailsOnALaterFrame) {
    struct Case {
        const char* what;
        bool loaded;
        std::function<void(sdk::AdManager&)> arrange;
        AdType type;
        std::string expected;
    };
    const Case cases[] = {
        {"nothing loaded", false, [](sdk::AdManager&) {}, AdType::Rewarded, "reward failed: No ad is loaded"},
        {"interval running", true,
         [](sdk::AdManager& m) {
             m.SetInterstitialInterval(30);
             m.RestartInterstitialInterval();
         },
         AdType::Interstitial, "inter failed: The interstitial interval has not passed yet"},
        {"another ad up", true, [](sdk::AdManager& m) { m.Show(AdType::Interstitial); }, AdType::Rewarded,
         "reward failed: Another ad is already on screen"},
    };
    for (auto& c : cases) {
        // Keeps the interstitial of the last case on screen while the rewarded ad is requested.
        screen->closeWhenOffered = false;
        if (c.loaded)
            BuildLoaded();
        else
            Build();
        c.arrange(*manager);
        engine.RunFrames(5);
        // Drops what the arrangement itself caused, such as "inter shown", so that only the answer
        // to the request below is compared.
        events.clear();
        manager->Show(c.type);
        engine.RunFrames(5);
        EXPECT_EQ(events, Events{c.expected}) << c.what;
        // Lets go of the manager and gives work still under way some frames to finish before the
        // list is cleared for the next case.
        manager.reset();
        engine.RunFrames(5);
        events.clear();
    }
}

TEST_F(AdManagerTest, EachNetworkModeGivesItsOutcome) {
    struct Case {
        sdk::AdsMode mode;
        Events afterLoad;        // events once the first load has ended
        bool ready;              // whether an ad is ready then
        Events afterShowOrRetry; // events after a show request (ready) or a retry (not ready)
    };
    const std::string noFill = sdk::AdManager::LoadErrorMessage(sdk::AdLoadError::NoFill);
    const std::string network = sdk::AdManager::LoadErrorMessage(sdk::AdLoadError::NetworkError);
    const Case cases[] = {
        {sdk::AdsMode::Ok, {}, true, {"reward shown", "reward completed", "reward closed"}},
        {sdk::AdsMode::FailShow, {}, true, {"reward failed: The ad could not be displayed"}},
        {sdk::AdsMode::NoFill,
         {"inter load failed: " + noFill, "reward load failed: " + noFill},
         false,
         {"inter load failed: " + noFill, "reward load failed: " + noFill}},
        {sdk::AdsMode::FailLoad,
         {"inter load failed: " + network, "reward load failed: " + network},
         false,
         {"inter load failed: " + network, "reward load failed: " + network}},
    };
    for (auto& c : cases) {
        events.clear();
        Build(c.mode);
        engine.RunSeconds(2.1f);
        EXPECT_EQ(events, c.afterLoad) << sdk::AdsModeName(c.mode);
        EXPECT_EQ(manager->IsReady(AdType::Rewarded), c.ready) << sdk::AdsModeName(c.mode);
        events.clear();
        // When nothing is ready no call is made: the manager has to try again on its own.
        if (c.ready)
            manager->Show(AdType::Rewarded);
        engine.RunSeconds(10.1f); // a show runs its course; a failed load is tried again after 10 s
        EXPECT_EQ(events, c.afterShowOrRetry) << sdk::AdsModeName(c.mode);
        manager.reset();
    }
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedLessAndLessOftenEvenWithNoRetryDelay) {
    WriteFile("ads.json", R"({"mode": "nofill", "loadSeconds": 0, "retrySeconds": 0})");
    Build();
    // With no load time the failures fall at about 0, 1, 3, 7 and 15 s. The next one would come 16
    // s later, at 31 s, well outside this run.
    engine.RunSeconds(16);
    // 1, 2, 4 and 8 s apart after the first failure: five failures of each ad in 16 s, not one a frame.
    int failures = 0;
    for (const std::string& event : events)
        failures += event.starts_with("inter load failed");
    EXPECT_EQ(failures, 5);
}

TEST(AdRetryDelay, DoublesFromTheSetDelayUpToItsCapAndNeverDropsBelowASecond) {
    const auto delay = [](float retrySeconds, int failures) {
        // The failure count starts at 1, which gives the delay without any doubling.
        return sdk::AdNetworkSettings{.retrySeconds = retrySeconds}.RetryDelay(failures);
    };
    // A set delay of 0 is raised to 1 before doubling, so the fourth failure waits 1 * 2 * 2 * 2 =
    // 8 s.
    EXPECT_EQ(delay(0, 1), 1);
    EXPECT_EQ(delay(0, 4), 8);
    EXPECT_EQ(delay(10, 1), 10);
    EXPECT_EQ(delay(10, 3), 40);
    // Doubling stops at 64, and a long run of failures must not overflow on the way there.
    EXPECT_EQ(delay(10, 30), 64);
    // A set delay above the cap is kept as it is: neither doubled nor cut down to 64.
    EXPECT_EQ(delay(100, 5), 100);
}

TEST_F(AdManagerTest, AnInjectedLoadFailureArrivesLaterAndLeavesTheLoadedAd) {
    BuildLoaded();
    manager->InjectLoadFailure(AdType::Interstitial, sdk::AdLoadError::Timeout);
    // Checked before any frame runs: the failure must not be reported from inside the call that
    // injects it.
    EXPECT_TRUE(events.empty());
    engine.RunFrames(5);
    EXPECT_EQ(events, Events{"inter load failed: Timeout: the ad did not load in time"});
    EXPECT_TRUE(manager->IsReady(AdType::Interstitial));
}

TEST(AdsModeTest, NamesReadBackAndUnknownTextIsNone) {
    for (auto mode : {sdk::AdsMode::Ok, sdk::AdsMode::NoFill, sdk::AdsMode::FailShow, sdk::AdsMode::FailLoad})
        EXPECT_EQ(sdk::ParseAdsMode(sdk::AdsModeName(mode)), mode);
    // Names are matched with their case, so a capitalised mode is unknown.
    EXPECT_EQ(sdk::ParseAdsMode("NOFILL"), std::nullopt);
    EXPECT_EQ(sdk::ParseAdsMode(""), std::nullopt);
}

namespace {
// Gives the settings test the shared folder and log without building a manager or a screen.
struct AdNetworkSettingsTest : SdkFixture {};
} // namespace

TEST_F(AdNetworkSettingsTest, AdsJsonSetsTheNetworkAndBrokenEntriesFallBackWithALogLine) {
    struct Case {
        const char* file; // none: no ads.json
        // Wins over the mode in the file: with "nofill" there and FailShow here, FailShow is used.
        std::optional<sdk::AdsMode> explicitMode;
        sdk::AdsMode mode;
        float loadSeconds;
        // Counts one line for each rejected entry, so a bad mode and a negative loadSeconds
        // together give two. A missing file is normal and logs nothing.
        int logLines;
    };
    const Case cases[] = {
        {nullptr, std::nullopt, sdk::AdsMode::Ok, 2, 0},
        {R"({"mode": "nofill", "loadSeconds": 0.5, "retrySeconds": 3})", std::nullopt, sdk::AdsMode::NoFill,
         0.5f, 0},
        {R"({"mode": "nofill"})", sdk::AdsMode::FailShow, sdk::AdsMode::FailShow, 2, 0},
        {R"({"mode": "sometimes", "loadSeconds": -1})", std::nullopt, sdk::AdsMode::Ok, 2, 2},
        {R"(not json)", sdk::AdsMode::FailLoad, sdk::AdsMode::FailLoad, 2, 1},
        {"", std::nullopt, sdk::AdsMode::Ok, 2, 1}, // a folder in the file's place
    };
    for (auto& c : cases) {
        // Clears away what the previous case left, be it a file or an empty directory. Having
        // nothing to remove is not an error.
        std::filesystem::remove(folder / "ads.json");
        if (c.file && !*c.file)
            std::filesystem::create_directory(folder / "ads.json");
        else if (c.file)
            WriteFile("ads.json", c.file);
        log.lines.clear();
        sdk::SdkConfig config;
        config.dataFolder = folder;
        config.adsMode = c.explicitMode;
        auto settings = sdk::AdNetworkSettings::Load(config);
        // A null pointer must not be streamed as text, so the case without a file gets a label of
        // its own.
        const char* label = c.file ? c.file : "(none)";
        EXPECT_EQ(settings.mode, c.mode) << label;
        EXPECT_FLOAT_EQ(settings.loadSeconds, c.loadSeconds) << label;
        EXPECT_EQ(static_cast<int>(log.lines.size()), c.logLines) << label;
    }
}
