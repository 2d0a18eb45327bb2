#pragma once
// The running Engine's internals, for the engine's own fronts (Time, SceneManager, Object, GameObject,
// Component, Transform, the systems and the app loop) and the engine's tests. Kit, sdk, game and content
// code never include this; they use the fronts.
#include "engine/core/Engine.h"

namespace engine::detail {

class EngineAccess {
public:
    explicit EngineAccess(Engine& engine) : _engine(engine) {}

    Engine::TimeState& time() const { return _engine._time; }
    std::vector<std::unique_ptr<EnabledListBase>>& enabledLists() const { return _engine._enabledLists; }
    RoutineScheduler& routines() const { return *_engine._routines; }
    Scene& activeScene() const { return _engine.activeScene(); }
    Scene& survivors() const { return _engine.survivors(); }
    Scene* buildingScene() const { return _engine._building; }
    int& buildDepth() const { return _engine._buildDepth; }
    void RequestQuit(int code) const { _engine.RequestQuit(code); }
    void RequestLoad(int buildIndex) const { _engine.RequestLoad(buildIndex); }
    void QueueActivation(GameObject& object) const { _engine.QueueActivation(object); }
    size_t activationMark() const { return _engine.ActivationMark(); }
    void FlushActivations(size_t mark = 0) const { _engine.FlushActivations(mark); }
    void RefreshEnabled(Component& component) const { _engine.RefreshEnabled(component); }
    void UpdateActive(GameObject& object) const { _engine.UpdateActive(object); }
    void RegisterComponent(Component& component) const { _engine.RegisterComponent(component); }
    void ScheduleDestroy(GameObject* object, Component* component, float delay) const {
        _engine.ScheduleDestroy(object, component, delay);
    }
    std::vector<GameObject*> LoadedObjects(bool includeInactive) const {
        return _engine.LoadedObjects(includeInactive);
    }
    void MoveToScene(GameObject& object, Scene& target) const { _engine.MoveToScene(object, target); }
    GameObject* Instantiate(const Template& source, const Pose* pose, Transform* parent) const {
        return _engine.Instantiate(source, pose, parent);
    }

private:
    Engine& _engine;
};

// The current engine's internals.
inline EngineAccess Internals() {
    return EngineAccess(Engine::current());
}

} // namespace engine::detail
