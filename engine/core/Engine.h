#pragma once
// The running game world: scenes, time, routines, delayed calls and destroys, and the systems (physics,
// drawing). One Engine is current at a time; the static fronts (Time, SceneManager, Instantiate, ...)
// route to it. Tests make their own Engine and step it frame by frame.
#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class EnabledListBase;
class RoutineScheduler;
namespace detail {
class EngineAccess;
}

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    // One whole frame of `unscaledSeconds`: start reactions, fixed steps, update, routines, late update,
    // systems' drawing, end-of-frame routines, then destroys and a pending scene load.
    void Frame(float unscaledSeconds);
    // Frames of the fixed headless frame time (1/60 s unless changed).
    void RunFrames(int frames);
    void RunSeconds(float seconds);
    float headlessFrameTime = 1.0f / 60.0f;
    // Loads a scene at once, between frames (start-up and tests).
    void LoadSceneNow(int buildIndex);

    template <class T, class... A> T& AddSystem(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        _systems.push_back(std::move(owned));
        return ref;
    }
    template <class T> T* GetSystem() const {
        for (auto& s : _systems)
            if (auto* cast = dynamic_cast<T*>(s.get()))
                return cast;
        return nullptr;
    }

    Scene& activeScene() { return *_active; }
    Scene& survivors() { return *_survivors; }
    bool quitRequested() const { return _quitRequested; }
    bool loadPending() const { return _pendingLoad >= 0; }
    int exitCode() const { return _exitCode; }

private:
    // The engine's own fronts reach these through detail::EngineAccess.
    friend class detail::EngineAccess;
    struct TimeState {
        float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
        double time = 0, unscaledTime = 0, fixedAccumulator = 0;
        long frameCount = 0;
        int targetFrameRate = -1;
        bool inFixedStep = false;
    };
    void RequestQuit(int code);
    void RequestLoad(int buildIndex);
    void QueueActivation(GameObject& object);
    // Objects queued from `mark` on get their reactions; earlier entries belong to an outer build.
    size_t ActivationMark() const { return _activationQueue.size(); }
    void FlushActivations(size_t mark = 0);
    // Brings a component's enabled reactions in line with its object's and its own state.
    void RefreshEnabled(Component& component);
    // Recomputes active-in-hierarchy below `object` and runs the awake, enable and disable reactions.
    void UpdateActive(GameObject& object);
    void RegisterComponent(Component& component);
    void ScheduleDestroy(GameObject* object, Component* component, float delay);
    std::vector<GameObject*> LoadedObjects(bool includeInactive) const;
    // Moves an object and its descendants into another scene's ownership.
    void MoveToScene(GameObject& object, Scene& target);
    GameObject* Instantiate(const Template& source, const Pose* pose, Transform* parent);

    void RunStarts();
    void ForEachLive(const std::vector<Component*>& list, void (Component::*reaction)());
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DoLoad(int buildIndex);
    void TearDown(Scene& scene);
    void Compact();
    void Awaken(GameObject& object);

    // Lists of enabled components by type (EnabledList); first, so they outlive every component.
    std::vector<std::unique_ptr<EnabledListBase>> _enabledLists;
    TimeState _time;
    int _buildDepth = 0; // >0 while a builder runs: activation reactions wait for the flush
    std::unique_ptr<Scene> _activeOwned, _survivors;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    std::unique_ptr<RoutineScheduler> _routines;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    // The live components that override each frame reaction, in creation order.
    std::vector<Component*> _fixedUpdaters, _updaters, _lateUpdaters;
    bool _released = false;                    // something was destroyed since the last Compact
    std::vector<Ref<Component>> _pendingStart; // may be destroyed before their first frame
    std::vector<GameObject*> _activationQueue;
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double at;
    };
    std::vector<PendingDestroy> _destroys;
    int _pendingLoad = -1;
    bool _quitRequested = false;
    int _exitCode = 0;
    Engine* _previous = nullptr;
};

} // namespace engine
