/*
 * Lets engine time pass over props whose timers hide a flame object, make the body kinematic and
 * switch off the thrust when they run out. The fixture builds a prop around the timer type a test
 * asks for and wires the body and thrust into it before the first frame. Tests then look just
 * before and just after the deadline. A timer finds its flame by object name in the whole scene,
 * so props that share a name can affect each other.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/sandbox/PropTimers.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct PropTimerTest : ::testing::Test {
    PropTimerTest() {
        Log::SetEchoToStderr(false);
        engine.AddSystem<PhysicsSystem>();
    }
    // The time scale is set through a static call and not on this engine, so it goes back to 1
    // here, even if a test ends while it is 0.
    ~PropTimerTest() override { Time::SetTimeScale(1); }

    // A firework prop: its body and thrust on the root, a flame child named `flame`, and the timer T.
    template <class T> T& Prop(const char* flame) {
        auto& root = GameObject::Create("Prop");
        auto& body = root.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        auto& thrust = root.AddComponent<ConstantForce>();
        GameObject::Create(flame, &root.transform());
        auto& timer = root.AddComponent<T>();
        timer.rig = &body;
        timer.cf = &thrust;
        return timer;
    }

    LogCapture log;
    Engine engine;
};

TEST_F(PropTimerTest, ARocketGoesOutAfterItsTimeFreezingItsBodyAndStoppingItsThrust) {
    auto& timer = Prop<Rocket3>("MeshRenderer3");
    GameObject* flame =
        timer.transform().GetChild(0) ? &timer.transform().GetChild(0)->gameObject() : nullptr;
    ASSERT_TRUE(flame);
    // Rocket3 runs for 2 s, so 1.9 s is just short of the end and the further 0.2 s passes it.
    engine.RunSeconds(1.9f);
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_FALSE(timer.rig->isKinematic());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_TRUE(timer.rig->isKinematic());
    EXPECT_FALSE(timer.cf->enabled());
}

TEST_F(PropTimerTest, TheTimersStandStillWhileGameTimeIsPaused) {
    auto& timer = Prop<Rocket3>("MeshRenderer3");
    engine.RunFrames(1);
    Time::SetTimeScale(0);
    // Five seconds is more than twice the timer's 2 s, so a timer that ignored the time scale
    // would have run out here.
    engine.RunSeconds(5);
    EXPECT_FALSE(timer.rig->isKinematic());
    Time::SetTimeScale(1);
    engine.RunSeconds(2.1f);
    EXPECT_TRUE(timer.rig->isKinematic());
}

TEST_F(PropTimerTest, EachTimerHidesTheFirstActiveObjectOfItsNameWhicheverPropItBelongsTo) {
    auto& firecracker = Prop<Firecracker2>("MeshRenderer2"); // 5 s
    auto& rocket = Prop<Rocket2>("MeshRenderer2");           // 3 s
    GameObject& first = firecracker.transform().GetChild(0)->gameObject();
    GameObject& second = rocket.transform().GetChild(0)->gameObject();
    // At 3.1 s the rocket's 3 s timer has run out but the firecracker's 5 s timer has not.
    engine.RunSeconds(3.1f);
    EXPECT_FALSE(first.activeSelf()) << "the rocket's timer found the firecracker's flame first";
    EXPECT_TRUE(second.activeSelf());
    // At 5.1 s the firecracker's timer runs out too. Its own flame is already inactive, so its
    // search finds the rocket's.
    engine.RunSeconds(2);
    EXPECT_FALSE(second.activeSelf());
}

TEST_F(PropTimerTest, WithNothingToHideTheTimerLogsItAndStillFreezesTheProp) {
    // The child is called Smoke, so the search for MeshRenderer finds nothing.
    auto& timer = Prop<Rocket1>("Smoke");
    engine.RunSeconds(3.1f);
    EXPECT_TRUE(log.Contains("Prop: no active object named \"MeshRenderer\" to hide"));
    EXPECT_TRUE(timer.rig->isKinematic());
    EXPECT_FALSE(timer.cf->enabled());
}

TEST_F(PropTimerTest, TheEightTimersHaveTheirTimesAndNames) {
    struct Case {
        PropTimer& timer;
        float seconds;
        const char* name;
    };
    auto& root = GameObject::Create("Prop");
    // All eight timers share one object, which works because no frame is run: the test reads their
    // settings and none of them starts counting.
    for (auto [timer, seconds, name] : {
             Case{root.AddComponent<Firecracker1>(), 7, "MeshRenderer1"},
             Case{root.AddComponent<Firecracker2>(), 5, "MeshRenderer2"},
             Case{root.AddComponent<Firecracker3>(), 10, "MeshRenderer3"},
             Case{root.AddComponent<Rocket1>(), 3, "MeshRenderer"},
             Case{root.AddComponent<Rocket2>(), 3, "MeshRenderer2"},
             Case{root.AddComponent<Rocket3>(), 2, "MeshRenderer3"},
             Case{root.AddComponent<Rocket4>(), 3, "MeshRenderer4"},
             Case{root.AddComponent<Rocket5>(), 3, "MeshRenderer5"},
         }) {
        EXPECT_EQ(timer.seconds(), seconds) << name;
        EXPECT_EQ(timer.objectName(), name);
    }
}

} // namespace
