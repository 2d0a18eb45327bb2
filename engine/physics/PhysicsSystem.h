#pragma once
// Owns one physics world per loaded scene and steps it at the engine's fixed step, after the components'
// FixedUpdate. Bodies of objects that survive scene loads live in the active scene's world and move to
// the next scene's world when it loads. Add it once: engine.AddSystem<PhysicsSystem>().
#include "engine/core/EngineSystem.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;
namespace physics_detail {
class PhysicsWorld;
}

class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The system of the current engine, or none.
    static PhysicsSystem* current();

    void FixedStep(float dt) override;
    // Draws interpolated bodies between the last two steps (before LateUpdate, so cameras follow them).
    void AfterUpdate() override;
    void SceneUnloading(Scene& scene) override;
    void SceneLoaded(Scene& scene) override;

    // The world the object's bodies and colliders belong to (created on first use).
    physics_detail::PhysicsWorld& WorldFor(const GameObject& object);
    // The active scene's world, or none before anything was registered.
    physics_detail::PhysicsWorld* activeWorld() const;
    void ApplyGravity(Vector3 gravity);
    int worldCount() const { return static_cast<int>(_worlds.size()); }

private:
    struct Entry {
        Scene* scene; // none once the scene is unloading
        std::unique_ptr<physics_detail::PhysicsWorld> world;
    };
    std::vector<Entry> _worlds;
};

} // namespace engine
