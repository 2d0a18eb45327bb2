/*
 * Tests events and coroutine routines against a running Engine. Listeners append to one shared
 * log, so the order and number of calls can be compared as a list of strings. The event tests
 * cover changes to the listeners during a raise and subscribers that are freed without
 * unsubscribing, also on a static event that outlives the Engine. The routine tests advance the
 * main loop by frames or seconds and check how far a coroutine has come.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Outlives each test, so it has to be cleared before a new sequence is recorded.
std::vector<std::string> heard;

struct Listener : Behaviour {
    std::string label;
    // Not owned; it lets a listener unsubscribe from inside its own call.
    Event<int>* event = nullptr;
    void OnHear(int v) { heard.push_back(label + std::to_string(v)); }
    void RemoveSelfAndHear(int v) {
        event->Remove(this, &Listener::RemoveSelfAndHear);
        heard.push_back(label + "-removed" + std::to_string(v));
    }
};

struct EventTest : ::testing::Test {
    void SetUp() override { heard.clear(); }
    // Members are destroyed in reverse order, so the event goes first and the engine, with the
    // listeners, after it.
    Engine engine;
    Event<int> event;
    Listener& Make(const std::string& label) {
        auto& l = GameObject::Create(label).AddComponent<Listener>();
        l.label = label;
        l.event = &event;
        return l;
    }
};
} // namespace

TEST_F(EventTest, ListenersRunInOrderTwiceWhenAddedTwiceAndRemoveTakesTheLatest) {
    auto& a = Make("a");
    auto& b = Make("b");
    event.Add(&a, &Listener::OnHear);
    event.Add(&b, &Listener::OnHear);
    // The same pair added again is a second entry, not a duplicate to be merged.
    event.Add(&a, &Listener::OnHear);
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a1"}));
    heard.clear();
    // Takes off the later of a's two entries, leaving a, b. Removing the first would leave b, a
    // and reverse the order below.
    event.Remove(&a, &Listener::OnHear);
    event.Remove(&b, &Listener::RemoveSelfAndHear); // not registered: nothing happens
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2"}));
}

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNextRaise) {
    auto& a = Make("a");
    auto& b = Make("b");
    event.Add(&a, &Listener::RemoveSelfAndHear);
    // The lambda is registered with b as its subscriber. It adds OnHear while the raise is
    // running, so nothing from b is heard in that raise.
    event.Add(&b, "late-adder", [&](int) { event.Add(&b, &Listener::OnHear); });
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a-removed1"}));
    heard.clear();
    // The lambda adds OnHear once more here, but that copy also waits for a later raise, so "b2"
    // appears once.
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"b2"}));
}

TEST_F(EventTest, ADestroyedSubscriberIsNeverCalled) {
    auto& a = Make("a");
    event.Add(&a, &Listener::OnHear);
    Destroy(a.gameObject());
    engine.RunFrames(1); // freed here; under ASan a call would be a use-after-free
    // The listener did not call Remove; the event itself has to notice that it is gone.
    event.Raise(3);
    EXPECT_TRUE(heard.empty());
}

namespace {
// A class-wide event, as the game's menus have: it outlives every scene and every Engine.
struct Menu {
    static inline Event<int> onOpen;
};
// Subscribes in Awake and does not unsubscribe, leaving the event to cope with its death.
struct Forgetful : Behaviour {
    int heardCount = 0;
    void Awake() override { Menu::onOpen.Add(this, &Forgetful::OnOpen); }
    void OnOpen(int) {
        // Writes to the component itself, so a call on a freed one touches freed memory.
        ++heardCount;
        heard.push_back(name());
    }
};
// Subscribes through the inherited Awake, so Remove has to name the same Forgetful method.
struct Tidy : Forgetful {
    void OnDestroy() override { Menu::onOpen.Remove(this, &Forgetful::OnOpen); }
};
} // namespace

// Under ASan a call into any of the freed subscribers below is a use-after-free and fails the test.
TEST(StaticEvents, ADestroyedSubscriberIsNeverCalled) {
    enum class Gone { Destroyed, ComponentDestroyed, SceneLoaded, EngineEnded };
    for (Gone gone : {Gone::Destroyed, Gone::ComponentDestroyed, Gone::SceneLoaded, Gone::EngineEnded}) {
        heard.clear();
        // The event is static and may still hold entries from the previous round.
        Menu::onOpen.Clear();
        {
            // This scope ends the Engine before the last Raise, which covers the EngineEnded case
            // without further steps.
            Engine engine;
            SceneManager::Register(120, "StaticEventScene", [] {
                GameObject::Create("forgetful").AddComponent<Forgetful>();
                GameObject::Create("tidy").AddComponent<Tidy>();
            });
            engine.LoadSceneNow(120);
            Menu::onOpen.Raise(1);
            EXPECT_EQ(heard, (std::vector<std::string>{"forgetful", "tidy"}));
            heard.clear();
            auto* forgetful = GameObject::Find("forgetful");
            auto* tidy = GameObject::Find("tidy");
            switch (gone) {
            case Gone::Destroyed:
                Destroy(forgetful);
                Destroy(tidy);
                break;
            case Gone::ComponentDestroyed:
                Destroy(forgetful->GetComponent<Forgetful>());
                Destroy(tidy->GetComponent<Tidy>());
                break;
            case Gone::SceneLoaded:
                SceneManager::LoadScene(120); // the new copies subscribe again
                break;
            case Gone::EngineEnded:
                break;
            }
            // Lets the requested destroys or the scene load take effect before the event is raised
            // again.
            engine.RunFrames(2);
            if (gone == Gone::SceneLoaded) {
                Menu::onOpen.Raise(2);
                EXPECT_EQ(heard, (std::vector<std::string>{"forgetful", "tidy"})) << "only the new copies";
                heard.clear();
            }
        }
        Menu::onOpen.Raise(3); // every subscriber is freed by now
        EXPECT_TRUE(heard.empty()) << static_cast<int>(gone);
        // Entries of Forgetful may remain. The scene round subscribes two of them, one per load,
        // hence the limit of 2.
        EXPECT_LE(Menu::onOpen.Count(), 2) << "tidy subscribers took themselves off";
    }
    // Leaves the static event empty for whatever runs next in this process.
    Menu::onOpen.Clear();
}

namespace {
struct Waiter : Behaviour {
    std::vector<std::string> steps;
    bool flag = false;
    // Each co_await hands control back to the main loop, and steps shows how far the routine got.
    // It uses members after every wait, so the component has to be alive when it resumes.
    Routine Run() {
        steps.push_back("begin");
        co_await WaitForSeconds{1.0f};
        steps.push_back("after 1s");
        co_await WaitUntil{[this] {
            return flag;
        }};
        steps.push_back("flag");
        co_await WaitForEndOfFrame{};
        steps.push_back("end of frame");
    }
};
} // namespace

TEST(Routines, WaitsResumeOnTheMainLoopAndStandStillAtTimeScaleZero) {
    Engine engine;
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    w.StartRoutine(w.Run());
    EXPECT_EQ(w.steps, (std::vector<std::string>{"begin"})) << "the first step runs at once";
    // The wait counts scaled time, so three seconds at scale 0 bring it no closer to its end.
    Time::SetTimeScale(0);
    engine.RunSeconds(3);
    EXPECT_EQ(w.steps.size(), 1u);
    Time::SetTimeScale(1);
    engine.RunSeconds(0.9f);
    EXPECT_EQ(w.steps.size(), 1u);
    // 0.9 s fell short of the one-second wait; 0.2 s more makes 1.1 s.
    engine.RunSeconds(0.2f);
    EXPECT_EQ(w.steps.back(), "after 1s");
    // The flag is still false, so frames alone do not move the routine on.
    engine.RunFrames(5);
    EXPECT_EQ(w.steps.size(), 2u);
    w.flag = true;
    // One frame is enough for both waits: the flag is seen, and the end of that same frame
    // finishes the routine.
    engine.RunFrames(1);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"begin", "after 1s", "flag", "end of frame"}));
}

TEST(Routines, ARoutineStopsWithItsObjectAndDelayedCallsCanBeCancelled) {
    Engine engine;
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    w.StartRoutine(w.Run());
    // Off and on again within one frame: stopping is final, and reactivating does not resume the
    // routine.
    w.gameObject().SetActive(false);
    w.gameObject().SetActive(true);
    engine.RunSeconds(2);
    EXPECT_EQ(w.steps.size(), 1u) << "deactivating the object stopped the routine";

    int fired = 0;
    w.Invoke("Fire", 0.5f, [&] { ++fired; });
    w.Invoke("Other", 0.5f, [&] { fired += 10; });
    EXPECT_TRUE(w.IsInvoking("Fire"));
    // Cancels by name and leaves "Fire" pending. Had "Other" run as well, fired would be 11.
    w.CancelInvoke("Other");
    engine.RunSeconds(0.6f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(w.IsInvoking("Fire"));
}
