#include "engine/core/Engine.h"

#include "engine/core/EnabledList.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneDefinition.h"
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Engine* currentEngine = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kMaxDestroyPasses = 16; // destroys made by destroy reactions, per frame
} // namespace

Engine::Engine()
    : _activeOwned(std::make_unique<Scene>("Untitled", -1)),
      _survivors(std::make_unique<Scene>("DontDestroyOnLoad", -1)), _active(_activeOwned.get()),
      _routines(std::make_unique<RoutineScheduler>()), _previous(currentEngine) {
    currentEngine = this;
}

Engine::~Engine() {
    // Tear everything down with the reactions a game expects (OnDisable, OnDestroy), then release.
    for (auto* scene : {_active, _survivors.get()}) {
        for (size_t i = 0; i < _systems.size(); ++i)
            _systems[i]->SceneUnloading(*scene);
        TearDown(*scene);
    }
    TearDown(*_active); // survivors' OnDestroy may have made objects in the scene
    _routines.reset();
    _systems.clear();
    _activeOwned.reset();
    _survivors.reset();
    currentEngine = _previous;
}

Engine& Engine::current() {
    if (!currentEngine) {
        Log::Error("No engine is running");
        std::abort();
    }
    return *currentEngine;
}
Engine* Engine::currentOrNull() {
    return currentEngine;
}

void Engine::RequestQuit(int code) {
    _quitRequested = true;
    _exitCode = code;
}

void Engine::RequestLoad(int buildIndex) {
    _pendingLoad = buildIndex;
}

void Engine::RegisterComponent(Component& component) {
    // Each frame reaction walks only the components that override it, in creation order.
    for (auto& [bit, list] :
         {std::pair{FixedUpdateReaction, &_fixedUpdaters}, std::pair{UpdateReaction, &_updaters},
          std::pair{LateUpdateReaction, &_lateUpdaters}})
        if (component._frameReactions & bit)
            list->push_back(&component);
}

void Engine::QueueActivation(GameObject& object) {
    _activationQueue.push_back(&object);
}

void Engine::Awaken(GameObject& object) {
    // Index loop: Awake may add components to its own object.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& c = *object._components[i];
        if (!object._activeInHierarchy || object._destroyPending)
            return;
        if (!c._awoken && !c._destroyPending) {
            c._awoken = true;
            c.Awake();
        }
        RefreshEnabled(c);
    }
}

void Engine::FlushActivations(size_t mark) {
    // A reaction may Instantiate: that flushes only what it queued, so no outer object is enabled while
    // its own Awake is still running.
    for (size_t i = mark; i < _activationQueue.size(); ++i) {
        GameObject* go = _activationQueue[i];
        if (go->_activeInHierarchy && !go->_destroyPending)
            Awaken(*go);
    }
    _activationQueue.resize(std::min(mark, _activationQueue.size()));
}

void Engine::RefreshEnabled(Component& c) {
    GameObject& go = *c._gameObject;
    bool should = c._awoken && !c._destroyPending && go._activeInHierarchy && c.enabled();
    if (should == c._enabledNow)
        return;
    c._enabledNow = should;
    if (should) {
        if (!c._started)
            _pendingStart.emplace_back(&c);
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

void Engine::UpdateActive(GameObject& object) {
    const Transform* parent = object._transform.parent();
    bool parentActive = !parent || parent->gameObject()._activeInHierarchy;
    bool active = parentActive && object._activeSelf && !object._prototype && !object._destroyPending;
    if (active != object._activeInHierarchy) {
        object._activeInHierarchy = active;
        if (active) {
            if (_buildDepth > 0)
                QueueActivation(object);
            else
                Awaken(object);
        } else {
            // By index: OnDisable may add components to this object.
            for (size_t i = 0; i < object._components.size(); ++i) {
                Component* c = object._components[i].get();
                RefreshEnabled(*c);
                _routines->StopOwned(c); // routines end when their object is deactivated
            }
        }
    }
    // Children copied: reactions may reparent.
    auto children = object._transform.children();
    for (auto* child : children)
        UpdateActive(child->gameObject());
}

void Engine::RunStarts() {
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i].get();
        if (!c || c->_started || !c->_enabledNow || c->_destroyPending)
            continue;
        c->_started = true;
        c->Start();
    }
    // Components not enabled right now are queued again when they become enabled.
    _pendingStart.clear();
}

void Engine::ForEachLive(const std::vector<Component*>& list, void (Component::*reaction)()) {
    // By index: a reaction may add components, which join the list and run in this pass.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->_enabledNow && c->_started && !c->_destroyPending)
            (c->*reaction)();
    }
}

void Engine::Frame(float unscaledSeconds) {
    Engine* outer = currentEngine;
    currentEngine = this;
    _time.unscaledDeltaTime = unscaledSeconds;
    _time.deltaTime = unscaledSeconds * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += unscaledSeconds;
    ++_time.frameCount;
    _routines->BeginFrame(_time.frameCount, _time.time, _time.unscaledTime);

    RunStarts();
    _time.fixedAccumulator += _time.deltaTime;
    int steps = 0;
    const float frameDelta = _time.deltaTime;
    while (_time.fixedAccumulator + 1e-7 >= _time.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        _time.inFixedStep = true;
        _time.deltaTime = _time.fixedDeltaTime;
        ForEachLive(_fixedUpdaters, &Component::FixedUpdate);
        for (size_t i = 0; i < _systems.size(); ++i)
            _systems[i]->FixedStep(_time.fixedDeltaTime);
        _time.inFixedStep = false;
        _time.fixedAccumulator -= _time.fixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame)
        _time.fixedAccumulator = 0; // a long frame: drop the backlog instead of spiralling
    _time.deltaTime = frameDelta;

    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->BeforeUpdate();
    ForEachLive(_updaters, &Component::Update);
    _routines->ResumeFrame();
    // By index everywhere: a hook may add a system (tweens and audio add theirs on first use).
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->AfterUpdate();
    ForEachLive(_lateUpdaters, &Component::LateUpdate);
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->Render();
    _routines->ResumeEndOfFrame();
    ProcessDestroys();
    if (_pendingLoad >= 0) {
        int index = std::exchange(_pendingLoad, -1);
        DoLoad(index);
    }
    if (_released)
        Compact();
    currentEngine = outer ? outer : this;
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !_quitRequested; ++i)
        Frame(headlessFrameTime);
}

void Engine::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / headlessFrameTime - 1e-4)));
}

void Engine::ScheduleDestroy(GameObject* object, Component* component, float delay) {
    if (!std::isfinite(delay) || delay < 0)
        delay = 0;
    _destroys.push_back({Ref<GameObject>(object), Ref<Component>(component), _time.time + delay});
}

void Engine::ProcessDestroys() {
    // Reactions may destroy more; keep going until nothing due remains, or the pass cap leaves the rest
    // for the next frame.
    for (int pass = 0; pass < kMaxDestroyPasses; ++pass) {
        std::vector<PendingDestroy> due;
        std::erase_if(_destroys, [&](PendingDestroy& d) {
            if (d.at > _time.time)
                return false;
            due.push_back(std::move(d));
            return true;
        });
        if (due.empty())
            return;
        for (auto& d : due) {
            if (auto* go = d.object.get())
                DestroyNow(*go);
            else if (auto* c = d.component.get())
                DestroyComponentNow(*c);
        }
        Compact();
    }
    const auto due = std::count_if(_destroys.begin(), _destroys.end(),
                                   [&](const PendingDestroy& d) { return d.at <= _time.time; });
    if (due > 0)
        Log::Warning("Destroys went on for {0} passes; {1} wait for the next frame", kMaxDestroyPasses, due);
}

void Engine::DestroyComponentNow(Component& c) {
    if (c._destroyPending)
        return;
    c._destroyPending = true;
    RefreshEnabled(c);
    if (c._awoken)
        c.OnDestroy();
    _routines->StopOwned(&c);
    _routines->CancelInvoke(&c, {});
    c._token->alive = false;
    _released = true;
}

void Engine::DestroyNow(GameObject& object) {
    if (object._destroyPending)
        return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        subtree.push_back(go);
        for (auto it = go->_transform.children().rbegin(); it != go->_transform.children().rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    // Disable first, the whole subtree, then destroy reactions.
    // By index: OnDisable and OnDestroy may add components to these objects.
    for (auto* go : subtree) {
        go->_destroyPending = true;
        go->_activeInHierarchy = false;
        for (size_t i = 0; i < go->_components.size(); ++i)
            RefreshEnabled(*go->_components[i]);
    }
    for (auto* go : subtree)
        for (size_t i = 0; i < go->_components.size(); ++i)
            DestroyComponentNow(*go->_components[i]);
    for (auto* go : subtree)
        go->_token->alive = false;
    _released = true;
    if (auto* parent = object._transform.parent())
        std::erase(parent->_children, &object._transform);
    object._transform._parent = nullptr;
}

void Engine::Compact() {
    // Whatever is released here must leave no pointer behind: components of a destroyed object count as
    // destroyed too (also one added to it after its destroy), and destroyed components leave their object.
    auto dead = [](const auto& p) {
        return !p->_token->alive;
    };
    for (auto* scene : {_active, _survivors.get()})
        for (auto& go : scene->_objects)
            if (!go->_token->alive)
                for (auto& c : go->_components)
                    c->_token->alive = false;
    _released = false;
    for (auto* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters})
        std::erase_if(*list, [](Component* c) { return !c->_token->alive; });
    for (auto* scene : {_active, _survivors.get()}) {
        std::erase_if(scene->_objects, dead);
        for (auto& go : scene->_objects)
            std::erase_if(go->_components, dead);
    }
}

void Engine::TearDown(Scene& scene) {
    // OnDestroy may make new objects in the scene that is going; they go with it, a few rounds at most.
    for (int round = 0; round < 16; ++round) {
        auto roots = scene.GetRootGameObjects();
        if (roots.empty())
            break;
        for (auto* root : roots)
            DestroyNow(*root);
        ProcessDestroys();
        Compact();
    }
    if (auto left = scene.GetRootGameObjects(); !left.empty()) {
        Log::Error("Scene {0}: objects made while it was torn down were released without reactions",
                   scene.name());
        for (auto* root : left)
            root->_token->alive = false;
        _released = true;
        Compact();
    }
}

void Engine::DoLoad(int buildIndex) {
    const SceneDefinition* def = FindSceneDefinition(buildIndex);
    if (!def) {
        Log::Error("Scene {0} is not registered", buildIndex);
        return;
    }
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->SceneUnloading(*_active);
    TearDown(*_active);
    _activationQueue.clear();

    auto next = std::make_unique<Scene>(def->name, def->buildIndex);
    _building = next.get();
    _activeOwned = std::move(next);
    _active = _activeOwned.get();
    ++_buildDepth;
    def->builder();
    --_buildDepth;
    FlushActivations();
    _building = nullptr;
    for (size_t i = 0; i < _systems.size(); ++i)
        _systems[i]->SceneLoaded(*_active);
    SceneManager::onSceneLoaded.Raise(*_active);
    // The load ends the frame: what its reactions destroyed (a second singleton copy) goes before any Start.
    ProcessDestroys();
    Compact();
}

void Engine::LoadSceneNow(int buildIndex) {
    Engine* outer = currentEngine;
    currentEngine = this;
    DoLoad(buildIndex);
    currentEngine = outer ? outer : this;
}

std::vector<GameObject*> Engine::LoadedObjects(bool includeInactive) const {
    std::vector<GameObject*> found;
    for (const Scene* scene : {_active, _survivors.get()})
        for (auto& go : scene->_objects)
            if (go->_token->alive && !go->_destroyPending && (includeInactive || go->_activeInHierarchy))
                found.push_back(go.get());
    return found;
}

void Engine::MoveToScene(GameObject& object, Scene& target) {
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto* child : subtree[i]->_transform.children())
            subtree.push_back(&child->gameObject());
    for (auto* go : subtree) {
        Scene* from = go->_scene;
        if (from == &target)
            continue;
        auto it = std::find_if(from->_objects.begin(), from->_objects.end(),
                               [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
        if (it == from->_objects.end())
            continue;
        target._objects.push_back(std::move(*it));
        from->_objects.erase(it);
        go->_scene = &target;
    }
}

GameObject* Engine::Instantiate(const Template& source, const Pose* pose, Transform* parent) {
    Scene* scene = parent ? parent->gameObject().scene() : (_building ? _building : _active);
    const size_t mark = ActivationMark();
    ++_buildDepth;
    Scene* savedBuilding = _building;
    _building = scene;
    GameObject& go = GameObject::Create(source.name(), parent);
    go._sourceTemplate = &source;
    source.Build(go);
    if (pose)
        go._transform.SetPositionAndRotation(pose->position, pose->rotation);
    _building = savedBuilding;
    --_buildDepth;
    if (_buildDepth == 0)
        FlushActivations(mark);
    return &go;
}

} // namespace engine
