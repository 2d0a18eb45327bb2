// Lifecycle rules where reactions change the world while the engine walks it: objects made and destroyed
// during Update and OnDestroy, nested Instantiate, reactions adding components, component-only destroys.
#include "CallRecorder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

using engine::test::calls;
using engine::test::nextLabel;
using Probe = engine::test::Recorder;

namespace {

Probe& MakeProbe(const std::string& label, Transform* parent = nullptr) {
    nextLabel = label;
    return GameObject::Create(label, parent).AddComponent<Probe>();
}

std::vector<std::string> CallsOf(const std::string& label) {
    std::vector<std::string> found;
    for (auto& c : calls)
        if (c.rfind(label + ".", 0) == 0)
            found.push_back(c.substr(label.size() + 1));
    return found;
}

using Calls = std::vector<std::string>;

struct LifecycleEdgeTest : ::testing::Test {
    void SetUp() override { calls.clear(); }
    Engine engine;
};

// Once started, makes "keep" and "drop" in its first Update and destroys "drop" at once.
struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
        if (std::exchange(done, true))
            return;
        MakeProbe("keep");
        Destroy(MakeProbe("drop").gameObject());
    }
};
} // namespace

TEST_F(LifecycleEdgeTest, ObjectsMadeInUpdateStartNextFrameAndOnesDestroyedAtOnceNeverStart) {
    GameObject::Create("spawner").AddComponent<Spawner>();
    engine.RunFrames(1);
    EXPECT_EQ(CallsOf("keep"), (Calls{"Awake", "OnEnable"})) << "no Update in the frame it was made";
    EXPECT_EQ(CallsOf("drop"), (Calls{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    engine.RunFrames(1); // under ASan: the freed "drop" must not be touched by the start queue
    EXPECT_EQ(CallsOf("keep"), (Calls{"Awake", "OnEnable", "Start", "Update"}));
    EXPECT_EQ(CallsOf("drop").size(), 4u);
}

namespace {
// OnDestroy destroys `next` and makes a new object, both while the engine processes destroys.
struct Chain : Behaviour {
    Ref<GameObject> next;
    bool spawn = false;
    void OnDestroy() override {
        calls.push_back(name() + ".OnDestroy");
        if (next)
            Destroy(next.get());
        if (spawn)
            MakeProbe("spawned");
    }
};
} // namespace

TEST_F(LifecycleEdgeTest, OnDestroyCanDestroyAndMakeOtherObjects) {
    auto& a = GameObject::Create("a").AddComponent<Chain>();
    auto& b = GameObject::Create("b").AddComponent<Chain>();
    a.next = &b.gameObject();
    b.spawn = true;
    Ref<GameObject> refA = &a.gameObject(), refB = &b.gameObject();
    Destroy(a.gameObject());
    engine.RunFrames(1);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB) << "a destroy asked for in OnDestroy runs in the same frame";
    EXPECT_EQ(calls, (Calls{"a.OnDestroy", "b.OnDestroy", "spawned.Awake", "spawned.OnEnable"}));
    engine.RunFrames(1);
    EXPECT_EQ(CallsOf("spawned"), (Calls{"Awake", "OnEnable", "Start", "Update"}));
}

namespace {
struct Inner : Probe {};
// Its Awake instantiates another template; the copy must be awake when Instantiate returns, and the
// outer object's own OnEnable must wait for its Awake to finish.
struct Outer : Probe {
    Inner* made = nullptr;
    void Awake() override {
        calls.push_back("outer.Awake");
        made = Instantiate(Template::Get("EdgeInner")->Prototype<Inner>());
        calls.push_back(std::string("outer.Awake done, inner ") +
                        (made && made->started() ? "started" : "not started"));
    }
};
} // namespace

TEST_F(LifecycleEdgeTest, InstantiateInsideAwakeRunsTheCopysReactionsInsideItInOrder) {
    Template::Register("EdgeInner", [](GameObject& root) { root.AddComponent<Inner>().label = "inner"; });
    Template::Register("EdgeOuter", [](GameObject& root) {
        root.AddComponent<Outer>().label = "outer";
        root.AddComponent<Probe>().label = "second";
    });
    Instantiate(*Template::Get("EdgeOuter"));
    EXPECT_EQ(calls,
              (Calls{"outer.Awake", "inner.Awake", "inner.OnEnable", "outer.Awake done, inner not started",
                     "outer.OnEnable", "second.Awake", "second.OnEnable"}));
}

namespace {
struct PoseProbe : Behaviour {
    Vector3 seenInAwake;
    void Awake() override { seenInAwake = transform().position(); }
};
} // namespace

TEST_F(LifecycleEdgeTest, InstantiatingAComponentAtAPoseRunsAwakeAtThatPose) {
    auto& tmpl = Template::Register("EdgePose", [](GameObject& root) {
        root.AddComponent<PoseProbe>();
        root.transform().SetLocalPosition({1, 1, 1});
    });
    auto& parent = GameObject::Create("parent");
    parent.transform().SetPosition({0, 10, 0});
    struct Case {
        Transform* parent;
        Vector3 at;
    };
    for (const Case& c : {Case{nullptr, {5, 0, 0}}, Case{&parent.transform(), {0, 0, 7}}}) {
        PoseProbe* copy = Instantiate(tmpl.Prototype<PoseProbe>(), c.at, Quaternion::identity(), c.parent);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->seenInAwake, c.at);
        EXPECT_EQ(copy->transform().parent(), c.parent);
    }
}

namespace {
// Adds components to its own object from OnDisable and OnDestroy: the lists walked then must not dangle.
struct Grower : Behaviour {
    std::vector<Ref<Component>> added;
    void Grow() {
        for (int i = 0; i < 4; ++i)
            added.emplace_back(&gameObject().AddComponent<Probe>());
    }
    void OnDisable() override { Grow(); }
    void OnDestroy() override { Grow(); }
};
} // namespace

TEST_F(LifecycleEdgeTest, ComponentsAddedWhileTheObjectGoesAwayAreSafeAndGoWithIt) {
    auto& grower = GameObject::Create("g").AddComponent<Grower>();
    grower.gameObject().SetActive(false);
    EXPECT_EQ(grower.added.size(), 4u);
    grower.gameObject().SetActive(true);
    auto added = grower.added;
    Destroy(grower.gameObject());
    engine.RunFrames(2);
    for (auto& ref : added)
        EXPECT_FALSE(ref);
}

namespace {
// While being destroyed, hangs a new object and an old one under itself.
struct Clinger : Behaviour {
    Ref<GameObject> outsider, made;
    void OnDestroy() override {
        made = &GameObject::Create("late", &transform());
        outsider->transform().SetParent(&transform());
    }
};
} // namespace

TEST_F(LifecycleEdgeTest, NothingCanBeHungUnderAnObjectWhileItIsDestroyed) {
    auto& clinger = GameObject::Create("clinger").AddComponent<Clinger>();
    clinger.outsider = &GameObject::Create("outsider");
    Ref<Clinger> ref = &clinger;
    LogCapture log;
    Destroy(clinger.gameObject());
    engine.RunFrames(2); // under ASan: a child left under the freed object would be caught here
    ASSERT_FALSE(ref);
    for (const char* name : {"late", "outsider"}) {
        auto* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->transform().parent(), nullptr) << name;
    }
    EXPECT_TRUE(log.Contains("late is made as a root: its parent clinger is being destroyed"));
    EXPECT_TRUE(log.Contains("Cannot parent outsider under clinger: it is being destroyed"));
}

TEST_F(LifecycleEdgeTest, DestroyingOneComponentLeavesItsObjectAndStopsItsReactions) {
    auto& go = GameObject::Create("a");
    auto& doomed = go.AddComponent<Probe>();
    doomed.label = "doomed";
    auto& other = go.AddComponent<Probe>();
    other.label = "other";
    Ref<Probe> ref = &doomed;
    engine.RunFrames(1);
    calls.clear();
    Destroy(&doomed);
    EXPECT_EQ(go.GetComponent<Probe>(), &doomed) << "still there during the frame of the call";
    engine.RunFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Probe>(), &other);
    EXPECT_EQ(go.GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(CallsOf("doomed"), (Calls{"Update", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(CallsOf("other"), (Calls{"Update", "Update"}));
}

TEST_F(LifecycleEdgeTest, ADestroyWithoutDelayHappensAtTheFrameEndEvenAtTimeScaleZero) {
    Time::SetTimeScale(0);
    auto& go = GameObject::Create("a");
    auto& c = go.AddComponent<Probe>();
    auto& object = GameObject::Create("b");
    Ref<Probe> component = &c;
    Ref<GameObject> whole = &object;
    Destroy(&c);
    Destroy(object);
    engine.RunFrames(1);
    EXPECT_FALSE(component);
    EXPECT_FALSE(whole);
}

namespace {
struct FixedCounter : Behaviour {
    int steps = 0;
    float stepDelta = 0;
    void FixedUpdate() override {
        ++steps;
        stepDelta = Time::deltaTime();
    }
};
} // namespace

TEST(FixedSteps, FollowScaledTimeWithACapPerFrame) {
    struct Case {
        float timeScale;
        float frameSeconds;
        int frames;
        int steps;
    };
    const Case cases[] = {
        {0, 1 / 60.0f, 60, 0},                    // paused: no physics
        {1, 1 / 60.0f, 1, 0},                     // less than one step of time yet
        {1, 1 / 60.0f, 2, 1},                     //
        {1, 1 / 60.0f, 60, 50},                   // 0.02 s steps in one second
        {2, 1 / 60.0f, 60, 100}, {1, 1.0f, 1, 8}, // a long frame drops the backlog beyond the cap
    };
    for (const Case& c : cases) {
        Engine e;
        Time::SetTimeScale(c.timeScale);
        auto& counter = GameObject::Create("c").AddComponent<FixedCounter>();
        e.headlessFrameTime = c.frameSeconds;
        e.RunFrames(c.frames);
        EXPECT_EQ(counter.steps, c.steps) << "time scale " << c.timeScale << ", " << c.frames << " frames";
        if (c.steps > 0) {
            EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f);
        }
    }
}

namespace {
// Frame reactions declared in a base class or privately, as game components may declare them.
struct Ticker : Behaviour {
    int fixed = 0, late = 0;
    void FixedUpdate() override { ++fixed; }
};
class QuietTicker : public Ticker {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
    void LateUpdate() override { ++late; }
};
} // namespace

TEST_F(LifecycleEdgeTest, FrameReactionsReachInheritedAndPrivateOverrides) {
    auto& ticker = GameObject::Create("ticker").AddComponent<QuietTicker>();
    engine.RunFrames(7); // 7/60 s: five fixed steps
    EXPECT_EQ(ticker.fixed, 5);
    EXPECT_EQ(ticker.updates, 7);
    EXPECT_EQ(ticker.late, 7);
}
