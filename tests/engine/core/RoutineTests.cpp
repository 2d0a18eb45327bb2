// Routines and delayed calls at the edges: where in the frame they resume, stopping from inside,
// owners going away while they wait, routines started by routines.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/internal/EngineAccess.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {
// One list for the routines and the frame reactions, so that their order relative to each other
// can be compared.
std::vector<std::string> trace;

// Adds the number of the current frame. After RunFrames(1) the next frame is number 2, as the
// expected lists show.
std::string FrameTag(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

// The flags are off by default, and each test turns on what it needs, which keeps the expected
// traces short.
struct Stepper : Behaviour {
    bool traceFrames = false;
    bool startInUpdate = false;
    bool stopInside = false;
    RoutineHandle handle;
    void Update() override {
        if (traceFrames)
            trace.push_back(FrameTag("Update"));
        // The exchange clears the flag while reading it, so one Update starts the routine and
        // later ones do not.
        if (std::exchange(startInUpdate, false))
            StartRoutine(EndOfFrame());
    }
    void LateUpdate() override {
        if (traceFrames)
            trace.push_back(FrameTag("LateUpdate"));
    }
    // The second wait begins while end-of-frame waits are being resumed. It must last until the
    // next frame's end and not be served in the same round.
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        trace.push_back(FrameTag("end"));
        co_await WaitForEndOfFrame{};
        trace.push_back(FrameTag("end"));
    }
    Routine Counting() {
        for (int i = 0;; ++i) {
            trace.push_back("count" + std::to_string(i));
            // The first step runs inside StartRoutine, before the caller has the handle to store.
            // Only from i = 1 on does the handle refer to this routine.
            if (stopInside && i == 1) {
                // Stopping does not unwind the running step. The code goes on to its next co_await
                // and is not resumed from there.
                StopRoutine(handle);
                trace.push_back("after stop");
            }
            co_await NextFrame{};
        }
    }
    Routine Outer() {
        trace.push_back("outer begins");
        StartRoutine(InnerRoutine());
        trace.push_back("outer goes on");
        co_await NextFrame{};
        trace.push_back(FrameTag("outer resumed"));
    }
    // The wait comes first so that the exception is thrown while a frame resumes the routine, and
    // not inside the StartRoutine call.
    Routine Throwing() {
        co_await NextFrame{};
        trace.push_back("before the throw");
        throw std::runtime_error("settings.json: unreadable");
    }
    Routine InnerRoutine() {
        trace.push_back("inner begins");
        co_await WaitForEndOfFrame{};
        trace.push_back(FrameTag("inner at end"));
    }
};

struct RoutineTest : ::testing::Test {
    void SetUp() override { trace.clear(); }
    Engine engine;
    // Members are initialised in the order they are declared, so the engine has to stay above this
    // line to exist when the object is created.
    Stepper& stepper = GameObject::Create("s").AddComponent<Stepper>();
};
} // namespace

TEST_F(RoutineTest, AnEndOfFrameWaitBegunInUpdateResumesAtThatFramesEnd) {
    // Runs with the flags off, so the traced frames are 2 and 3.
    engine.RunFrames(1);
    stepper.traceFrames = true;
    stepper.startInUpdate = true;
    engine.RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"Update@2", "LateUpdate@2", "end@2", "Update@3",
                                               "LateUpdate@3", "end@3"}))
        << "a wait begun at one frame end belongs to the next frame's end";
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextWaitAndNeverAgain) {
    stepper.stopInside = true;
    stepper.handle = stepper.StartRoutine(stepper.Counting());
    // count0 came from StartRoutine, and the first frame adds count1 and "after stop". The other
    // three frames would show any wrongful resume, and the waiting count shows that nothing stays
    // queued.
    engine.RunFrames(4);
    EXPECT_EQ(trace, (std::vector<std::string>{"count0", "count1", "after stop"}));
    EXPECT_EQ(engine::detail::EngineAccess(engine).routines().waitingCount(), 0);
}

TEST_F(RoutineTest, ARoutineThatThrowsEndsWithALogLineAndTheFrameGoesOn) {
    LogCapture log;
    Log::SetEchoToStderr(false);
    stepper.StartRoutine(stepper.Throwing());
    // Started after the throwing routine, so in the first frame it is resumed after the throw:
    // count1 follows "before the throw". It is also the one routine still waiting at the end.
    stepper.handle = stepper.StartRoutine(stepper.Counting());
    engine.RunFrames(3);
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"A routine stopped on an exception: settings.json: unreadable"});
    EXPECT_EQ(trace, (std::vector<std::string>{"count0", "before the throw", "count1", "count2", "count3"}));
    EXPECT_EQ(engine::detail::EngineAccess(engine).routines().waitingCount(), 1);
}

TEST_F(RoutineTest, ARoutineStartedByARoutineRunsItsFirstStepInsideTheCall) {
    engine.RunFrames(1);
    stepper.StartRoutine(stepper.Outer());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begins", "inner begins", "outer goes on"}));
    // Both routines wait from frame 1 but for different points, so the outer one resumes in frame
    // 2 ahead of the inner one at that frame's end.
    engine.RunFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begins", "inner begins", "outer goes on",
                                               "outer resumed@2", "inner at end@2"}));
}

TEST_F(RoutineTest, ARoutineWhoseComponentIsDestroyedWhileWaitingNeverResumes) {
    struct Case {
        const char* what;
        bool wholeObject;
    };
    for (const Case& c : {Case{"the component alone", false}, Case{"its object", true}}) {
        auto& s = GameObject::Create("doomed").AddComponent<Stepper>();
        s.StartRoutine(s.Counting());
        // Drops count0, which StartRoutine recorded at once.
        trace.clear();
        if (c.wholeObject)
            Destroy(s.gameObject());
        else
            Destroy(&s);
        // The destroy waits for the end of the first frame, so the routine still resumes there
        // once and records count1. The next two frames must add nothing.
        engine.RunFrames(3); // under ASan: a resumed routine would touch the freed component
        EXPECT_EQ(trace, (std::vector<std::string>{"count1"}))
            << c.what << ": it ran in the frame of the call";
    }
}

TEST_F(RoutineTest, AnInactiveObjectOrATemplateStartsNoRoutine) {
    auto& tmpl = Template::Register("RoutineProto", [](GameObject& root) { root.AddComponent<Stepper>(); });
    stepper.gameObject().SetActive(false);
    LogCapture log;
    for (Stepper* s : {&stepper, tmpl.Prototype<Stepper>()}) {
        // Calling Counting only creates the routine; its body waits to be started. A refused start
        // gives a handle that tests false, and the empty trace shows that not even the first step
        // ran.
        EXPECT_FALSE(s->StartRoutine(s->Counting()));
    }
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log.Count("Routine not started: s is not active"), 1);
    EXPECT_EQ(log.Count("Routine not started: RoutineProto is not active"), 1);
    EXPECT_EQ(engine::detail::EngineAccess(engine).routines().waitingCount(), 0);
}

namespace {
struct Caller : Behaviour {
    int fired = 0;
    void Fire() { ++fired; }
    void Plan(float seconds) {
        // The text is the key that CancelInvoke and IsInvoking look up, while the lambda does the
        // work. It holds this, so a pending call must not outlive the component.
        Invoke("Fire", seconds, [this] { Fire(); });
    }
};
} // namespace

TEST(DelayedCalls, SurviveDisablingAndStoppedRoutinesButDieWithTheComponent) {
    Engine engine;
    enum class Then { Nothing, Disable, Deactivate, StopRoutines, Cancel, DestroyComponent, DestroyObject };
    // What is done right after planning the call, how often it should fire in the end, and whether
    // it is still pending one frame later.
    struct Case {
        Then then;
        int fired;
        bool pendingAfterThen;
    };
    const Case cases[] = {
        {Then::Nothing, 1, true},        {Then::Disable, 1, true}, {Then::Deactivate, 1, true},
        {Then::StopRoutines, 1, true},   {Then::Cancel, 0, false}, {Then::DestroyComponent, 0, false},
        {Then::DestroyObject, 0, false},
    };
    for (const Case& c : cases) {
        auto& caller = GameObject::Create("caller").AddComponent<Caller>();
        // The delay of 0.2 seconds is longer than the single frame run below, so the call is still
        // pending when IsInvoking is checked.
        caller.Plan(0.2f);
        switch (c.then) {
        case Then::Nothing:
            break;
        case Then::Disable:
            caller.SetEnabled(false);
            break;
        case Then::Deactivate:
            caller.gameObject().SetActive(false);
            break;
        case Then::StopRoutines:
            caller.StopAllRoutines();
            break;
        case Then::Cancel:
            caller.CancelInvoke("Fire");
            break;
        case Then::DestroyComponent:
            Destroy(&caller);
            break;
        case Then::DestroyObject:
            Destroy(caller.gameObject());
            break;
        }
        // Can be taken after Destroy because the component lives until the frame ends. From then
        // on, caller may be touched only while this Ref still holds.
        Ref<Caller> ref = &caller;
        engine.RunFrames(1);
        if (ref) {
            EXPECT_EQ(caller.IsInvoking("Fire"), c.pendingAfterThen) << static_cast<int>(c.then);
        }
        // One paused second is five times the delay, so a call that ignored the time scale would
        // fire here.
        Time::SetTimeScale(0);
        engine.RunSeconds(1); // paused: the call waits
        if (ref) {
            EXPECT_EQ(caller.fired, 0) << static_cast<int>(c.then);
        }
        // Restores normal speed for the wait below and for the next case. The 0.3 seconds then
        // exceed the whole delay.
        Time::SetTimeScale(1);
        engine.RunSeconds(0.3f); // under ASan: a call on a freed component would be caught
        if (ref) {
            EXPECT_EQ(caller.fired, c.fired) << static_cast<int>(c.then);
            // Without a name this asks about any planned call, so it also shows that a fired call
            // is removed and does not repeat.
            EXPECT_FALSE(caller.IsInvoking());
        } else {
            EXPECT_EQ(c.fired, 0);
        }
    }
}
