#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/internal/EngineAccess.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace engine {

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::current() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

physics_detail::PhysicsWorld& PhysicsSystem::WorldFor(const GameObject& object) {
    Engine& engine = Engine::current();
    Scene* scene = object.scene();
    if (!scene || scene == &engine.survivors())
        scene = &engine.activeScene();
    for (auto& entry : _worlds)
        if (entry.scene == scene)
            return *entry.world;
    // While the active scene is torn down, what registers (made or enabled by OnDestroy, survivors too)
    // joins the leaving world, which moves the survivors on and is freed after the load.
    if (scene == &engine.activeScene())
        for (auto& entry : _worlds)
            if (!entry.scene)
                return *entry.world;
    _worlds.push_back({scene, std::make_unique<physics_detail::PhysicsWorld>()});
    return *_worlds.back().world;
}

physics_detail::PhysicsWorld* PhysicsSystem::activeWorld() const {
    Engine* engine = Engine::currentOrNull();
    if (!engine)
        return nullptr;
    for (auto& entry : _worlds)
        if (entry.scene == &engine->activeScene())
            return entry.world.get();
    return nullptr;
}

void PhysicsSystem::FixedStep(float dt) {
    for (auto& entry : _worlds)
        if (entry.scene)
            entry.world->Step(dt);
}

void PhysicsSystem::AfterUpdate() {
    const auto& time = detail::Internals().time();
    // The accumulator holds the scaled time since the last step; it stands still at time scale 0.
    const float fraction =
        std::clamp(static_cast<float>(time.fixedAccumulator / time.fixedDeltaTime), 0.0f, 1.0f);
    for (auto& entry : _worlds)
        if (entry.scene)
            entry.world->WriteDrawnPoses(fraction);
}

void PhysicsSystem::SceneUnloading(Scene& scene) {
    // The world stays until the next scene is built, so the leaving objects can take themselves out
    // and the survivors can move over.
    for (auto& entry : _worlds)
        if (entry.scene == &scene)
            entry.scene = nullptr;
}

void PhysicsSystem::SceneLoaded(Scene& scene) {
    std::vector<std::unique_ptr<physics_detail::PhysicsWorld>> old;
    for (auto& entry : _worlds)
        if (!entry.scene)
            old.push_back(std::move(entry.world));
    std::erase_if(_worlds, [](const Entry& e) { return !e.world; });
    if (old.empty())
        return;
    Scene* target = &scene;
    physics_detail::PhysicsWorld* world = nullptr;
    for (auto& entry : _worlds)
        if (entry.scene == target)
            world = entry.world.get();
    if (!world) {
        _worlds.push_back({target, std::make_unique<physics_detail::PhysicsWorld>()});
        world = _worlds.back().world.get();
    }
    for (auto& w : old)
        w->TransferTo(*world);
}

void PhysicsSystem::ApplyGravity(Vector3 gravity) {
    for (auto& entry : _worlds)
        entry.world->ApplyGravity(gravity);
}

} // namespace engine
