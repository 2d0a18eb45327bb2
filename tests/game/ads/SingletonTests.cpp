/*
 * Loads a second pair of services over a running one and checks that the first instances, their
 * SDK manager and their subscriptions stay in place.
 */
#include "AdsScenario.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

TEST_F(AdsScenario, ASecondCopyOfEachServiceDestroysItselfAndTheFirstKeepsItsSubscriptions) {
    StartUp();
    AdMediation* first = AdMediation::instance();
    GameAnalitycs* service = GameAnalitycs::instance();
    sdk::AdManager* manager = first->manager();

    engine::SceneManager::LoadScene(1); // it holds another analytics service and ad wrapper
    engine.RunFrames(3);

    EXPECT_EQ(AdMediation::instance(), first);
    EXPECT_EQ(GameAnalitycs::instance(), service);
    EXPECT_TRUE(service->isInited());
    EXPECT_EQ(engine::FindObjectsOfType<AdMediation>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<GameAnalitycs>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<AdsCanvas>().size(), 1u);
    EXPECT_EQ(first->manager(), manager);
    // A second copy that had also subscribed to the manager would make this 2.
    EXPECT_EQ(manager->onRewardedCompleted.Count(), 1);
    EXPECT_EQ(manager->onInterstitialFailedToLoad.Count(), 1);

    // Plays a whole ad after the scene change, to show that each event still arrives exactly once.
    ASSERT_TRUE(RunUntil([this] { return ads().IsAbleToShowRewardAdd(); }, 5));
    ads().TryShowReward();
    engine.RunSeconds(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"watch reward", "close reward"}));
}
