// Scene loads at their awkward moments: objects made during teardown, loads asked for while loading,
// survivors with children, objects moved between scenes, singletons, routines across loads.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/internal/EngineAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> calls;
// Minus one means none.
int loadFromAwake = -1; // scene that the next Asker asks for in its Awake

struct Asker : Behaviour {
    int inOnDestroy = -1;
    void Awake() override {
        // The exchange resets the number before the load is asked for, so one Asker uses it up and
        // those that awaken later do not ask again.
        if (loadFromAwake >= 0)
            SceneManager::LoadScene(std::exchange(loadFromAwake, -1));
    }
    void OnDestroy() override {
        // The scene's name comes first, so the list shows which scene the object still belonged to
        // when it was destroyed.
        calls.push_back(gameObject().scene()->name() + " " + name() + ".OnDestroy");
        if (inOnDestroy >= 0)
            SceneManager::LoadScene(inOnDestroy);
    }
};

// Makes an object while its scene is being torn down.
struct LastWords : Behaviour {
    // The Asker on the new object is there to record its OnDestroy, and with it the scene it went
    // with.
    void OnDestroy() override { GameObject::Create("orphan").AddComponent<Asker>(); }
};

struct Singleton : Behaviour {
    static inline Singleton* instance = nullptr;
    void Awake() override {
        // A later copy finds the instance taken and destroys its own object. The return matters
        // because Destroy is deferred: without it the copy would go on to replace the instance and
        // survive loads.
        if (instance && instance != this) {
            Destroy(gameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void Start() override { calls.push_back("Singleton.Start"); }
    void OnDestroy() override {
        // Copies run this too, so the test keeps them from clearing the pointer to the one that
        // stays.
        if (instance == this)
            instance = nullptr;
    }
};

struct SceneLoadTest : ::testing::Test {
    // gtest calls this once, before the first test of the suite, so the scenes are registered a
    // single time and serve each test's engine.
    static void SetUpTestSuite() {
        SceneManager::Register(110, "LoadA", [] { GameObject::Create("a").AddComponent<Asker>(); });
        SceneManager::Register(111, "LoadB", [] { GameObject::Create("b").AddComponent<Asker>(); });
        SceneManager::Register(112, "LoadSingleton", [] {
            GameObject::Create("s").AddComponent<Singleton>();
            GameObject::Create("filler");
        });
        SceneManager::Register(113, "LoadLastWords",
                               [] { GameObject::Create("last").AddComponent<LastWords>(); });
    }
    void SetUp() override {
        calls.clear();
        loadFromAwake = -1;
    }
    int Active() { return SceneManager::GetActiveScene().buildIndex(); }
    Engine engine;
};
} // namespace

TEST_F(SceneLoadTest, ObjectsMadeDuringTeardownGoWithTheOldScene) {
    engine.LoadSceneNow(113);
    SceneManager::LoadScene(110);
    engine.RunFrames(1);
    EXPECT_EQ(Active(), 110);
    // The orphan did not exist when the teardown began, yet it is destroyed in the same load,
    // while its scene is still the old one.
    EXPECT_EQ(calls, (std::vector<std::string>{"LoadLastWords orphan.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("orphan"), nullptr);
    engine.RunFrames(2); // under ASan: nothing of the old scene may be left behind
}

TEST_F(SceneLoadTest, ALoadAskedForDuringALoadRunsAfterTheNextFrame) {
    struct Case {
        const char* when;
        bool fromAwake;
    };
    for (const Case& c :
         {Case{"in the new scene's Awake", true}, Case{"in the old scene's OnDestroy", false}}) {
        // Starts each case from a fresh scene 110. The request is set up only afterwards, so that
        // this load's own Asker does not use it.
        engine.LoadSceneNow(110);
        if (c.fromAwake)
            loadFromAwake = 111;
        else
            GameObject::Find("a")->GetComponent<Asker>()->inOnDestroy = 111;
        SceneManager::LoadScene(110);
        engine.RunFrames(1);
        // The frame finishes the load of 110 and leaves the request for 111 pending, instead of
        // loading twice in a row. The next frame then carries it out.
        EXPECT_EQ(Active(), 110) << c.when;
        EXPECT_TRUE(SceneManager::loadPending()) << c.when;
        engine.RunFrames(1);
        EXPECT_EQ(Active(), 111) << c.when;
        EXPECT_FALSE(SceneManager::loadPending()) << c.when;
    }
}

TEST_F(SceneLoadTest, SurvivorsKeepTheirChildrenAndAreFoundButAreNoRootsOfTheScene) {
    engine.LoadSceneNow(110);
    auto& keeper = GameObject::Create("keeper");
    auto& child = GameObject::Create("keeperChild", &keeper.transform());
    child.AddComponent<Asker>();
    // Deactivated after its Awake, so that the type searches below can tell active from inactive.
    child.SetActive(false);
    DontDestroyOnLoad(child); // marks the whole root
    // The second pass reloads the scene that is already active, so b is destroyed once and built
    // twice.
    for (int scene : {111, 111}) {
        SceneManager::LoadScene(scene);
        engine.RunFrames(1);
    }
    EXPECT_EQ(keeper.scene(), &engine.survivors());
    EXPECT_EQ(child.scene(), &engine.survivors());
    // The survivor's child has an Asker too, and the absence of its entry shows it came through
    // both loads.
    EXPECT_EQ(calls, (std::vector<std::string>{"LoadA a.OnDestroy", "LoadB b.OnDestroy"}));
    EXPECT_EQ(FindObjectsOfType<Asker>().size(), 1u) << "only the scene's own, active one";
    EXPECT_EQ(FindObjectsOfType<Asker>(true).size(), 2u) << "the inactive survivor too";
    for (auto* root : SceneManager::GetActiveScene().GetRootGameObjects())
        EXPECT_NE(root, &keeper);
}

TEST_F(SceneLoadTest, ReparentingMovesAnObjectIntoItsNewParentsScene) {
    engine.LoadSceneNow(110);
    auto& keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    auto& rescued = GameObject::Create("rescued");
    auto& grandchild = GameObject::Create("grandchild", &rescued.transform());
    // The whole branch changes scene: the grandchild follows although only its parent is moved.
    rescued.transform().SetParent(&keeper.transform());
    auto& leaving = GameObject::Create("leaving", &keeper.transform());
    // The opposite direction. Created under a survivor, it joins the scene of "a" and loses its
    // protection from the load.
    leaving.transform().SetParent(&GameObject::Find("a")->transform());
    // Refs are needed because a plain reference to the destroyed object could not be read after
    // the load.
    Ref<GameObject> rescuedRef = &rescued, grandchildRef = &grandchild, leavingRef = &leaving;
    SceneManager::LoadScene(111);
    engine.RunFrames(1);
    EXPECT_TRUE(rescuedRef);
    EXPECT_TRUE(grandchildRef);
    EXPECT_EQ(grandchild.scene(), &engine.survivors());
    EXPECT_FALSE(leavingRef) << "moved under a scene object, it goes with the scene";
}

TEST_F(SceneLoadTest, ALaterSingletonCopyIsGoneBeforeItsFirstFrame) {
    // The pointer is static and could still be set from an earlier engine, in which case the first
    // object would take itself for a copy.
    Singleton::instance = nullptr;
    engine.LoadSceneNow(112);
    Singleton* first = Singleton::instance;
    ASSERT_NE(first, nullptr);
    // Gives the first instance its one Start, so any further entry in calls would come from a
    // copy.
    engine.RunFrames(1);
    for (int i = 0; i < 2; ++i) {
        SceneManager::LoadScene("LoadSingleton");
        engine.RunFrames(1);
        // The search includes inactive objects, so a copy merely switched off would still be
        // counted.
        EXPECT_EQ(FindObjectsOfType<Singleton>(true).size(), 1u) << "the copy went at the end of its load";
    }
    engine.RunFrames(1);
    EXPECT_EQ(Singleton::instance, first);
    EXPECT_EQ(calls, (std::vector<std::string>{"Singleton.Start"})) << "copies never start";
}

namespace {
// A free task has no component to keep its count in, so the count lives here and is reset by the
// test.
int freeSteps = 0;
Routine FreeTask() {
    for (;;) {
        co_await WaitForSeconds{0.1f};
        ++freeSteps;
    }
}
struct Owner : Behaviour {
    int steps = 0;
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            // Writes to a member, so resuming after the component is freed would touch freed
            // memory.
            ++steps;
        }
    }
};
} // namespace

TEST_F(SceneLoadTest, FreeTasksRunOnAcrossLoadsWhileComponentRoutinesStop) {
    engine.LoadSceneNow(110);
    freeSteps = 0;
    StartTask(FreeTask());
    auto& owner = GameObject::Create("owner").AddComponent<Owner>();
    owner.StartRoutine(owner.Tick());
    engine.RunSeconds(0.5f);
    const int before = freeSteps;
    SceneManager::LoadScene(111);
    engine.RunSeconds(0.5f); // under ASan: the owner's routine must not resume on a freed component
    // Half a second holds about five waits of 0.1 seconds. Asking for at least four more steps
    // leaves room for frame rounding and still shows that the load did not stop the task.
    EXPECT_GT(freeSteps, before + 3);
    // The one left is the free task; the owner's routine is gone from the scheduler.
    EXPECT_EQ(engine::detail::EngineAccess(engine).routines().waitingCount(), 1);
}
