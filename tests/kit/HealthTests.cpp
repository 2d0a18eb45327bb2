/*
 * Checks when damage and death are reported, and that bodies are removed some time after they die.
 * A Recorder subscribes to both events and writes them down in order, with the frame number for a
 * death, so that one comparison covers order, count and timing. SetUp uses up frame 1, so the
 * first frame a test runs is frame 2, and the expected death strings count from there.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "kit/character/AutoDestroy.h"
#include "kit/character/Health.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;
using kit::Health;

namespace {
struct Recorder : Behaviour {
    Ref<Health> health;
    std::vector<std::string> calls;
    // Call once per recorder: both events are bound to it, and OnDamage reads its value through
    // the health stored here.
    void Watch(Health& h) {
        health = &h;
        h.onDamage.Add(this, &Recorder::OnDamage);
        h.onDeath.Add(this, &Recorder::OnDeath);
    }
    // Records the health left after the hit, not the size of the hit, with the fraction cut off.
    void OnDamage() { calls.push_back("damage " + std::to_string(static_cast<int>(health->currentHealth))); }
    void OnDeath() { calls.push_back("death@" + std::to_string(Time::frameCount())); }
};

struct HealthTest : ::testing::Test {
    Engine engine;
    GameObject& body = GameObject::Create("Zombie");
    Health& health = body.AddComponent<Health>();
    Recorder& recorder = GameObject::Create("recorder").AddComponent<Recorder>();
    void SetUp() override {
        Log::SetEchoToStderr(false);
        recorder.Watch(health);
        engine.RunFrames(1);
    }
};
} // namespace

TEST_F(HealthTest, DamageIsReportedAtOnceAndDeathOnTheNextFrameOnlyOnce) {
    health.DoDamage(30, {}, nullptr);
    // 100 - 30 leaves 70, and 500 is far more than that, so the health stops at 0. This hit also
    // carries a position and a sender, which must replace those of the first.
    health.DoDamage(500, {1, 2, 3}, &body);
    EXPECT_EQ(health.currentHealth, 0.0f) << "clamped to zero";
    EXPECT_TRUE(health.isDead());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"damage 70", "damage 0"}))
        << "the death is never reported inside DoDamage";
    EXPECT_EQ(health.lastHitPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(health.lastSender.get(), &body);
    health.DoDamage(10, {}, nullptr);
    engine.RunFrames(3);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"damage 70", "damage 0", "death@2"}))
        << "one death report, the frame after the hit; hits on the dead body are ignored";
}

TEST_F(HealthTest, ALethalHitInsideAFrameIsReportedInTheNextFrame) {
    // Deals the blow from inside a running frame, unlike the other tests, which hit between
    // frames. The isDead check keeps it to one hit.
    struct Hitter : Behaviour {
        Ref<Health> target;
        void Update() override {
            if (target && !target->isDead())
                target->DoDamage(1000, {}, nullptr);
        }
    };
    GameObject::Create("hitter").AddComponent<Hitter>().target = &health;
    // The hit lands during frame 2. The death must wait for frame 3, even if the health were
    // updated after the hitter in the same frame.
    engine.RunFrames(1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"damage 0"}));
    engine.RunFrames(1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"damage 0", "death@3"}));
}

TEST_F(HealthTest, BadDamageIsLoggedAndChangesNothing) {
    LogCapture log;
    // NaN compares false with everything, so a plain test for less than zero would let it through;
    // hence it is tried beside an ordinary negative number.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), -5.0f}) {
        health.DoDamage(bad, {}, nullptr);
    }
    EXPECT_EQ(health.currentHealth, 100.0f);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(HealthTest, ResurrectionBeforeTheReportDropsThatDeathAndANewDeathIsReportedAgain) {
    health.DoDamage(100, {}, nullptr);
    health.Resurrect(500);
    EXPECT_EQ(health.currentHealth, 100.0f) << "clamped to the maximum";
    EXPECT_FALSE(health.isDead());
    // These are frames 2 and 3, both without a death report, so the second death is reported in
    // frame 4.
    engine.RunFrames(2);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"damage 0"}));
    health.DoDamage(100, {}, nullptr);
    engine.RunFrames(1);
    EXPECT_EQ(recorder.calls.back(), "death@4");
}

TEST_F(HealthTest, AutoDestroyRemovesTheBodyAfterItsDelayFromTheDeathReport) {
    auto& autoDestroy = body.AddComponent<kit::AutoDestroy>();
    engine.RunFrames(1);
    autoDestroy.delay = 0.5f; // written after start, before the death
    Ref<GameObject> ref = &body;
    health.DoDamage(100, {}, nullptr);
    // The delay of 0.5 s runs from the report, which comes a frame after the hit. The body must
    // therefore survive 0.45 s and be gone by 0.55 s.
    engine.RunSeconds(0.45f);
    EXPECT_TRUE(ref);
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(HealthTest, AutoDestroySparesABodyResurrectedBeforeItsDelayAndCountsFromTheLatestDeath) {
    auto& autoDestroy = body.AddComponent<kit::AutoDestroy>();
    autoDestroy.delay = 0.5f;
    engine.RunFrames(1);
    Ref<GameObject> ref = &body;
    health.DoDamage(100, {}, nullptr);
    engine.RunSeconds(0.3f);
    health.Resurrect(100);
    // Now 0.8 s after the first death, well past its 0.5 s delay, so a countdown that went on
    // after the resurrection would have removed the body.
    engine.RunSeconds(0.5f);
    ASSERT_TRUE(ref) << "alive again: kept";
    health.DoDamage(100, {}, nullptr);
    // A delay still counted from the first death would already be over, so surviving this wait
    // shows that it started again with the second.
    engine.RunSeconds(0.45f);
    EXPECT_TRUE(ref);
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}
