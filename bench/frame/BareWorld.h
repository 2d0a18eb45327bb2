#pragma once
// Bare Bullet with the engine's world settings (gravity, 20 solver iterations, two friction directions):
// a ground slab and one box body per crate with the crate's mass, damping and sleep thresholds, stepped
// on the engine's own schedule: the whole 0.02 s steps that fall due in each frame.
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

class BareWorld {
public:
    explicit BareWorld(const CrateSpec& crate);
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
    btDefaultCollisionConfiguration _config;
    btCollisionDispatcher _dispatcher{&_config};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_config};
    btBoxShape _box;
    btBoxShape _groundShape{btVector3(100, 0.5f, 100)};
    std::unique_ptr<btRigidBody> _ground;
    std::vector<std::unique_ptr<btRigidBody>> _boxes;
    CrateSpec _crate;
    double _accumulator = 0;
};

} // namespace bench
