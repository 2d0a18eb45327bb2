/*
 * Builds a Bullet world from a description of the map and a set of identical crate boxes, and
 * steps it in fixed steps. The constructor puts in the map's objects, or a ground slab when there
 * are none; Add then brings in crates and Frame turns elapsed seconds into steps through an
 * accumulator. Bullet keeps raw pointers to shapes and bodies, so the members here own them, and a
 * body leaves the world before it is freed.
 */
#include "BareWorld.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {
constexpr float kStep = 0.02f;

// The engine's drag slows by 1 / (1 + drag·dt) per step; Bullet damps by (1 - d)^dt.
float DampingFor(float drag) {
    // Solves (1 - d)^dt = 1 / (1 + drag·dt) for d. A drag of 0.05 gives keep = (1 / 1.001)^50,
    // about 0.951, so a damping of about 0.049; no drag gives 0.
    float keep = std::pow(1.0f / (1.0f + drag * kStep), 1.0f / kStep);
    return std::clamp(1.0f - keep, 0.0f, 1.0f);
}

btVector3 Half(engine::Vector3 size) {
    return {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
}
} // namespace

// Copies are owned by _shapes and last as long as this world. A shape that is returned as it came
// stays the caller's and must outlive the world.
btCollisionShape* BareWorld::Copy(btCollisionShape* shape) {
    // The bare world's own copy, so a map body the game destroys takes nothing from it; a shape of
    // another kind (a static mesh) is shared.
    std::unique_ptr<btCollisionShape> copy;
    switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        // Bullet's box constructor expects half extents with the margin included, and setMargin
        // below keeps that outer size.
        copy = std::make_unique<btBoxShape>(static_cast<btBoxShape*>(shape)->getHalfExtentsWithMargin());
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        copy = std::make_unique<btSphereShape>(static_cast<btSphereShape*>(shape)->getRadius());
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        auto* capsule = static_cast<btCapsuleShape*>(shape);
        // Only upright (Y axis) capsules are copied; on another axis copy stays null and the
        // original is shared. The height excludes the round caps.
        if (capsule->getUpAxis() == 1)
            copy = std::make_unique<btCapsuleShape>(capsule->getRadius(), 2 * capsule->getHalfHeight());
        break;
    }
    case CONVEX_HULL_SHAPE_PROXYTYPE: {
        auto* hull = static_cast<btConvexHullShape*>(shape);
        // The points are read unscaled and the scaling is set afterwards; scaled points would get
        // it twice.
        auto made =
            std::make_unique<btConvexHullShape>(&hull->getUnscaledPoints()->getX(), hull->getNumPoints());
        made->setLocalScaling(hull->getLocalScaling());
        copy = std::move(made);
        break;
    }
    case COMPOUND_SHAPE_PROXYTYPE: {
        auto* compound = static_cast<btCompoundShape*>(shape);
        auto made = std::make_unique<btCompoundShape>(compound->getDynamicAabbTree() != nullptr);
        // A compound doesn't own its children, so each goes through Copy and is kept in _shapes
        // too.
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            made->addChildShape(compound->getChildTransform(i), Copy(compound->getChildShape(i)));
        copy = std::move(made);
        break;
    }
    default:
        break;
    }
    if (!copy)
        return shape;
    copy->setMargin(shape->getMargin());
    _shapes.push_back(std::move(copy));
    return _shapes.back().get();
}

BareWorld::BareWorld(const CrateSpec& crate, const std::vector<MapBody>& map)
    : _box(Half(crate.size)), _crate(crate) {
    _world.setGravity(btVector3(0, -9.81f, 0));
    _world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    _world.getSolverInfo().m_numIterations = 20;
    if (map.empty()) {
        // Zero mass makes the slab static. It is 1 m thick and centred at y = -0.5, so its top
        // lies at y = 0.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &_groundShape);
        info.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
        _ground = std::make_unique<btRigidBody>(info);
        _world.addRigidBody(_ground.get());
    }
    for (const MapBody& m : map)
        AddMapBody(m);
}

void BareWorld::AddMapBody(const MapBody& m) {
    std::unique_ptr<btCollisionObject> object;
    if (m.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(m.mass, nullptr, Copy(m.shape), m.inertia);
        info.m_startWorldTransform = m.pose;
        auto body = std::make_unique<btRigidBody>(info);
        body->setFlags(m.rigidFlags);
        body->setDamping(m.linearDamping, m.angularDamping);
        body->setSleepingThresholds(m.linearSleep, m.angularSleep);
        body->setLinearFactor(m.linearFactor);
        body->setAngularFactor(m.angularFactor);
        object = std::move(body);
    } else {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(Copy(m.shape));
        object->setWorldTransform(m.pose);
    }
    // Flags are set before the object joins the world, because Bullet reads them on adding to tell
    // static bodies from moving ones and to decide who gets gravity.
    object->setCollisionFlags(m.flags);
    object->setFriction(m.friction);
    object->setRollingFriction(m.rollingFriction);
    object->setRestitution(m.restitution);
    if (auto* body = btRigidBody::upcast(object.get()))
        _world.addRigidBody(body, m.group, m.mask);
    else
        _world.addCollisionObject(object.get(), m.group, m.mask);
    // Comes after adding, since Bullet puts a static body to sleep as it is added and would
    // overwrite the state.
    object->forceActivationState(m.activation);
    _map.push_back(std::move(object));
}

// The containers of bodies are declared after _world and so die before it; without these removals
// the world's own destructor would touch freed objects.
BareWorld::~BareWorld() {
    RemoveAll();
    for (auto& object : _map)
        if (auto* body = btRigidBody::upcast(object.get()))
            _world.removeRigidBody(body);
        else
            _world.removeCollisionObject(object.get());
    if (_ground)
        _world.removeRigidBody(_ground.get());
}

void BareWorld::Add(const std::vector<engine::Vector3>& positions) {
    btVector3 inertia(0, 0, 0);
    // One inertia serves every crate, as they share the box shape and the mass.
    _box.calculateLocalInertia(_crate.mass, inertia);
    for (auto p : positions) {
        btRigidBody::btRigidBodyConstructionInfo info(_crate.mass, nullptr, &_box, inertia);
        // Positions are crate origins, while Bullet places a body by the centre of its box.
        p += _crate.centre;
        info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
        auto body = std::make_unique<btRigidBody>(info);
        body->setFlags(0); // the engine's bodies run without gyroscopic forces
        body->setDamping(DampingFor(_crate.drag), DampingFor(_crate.angularDrag));
        body->setSleepingThresholds(0.8f, 1.0f);
        _world.addRigidBody(body.get());
        _boxes.push_back(std::move(body));
    }
}

void BareWorld::Frame(float seconds) {
    _accumulator += seconds;
    // At 1/60 s a frame, the first leaves 0.0167 s and takes no step; the second reaches 0.0333 s,
    // takes one and keeps 0.0133 s. The 1e-7 lets a step run when rounding leaves the sum a hair
    // short. At most 8 steps run per frame, and any time beyond them stays for the next.
    for (int steps = 0; _accumulator + 1e-7 >= kStep && steps < 8; ++steps) {
        _world.stepSimulation(kStep, 1, kStep);
        _accumulator -= kStep;
    }
}

void BareWorld::RemoveAll() {
    // In creation order, as a scene is torn down.
    for (auto& body : _boxes)
        _world.removeRigidBody(body.get());
    _boxes.clear();
}

} // namespace bench
