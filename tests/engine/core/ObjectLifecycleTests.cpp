/*
 * Drives a real Engine frame by frame and checks what objects, components, templates and scenes do
 * over their lives. Recorder components, and probes defined between the tests, append text such as
 * "r.Awake" to the shared calls list. The tests compare whole sequences, so a wrong order, a
 * missing reaction and an extra one all show up. Destroys and scene loads are only requested by
 * their calls and take effect when a frame ends, which is why most checks come after RunFrames. A
 * Ref tells whether its object still exists, where a plain reference could no longer be read.
 */
#include "CallRecorder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

using engine::test::calls;
using engine::test::Recorder;

namespace {
struct LifecycleTest : ::testing::Test {
    void SetUp() override {
        // The list is shared by the tests, so entries left by an earlier one must go before this
        // one compares sequences.
        calls.clear();
        engine::test::nextLabel = "r";
    }
    // gtest builds a new fixture for each test, so no test sees objects made under another test's
    // engine.
    Engine engine;
};
} // namespace

TEST_F(LifecycleTest, ReactionsRunInOrderAndStartWaitsForTheFirstFrame) {
    auto& go = GameObject::Create("a");
    go.AddComponent<Recorder>();
    // No frame has run yet, so Awake and OnEnable must have run inside AddComponent. Start comes
    // once, ahead of the first Update: two frames give one Start and two Updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
    calls.clear();
    Destroy(go);
    EXPECT_TRUE(calls.empty()) << "destroy is deferred to the end of the frame";
    // The doomed object still takes part in its last frame, so r.Update comes before r.OnDisable
    // and r.OnDestroy.
    engine.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ReferencesReadAsNoneOnceTheObjectIsDestroyed) {
    auto& go = GameObject::Create("a");
    auto& child = GameObject::Create("child", &go.transform());
    // This watches a component on the child, while only the parent is passed to Destroy, so it
    // reads as none only if the destroy reaches down the hierarchy.
    Ref<Recorder> rec = &child.AddComponent<Recorder>();
    Ref<GameObject> ref = &go;
    Destroy(go);
    EXPECT_TRUE(ref) << "still there during the frame of the call";
    engine.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rec) << "children go with their parent";
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(LifecycleTest, AnObjectCreatedInactiveAwakensWhenFirstActivated) {
    auto& parent = GameObject::Create("parent");
    // The parent must be inactive before the child gets its component. Under an active parent
    // AddComponent would run Awake at once and there would be no first activation to observe.
    parent.SetActive(false);
    auto& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, ADisabledBehaviourGetsNoFrameReactions) {
    auto& rec = GameObject::Create("a").AddComponent<Recorder>();
    // Awake and OnEnable already ran in AddComponent. Disabling before the first frame holds back
    // Start as well as Update, so three frames add nothing after r.OnDisable.
    rec.SetEnabled(false);
    engine.RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    Ref<GameObject> ref = &GameObject::Create("a");
    Destroy(ref.get(), 1.0f);
    // At scale 0 the five seconds add nothing to the one-second delay. Back at scale 1, running
    // 1.1 seconds passes the delay with a little to spare.
    Time::SetTimeScale(0);
    engine.RunSeconds(5);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    engine.RunSeconds(1.1f);
    EXPECT_FALSE(ref);
}

namespace {
// Each link's destruction makes and destroys the next one, so the destroys of one frame never run dry.
struct ChainLink : Behaviour {
    static inline int remaining = 0;
    void OnDestroy() override {
        // The count drops even when the test fails, so the last link leaves it at -1. Starting
        // from 20, the first link and the 20 made after it give 21 destroys in all.
        if (remaining-- > 0)
            Destroy(&GameObject::Create("link").AddComponent<ChainLink>().gameObject());
    }
};
} // namespace

TEST_F(LifecycleTest, DestroysMadeByDestroysPastThePassCapWarnAndFinishNextFrame) {
    LogCapture log;
    ChainLink::remaining = 20;
    Destroy(&GameObject::Create("link").AddComponent<ChainLink>().gameObject());
    // Each pass destroys one link and queues the next. Sixteen passes leave the 17th link waiting,
    // still findable, and the five links left finish in the next frame, below the cap, so the
    // warning is logged once only.
    engine.RunFrames(1);
    EXPECT_TRUE(log.Contains("Destroys went on for 16 passes; 1 wait for the next frame"));
    EXPECT_NE(GameObject::Find("link"), nullptr);
    engine.RunFrames(1);
    EXPECT_EQ(ChainLink::remaining, -1);
    EXPECT_EQ(GameObject::Find("link"), nullptr);
    EXPECT_EQ(log.Count("Destroys went on for 16 passes; 1 wait for the next frame"), 1);
}

namespace {
// Awake writes down the value it sees, which shows whether a builder's assignments were made
// before the reactions ran.
struct Holder : Behaviour {
    int value = 0;
    Recorder* recorder = nullptr;
    void Awake() override { calls.push_back("Holder.Awake value=" + std::to_string(value)); }
};
} // namespace

TEST_F(LifecycleTest, InstantiateRunsTheBuilderThenTheReactionsAndMatchesComponents) {
    // On a live object AddComponent would run Awake before the value or label could be set. Inside
    // a builder no reaction runs, so a copy awakens with 7 and "part" already in place.
    auto& tmpl = Template::Register("TestBox", [](GameObject& root) {
        root.AddComponent<Holder>().value = 7;
        auto& child = GameObject::Create("Part", &root.transform());
        child.AddComponent<Recorder>().label = "part";
        root.transform().SetLocalPosition({1, 2, 3});
    });
    auto* proto = tmpl.Prototype<Holder>();
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(proto->value, 7);
    EXPECT_TRUE(calls.empty()) << "prototypes are never awakened";

    // Passing a component from inside the template copies the whole hierarchy, as the Holder entry
    // below shows, and returns the matching component of the copy. The part ends at (5, 0, 0),
    // with nothing of the builder's (1, 2, 3) added.
    auto* protoPart = tmpl.prototype().transform().GetChild(0)->gameObject().GetComponent<Recorder>();
    Recorder* copyPart = Instantiate(protoPart, Vector3{5, 0, 0}, Quaternion::identity());
    ASSERT_NE(copyPart, nullptr);
    EXPECT_NE(copyPart, protoPart);
    EXPECT_EQ(copyPart->transform().position(), (Vector3{5, 0, 0}));
    // The root awakens before its child, and the part runs its own Awake and OnEnable as a pair.
    EXPECT_EQ(calls, (std::vector<std::string>{"Holder.Awake value=7", "part.Awake", "part.OnEnable"}));

    GameObject* whole = Instantiate(tmpl);
    EXPECT_EQ(whole->transform().position(), (Vector3{1, 2, 3})) << "the template's own pose";
    EXPECT_EQ(whole->sourceTemplate(), &tmpl);
}

TEST_F(LifecycleTest, FindsSkipInactiveObjectsUnlessAsked) {
    auto& a = GameObject::Create("Target");
    a.SetTag("Player");
    a.AddComponent<Holder>();
    // Deactivating after AddComponent leaves an object that has already awakened, so it is the
    // inactive state alone that hides it from Find and from the plain type search.
    a.SetActive(false);
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
    EXPECT_EQ(FindObjectOfType<Holder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Holder>(true), nullptr);
    a.SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Player"), &a);
}

namespace {
// The label is read when the reaction runs. Scene builders set it after AddComponent, so entries
// such as "B1.Awake" also show that Awake waits for the builder to finish.
struct SceneProbe : Behaviour {
    std::string label;
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

void RegisterProbeScenes() {
    SceneManager::Register(90, "ProbeA",
                           [] { GameObject::Create("a").AddComponent<SceneProbe>().label = "A"; });
    SceneManager::Register(91, "ProbeB", [] {
        GameObject::Create("b1").AddComponent<SceneProbe>().label = "B1";
        GameObject::Create("b2").AddComponent<SceneProbe>().label = "B2";
    });
}
} // namespace

TEST_F(LifecycleTest, ALoadTearsTheOldSceneDownBeforeBuildingAndKeepsSurvivors) {
    RegisterProbeScenes();
    engine.LoadSceneNow(90);
    auto& keeper = GameObject::Create("keeper");
    keeper.AddComponent<SceneProbe>().label = "K";
    DontDestroyOnLoad(keeper);
    // The keeper was made outside a scene builder, so its Awake ran before its label was set.
    // Clearing drops that entry along with A's.
    calls.clear();

    SceneManager::LoadScene(91);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 90) << "loads take effect after the frame";
    engine.RunFrames(1);
    // The old scene is gone before anything new awakens, and the keeper has no entry because it is
    // neither destroyed nor awakened again.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnDestroy", "B1.Awake", "B2.Awake"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "ProbeB");

    calls.clear();
    // Asking for the scene that is already active is a real load: both objects are destroyed and
    // built again.
    SceneManager::LoadScene("ProbeB");
    engine.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"B1.OnDestroy", "B2.OnDestroy", "B1.Awake", "B2.Awake"}))
        << "a reload rebuilds the scene afresh";
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
}

TEST_F(LifecycleTest, TransformsComposeAndDetachKeepingTheWorldPose) {
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.transform());
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    child.transform().SetLocalPosition({0, 0, 1});
    // A yaw of 90 degrees turns the child's local (0, 0, 1) into world (1, 0, 0), and the parent's
    // position then makes it (11, 0, 0). InverseTransformPoint undoes both and gives z = 1 again.
    Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 11, 1e-5);
    EXPECT_NEAR(world.z, 0, 1e-5);
    Vector3 back = parent.transform().InverseTransformPoint(world);
    EXPECT_NEAR(back.z, 1, 1e-5);
    // Detaching has to rewrite the local pose. Kept as it was, (0, 0, 1) would put the child at x
    // = 0 instead of 11.
    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 11, 1e-5);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

namespace {
// Update is a reaction but not a contact one, so this type must yield an empty mask.
struct Silent : Behaviour {
    void Update() override {}
};
struct Toucher : Behaviour {
    void OnCollisionEnter(const Collision&) override {}
    void OnTriggerExit(Collider&) override {}
};
// The override is private, so detection has to work without access to the member from outside.
struct HiddenToucher : Behaviour {
private:
    void OnCollisionStay(const Collision&) override {}
};
struct InheritedToucher : Toucher {};
} // namespace

// ContactReactionsOf gives a bit mask with one bit per contact reaction that the type overrides
// itself or inherits from an overriding base. An object's own mask is the union over its
// components.
TEST_F(LifecycleTest, ContactReactionsAreTheOnesATypeOverrides) {
    struct Case {
        const char* type;
        unsigned found, expected;
    };
    const Case cases[] = {
        {"plain component", ContactReactionsOf<Component>(), 0},
        {"behaviour with other reactions", ContactReactionsOf<Silent>(), 0},
        {"public overrides", ContactReactionsOf<Toucher>(), CollisionEnterReaction | TriggerExitReaction},
        {"private override", ContactReactionsOf<HiddenToucher>(), CollisionStayReaction},
        {"inherited overrides", ContactReactionsOf<InheritedToucher>(),
         CollisionEnterReaction | TriggerExitReaction},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.type;

    auto& go = GameObject::Create("Listener");
    go.AddComponent<Silent>();
    EXPECT_EQ(go.contactReactions(), 0u);
    // Silent added no bits. These two add two bits and one bit, and the mask has to grow with each
    // AddComponent.
    go.AddComponent<Toucher>();
    go.AddComponent<HiddenToucher>();
    EXPECT_EQ(go.contactReactions(), CollisionEnterReaction | TriggerExitReaction | CollisionStayReaction);
}

namespace {
struct Needed : Component {};
// The RequiredComponent alias is what makes AddComponent supply a Needed.
struct Needy : Component {
    using RequiredComponent = Needed;
    // Filled during Awake, so a non-null value proves the required component was there by then. A
    // lookup after AddComponent returned could not tell which came first.
    Needed* seenAtAwake = nullptr;
    void Awake() override { seenAtAwake = GetComponent<Needed>(); }
};
} // namespace

TEST_F(LifecycleTest, AddingAComponentThatRequiresAnotherAddsItFirstUnlessThereIsOne) {
    auto& bare = GameObject::Create("bare");
    auto& needy = bare.AddComponent<Needy>();
    EXPECT_NE(needy.seenAtAwake, nullptr) << "the required component exists when the creation reaction runs";
    EXPECT_EQ(bare.GetComponents<Needed>().size(), 1u);

    auto& equipped = GameObject::Create("equipped");
    auto& own = equipped.AddComponent<Needed>();
    // The same address and a count of one show that the component already present is used and no
    // second one is added.
    EXPECT_EQ(equipped.AddComponent<Needy>().seenAtAwake, &own);
    EXPECT_EQ(equipped.GetComponents<Needed>().size(), 1u);
}
