#pragma once
// Bare Bullet with the engine's world settings (gravity, 20 solver iterations, two friction directions):
// the map's own bodies as the game's world holds them (ground, ramps, balls, cubes) and one box body per
// crate with the crate's mass, damping and sleep thresholds, stepped on the engine's own schedule: the
// whole 0.02 s steps that fall due in each frame.
#include "engine/core/Vector3.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace bench {

// What one crate body is made of, read from the game's crate template.
struct CrateSpec {
    engine::Vector3 size{1, 1, 1}; // metres, the box collider as scaled in the crate
    engine::Vector3 centre;        // metres, the box's centre from the crate's origin
    float mass = 1;                // kg
    float drag = 0, angularDrag = 0.05f;
};

// One body or collision object of the map, read from the game's world as the sandbox loaded. The bare
// world steps a copy of its shape (boxes, spheres, capsules, hulls and compounds of them; other kinds,
// such as a static mesh, it shares with the game).
struct MapBody {
    btCollisionShape* shape = nullptr;
    btTransform pose = btTransform::getIdentity();
    bool rigid = false; // a btRigidBody (static, kinematic or dynamic), else a plain collision object
    float mass = 0;
    btVector3 inertia{0, 0, 0};
    btVector3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1}; // frozen axes (a character stays upright)
    float linearDamping = 0, angularDamping = 0, linearSleep = 0.8f, angularSleep = 1;
    float friction = 0.5f, rollingFriction = 0, restitution = 0;
    int flags = 0, rigidFlags = 0, activation = ACTIVE_TAG;
    int group = 1, mask = -1;
};

class BareWorld {
public:
    // Without map bodies a ground slab stands in for the map.
    explicit BareWorld(const CrateSpec& crate, const std::vector<MapBody>& map = {});
    ~BareWorld();
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    void Add(const std::vector<engine::Vector3>& positions);
    // One frame of `seconds`: zero or more fixed steps, as the engine's accumulator runs them.
    void Frame(float seconds);
    // Starts the step schedule where the engine's stands, so both step in the same frames.
    void SyncSteps(double accumulator) { _accumulator = accumulator; }
    // Takes every box out of the world and frees it.
    void RemoveAll();
    int boxCount() const { return static_cast<int>(_boxes.size()); }

private:
    void AddMapBody(const MapBody& body);
    btCollisionShape* Copy(btCollisionShape* shape);

    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher{&_config};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_config};
    btBoxShape _box;
    btBoxShape _groundShape{btVector3(100, 0.5f, 100)};
    std::unique_ptr<btRigidBody> _ground;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes; // copies of the map's shapes
    std::vector<std::unique_ptr<btCollisionObject>> _map;
    std::vector<std::unique_ptr<btRigidBody>> _boxes;
    CrateSpec _crate;
    double _accumulator = 0;
};

} // namespace bench
