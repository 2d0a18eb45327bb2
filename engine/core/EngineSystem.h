#pragma once
// A system the engine steps alongside the components: physics, drawing, audio. Systems are owned by the
// Engine and called in the order they were added.
namespace engine {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the components' FixedUpdate, once per fixed step of scaled time.
    virtual void FixedStep(float /*dt*/) {}
    // After the fixed steps, before the frame update: input the components should see already handled.
    virtual void BeforeUpdate() {}
    // After the frame update and routines, before LateUpdate.
    virtual void AfterUpdate() {}
    // After LateUpdate: drawing and audio mixing.
    virtual void Render() {}
    // Before a scene's objects are destroyed by a load (their OnDisable/OnDestroy run after this).
    virtual void SceneUnloading(Scene&) {}
    // After a scene was built and its creation reactions ran.
    virtual void SceneLoaded(Scene&) {}
};

} // namespace engine
