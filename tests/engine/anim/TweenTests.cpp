/*
 * Drives tweens through a real Engine by running frames, then reads the transform or variable they
 * write to. Tweens starts them and finds them again by target, the returned Tween handle
 * configures one, and TweenSystem advances them as the engine runs. The tests pin the end value,
 * the completion callback, kills, delays, time scale and destroyed targets, and what happens when
 * a tween starts with no engine or from inside a system's hook.
 */
#include "engine/anim/TweenSystem.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <utility>

using namespace engine;

namespace {
// Members are built in declaration order, so the engine exists before the box and the box before t
// refers to its transform. Each test gets a new fixture.
struct TweenTest : ::testing::Test {
    Engine engine;
    GameObject& box = GameObject::Create("Box");
    Transform& t = box.transform();
};

struct Holder : Behaviour {
    float value = 0;
};
} // namespace

TEST_F(TweenTest, ScaleReachesItsEndAndCallsBackOnceWhenDone) {
    int calls = 0;
    // OutElastic passes its end value on the way, so reaching 2 early must not count as done.
    Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::OutElastic).OnComplete([&] { ++calls; });
    engine.RunSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Tweens::IsTweening(t));
    engine.RunSeconds(0.1f);
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Tweens::IsTweening(t));
    engine.RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, LinearMoveIsHalfwayAtHalfTime) {
    t.SetLocalPosition({0, 0, 0});
    Tweens::LocalMove(t, {4, 0, -2}, 1.0f).SetEase(Ease::Linear);
    engine.RunSeconds(0.5f);
    // Half of the way from 0 to 4 is 2, and from 0 to -2 is -1.
    EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(t.localPosition().z, -1.0f, 1e-3f);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutTheCallbackAndCompleteJumpsToTheEnd) {
    int calls = 0;
    Tweens::Scale(t, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
    engine.RunSeconds(0.5f);
    EXPECT_EQ(Tweens::Kill(t), 1);
    const Vector3 stopped = t.localScale();
    EXPECT_NEAR(stopped.x, 0.5f, 1e-3f);
    engine.RunSeconds(1.0f);
    EXPECT_EQ(t.localScale(), stopped);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Tweens::IsTweening(t));

    Tweens::Scale(t, 3.0f, 1.0f).OnComplete([&] { ++calls; });
    // With true, Kill writes the end value and runs the callback before it returns; no frame runs
    // between the start and these checks.
    EXPECT_EQ(Tweens::Kill(t, true), 1);
    EXPECT_EQ(t.localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AKilledPressBounceNeverStartsItsReturn) {
    // The bounce's return tween is started from the first one's completion.
    auto press = [&] {
        // t is a fixture member, so both callbacks reach it through the fixture and stay valid
        // after press() has returned.
        Tweens::Scale(t, 0.8f, 0.08f).OnComplete([&] { Tweens::Scale(t, 1.0f, 0.08f); });
    };
    press();
    // 0.1 s is past the first 0.08 s tween but not past the return, which needs about 0.16 s in
    // all.
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(Tweens::IsTweening(t)) << "the return runs";
    engine.RunSeconds(0.1f);
    EXPECT_EQ(t.localScale(), Vector3::one());

    press();
    // Two frames are well short of 0.08 s, so the kill comes before the completion that would
    // start the return.
    engine.RunFrames(2);
    Tweens::Kill(t);
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_LT(t.localScale().x, 1.0f);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroAndUnscaledOnesRunOn) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled);
        t.SetLocalScale(Vector3::one());
        Time::SetTimeScale(0);
        Tweens::Scale(t, 2.0f, 0.5f).SetUnscaled(unscaled);
        engine.RunSeconds(1.0f);
        // The scaled tween has seen no time pass and is still at 1; the unscaled one finished its
        // 0.5 s within the second that was run.
        EXPECT_EQ(t.localScale().x, unscaled ? 2.0f : 1.0f);
        EXPECT_EQ(Tweens::IsTweening(t), !unscaled);
        // Lets the scaled tween play out its 0.5 s, and puts the time scale back before the next
        // pass.
        Time::SetTimeScale(1);
        engine.RunSeconds(0.5f);
        EXPECT_EQ(t.localScale().x, 2.0f);
    }
}

TEST_F(TweenTest, ADelayedTweenStartsFromTheValueAtTheEndOfItsDelay) {
    Tweens::LocalMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    engine.RunSeconds(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    // Moves the box during the delay, so a start value read when the tween was created would be
    // out of date.
    t.SetLocalPosition({8, 0, 0});
    engine.RunSeconds(0.25f + 0.5f);
    // One second in, the delay has used 0.5 s and the move is halfway from 8 to 10, at 9. Starting
    // from the old 0 would give 5.
    EXPECT_NEAR(t.localPosition().x, 9.0f, 0.05f);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(t.localPosition().x, 10.0f);
}

TEST_F(TweenTest, ATweenOnADestroyedObjectEndsSilently) {
    int calls = 0;
    Tween tween = Tweens::Scale(t, 0.0f, 0.5f).OnComplete([&] { ++calls; });
    engine.RunFrames(3);
    // From here t refers to a transform that goes away with the box, so the checks use the handle
    // and the system's count instead.
    Destroy(box);
    engine.RunSeconds(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.isActive());
    EXPECT_EQ(engine.GetSystem<TweenSystem>()->activeCount(), 0);
}

TEST_F(TweenTest, GetterSetterTweensAreFoundByTheirTargetComponent) {
    auto& holder = box.AddComponent<Holder>();
    // A getter and setter name no object, so SetTarget supplies the component by which IsTweening
    // and Kill find this tween.
    Tweens::To([&] { return holder.value; }, [&](float v) { holder.value = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget(holder);
    Vector2 anchored{0, 0};
    // Has no target, so killing the holder's tweens leaves it running to its end.
    Tweens::To([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2{-300, 40}, 2.0f)
        .SetEase(Ease::OutCubic);
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(holder));
    Tweens::Kill(holder);
    EXPECT_NEAR(holder.value, 5.0f, 0.05f);
    engine.RunSeconds(2.0f);
    EXPECT_NEAR(holder.value, 5.0f, 0.05f);
    EXPECT_EQ(anchored, (Vector2{-300, 40}));
}

TEST_F(TweenTest, ShakesMoveAndComeBackExactlyToTheStart) {
    t.SetLocalScale({1.5f, 1.5f, 1.5f});
    t.SetLocalPosition({1, 2, 3});
    Tweens::ShakeScale(t, 0.5f, 0.5f, 7, 90, true).SetEase(Ease::OutElastic);
    Tweens::ShakePosition(t, 0.5f, 1.0f);
    float largest = 0;
    // Thirty frames of 1/60 s cover the 0.5 s that both shakes last.
    for (int i = 0; i < 30; ++i) {
        engine.RunFrames(1);
        largest = std::max(largest, (t.localScale() - Vector3{1.5f, 1.5f, 1.5f}).magnitude());
    }
    EXPECT_GT(largest, 0.05f);
    // The offset from the starting scale stays within the strength of 0.5, with a little room for
    // rounding.
    EXPECT_LE(largest, 0.5f + 1e-4f);
    EXPECT_EQ(t.localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(t.localPosition(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, KillingAShakeLeavesTheValueWhereTheShakeHadIt) {
    Tweens::ShakeScale(t, 1.0f, 0.5f, 10, 90, false).SetEase(Ease::Linear);
    engine.RunFrames(4);
    const Vector3 mid = t.localScale();
    EXPECT_NE(mid, Vector3::one());
    // The shake was started on the transform, yet killing by its game object finds it too.
    Tweens::Kill(box);
    engine.RunFrames(10);
    EXPECT_EQ(t.localScale(), mid);
}

TEST(TweenWithoutEngine, ReturnsAnEmptyHandleAndLogs) {
    LogCapture log;
    int calls = 0;
    float value = 0;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).OnComplete([&] {
        ++calls;
    });
    EXPECT_FALSE(tween.isActive());
    // Completing an empty handle does nothing, so the callback stays uncalled.
    tween.Kill(true);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("Tween started with no running engine; ignored"));
}

namespace {
// Starts the first tween of the run from inside a system hook, as a UI system dispatching a click would.
struct ClickSystem : EngineSystem {
    Transform* target = nullptr;
    void AfterUpdate() override {
        // The exchange clears target as it is read, so later frames do not start the tween again.
        if (target)
            Tweens::Scale(*std::exchange(target, nullptr), 0.5f, 0.1f);
    }
};
} // namespace

TEST(TweenFromASystemHook, AddsTheTweenSystemSafelyAndRuns) {
    Engine engine;
    auto& button = GameObject::Create("Button");
    for (int i = 0; i < 4; ++i)
        engine.AddSystem<ClickSystem>(); // fills the capacity (1, 2, 4), so one more moves the list
    // One of the four systems gets the target. Its hook runs while the engine is going through its
    // systems, and the first tween adds TweenSystem to them at that moment.
    engine.GetSystem<ClickSystem>()->target = &button.transform();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(button.transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
}
