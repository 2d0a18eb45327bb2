#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

struct Info {
    int layer = 0;
    const BodyState* body = nullptr; // the body the object is or follows
    bool trigger = false;
    bool fixed = false; // static, kinematic or riding on a body
};

Info InfoOf(const btCollisionObject* o) {
    Info info;
    if (o->getUserIndex() == KindBody) {
        auto* b = static_cast<const BodyState*>(o->getUserPointer());
        info.layer = b->layer;
        info.body = b;
        info.fixed = o->isStaticOrKinematicObject();
    } else if (o->getUserIndex() == KindCollider) {
        auto* c = static_cast<const ColliderState*>(o->getUserPointer());
        info.layer = c->layer;
        info.body = c->attached ? PhysicsWorld::BodyStateOf(*c->attached) : nullptr;
        info.trigger = c->owner->isTrigger();
        info.fixed = true;
    }
    return info;
}

// Layer and trigger flag kept in the collision object's second user index, so the broadphase filter, which
// runs for every overlapping pair of every step, need not reach the states.
constexpr int FilterKnown = 1 << 8, FilterTrigger = 1 << 5, FilterLayer = 31;

int FilterBits(int layer, bool trigger) {
    return FilterKnown | (trigger ? FilterTrigger : 0) | (layer & FilterLayer);
}

bool Known(int bits) {
    return bits >= 0 && (bits & FilterKnown); // Bullet's default is -1
}

// Decides which pairs the broadphase keeps: the layer matrix, and the pairs that can never matter.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a || !b)
            return true;
        int fa = a->getUserIndex2(), fb = b->getUserIndex2();
        if (Known(fa) && Known(fb) && !((fa | fb) & FilterTrigger)) {
            if (Physics::GetIgnoreLayerCollision(fa & FilterLayer, fb & FilterLayer))
                return false;
            return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
        }
        Info ia = InfoOf(a), ib = InfoOf(b);
        if (Physics::GetIgnoreLayerCollision(ia.layer, ib.layer))
            return false;
        if (ia.trigger || ib.trigger) // a trigger needs a rigid body on some side, and another body
            return !(ia.trigger && ib.trigger) && (ia.body || ib.body) && ia.body != ib.body;
        return !(ia.fixed && ib.fixed);
    }
};

// Bullet damps by (1 - d)^dt; the engine's drag slows by 1 / (1 + drag·dt) per fixed step.
float DampingFor(float drag) {
    float dt = 0.02f;
    float keep = std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
    return std::clamp(1.0f - keep, 0.0f, 1.0f);
}

btVector3 AxisFactors(int constraints, int firstFlag) {
    return {constraints & firstFlag ? 0.0f : 1.0f, constraints & (firstFlag << 1) ? 0.0f : 1.0f,
            constraints & (firstFlag << 2) ? 0.0f : 1.0f};
}

void ColliderPose(const Collider& c, Vector3& position, Quaternion& rotation) {
    const Transform& t = c.transform();
    position = t.TransformPoint(c.center());
    rotation = t.rotation();
}

template <class T> void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : _config(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_config.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()), _filter(std::make_unique<PairFilter>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _config.get())),
      _contacts(std::make_unique<ContactTracker>()) {
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _world->setGravity(ToBt(Physics::gravity()));
    // Two friction directions keep tall stacks from creeping sideways.
    _world->getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    _world->getSolverInfo().m_numIterations = 20;
}

PhysicsWorld::~PhysicsWorld() {
    while (!_joints.empty())
        RemoveJoint(*_joints.back());
    while (!_colliders.empty())
        RemoveCollider(*_colliders.back());
    while (!_bodies.empty())
        RemoveBody(*_bodies.back());
}

BodyState* PhysicsWorld::BodyStateOf(const Rigidbody& body) {
    return body._state.get();
}

// --- membership ---

void PhysicsWorld::AddBody(BodyState& b) {
    b.world = this;
    b.dirty = true;
    _bodies.push_back(&b);
    _dirty = true;
    // Colliders below now belong to this body unless a nearer one holds them.
    for (auto* c : b.owner->gameObject().GetComponentsInChildren<Collider>(true))
        if (c->_state && c->_state->world == this)
            MarkPending(*c->_state);
    for (auto* j : _joints)
        MarkDirty(*j);
}

void PhysicsWorld::RemoveBody(BodyState& b) {
    if (b.body) {
        DropJointsOf(b.body.get());
        if (b.inWorld) {
            WakeAround(*b.body);
            _world->removeRigidBody(b.body.get());
        }
        b.owner->_velocity = FromBt(b.body->getLinearVelocity());
        b.owner->_angularVelocity = FromBt(b.body->getAngularVelocity());
    }
    b.inWorld = false;
    for (auto* part : b.parts) {
        part->body = nullptr;
        MarkPending(*part);
    }
    b.parts.clear();
    for (auto* c : _colliders)
        if (c->attached == b.owner) {
            c->attached = nullptr;
            MarkPending(*c);
        }
    b.body.reset();
    b.compound.reset();
    b.empty.reset();
    b.world = nullptr;
    b.dirty = true;
    Erase(_bodies, &b);
}

void PhysicsWorld::AddCollider(ColliderState& c) {
    c.world = this;
    c.id = _nextId++;
    _colliders.push_back(&c);
    MarkPending(c);
}

void PhysicsWorld::RemoveCollider(ColliderState& c) {
    if (c.pending)
        Erase(_pending, &c);
    c.pending = false;
    DetachPart(c);
    DropOwnObject(c);
    _contacts->Forget(c.owner);
    c.shape.reset();
    c.attached = nullptr;
    c.world = nullptr;
    Erase(_colliders, &c);
}

void PhysicsWorld::AddJoint(JointState& j) {
    j.world = this;
    j.dirty = true;
    _joints.push_back(&j);
    _dirty = true;
}

void PhysicsWorld::RemoveJoint(JointState& j) {
    if (j.constraint)
        _world->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.bodyA = j.bodyB = nullptr;
    j.world = nullptr;
    Erase(_joints, &j);
}

void PhysicsWorld::MarkPending(ColliderState& c) {
    if (!c.pending)
        _pending.push_back(&c);
    c.pending = true;
    _dirty = true;
}

void PhysicsWorld::MarkDirty(BodyState& b) {
    b.dirty = true;
    _dirty = true;
}

void PhysicsWorld::MarkDirty(JointState& j) {
    j.dirty = true;
    _dirty = true;
}

void PhysicsWorld::TransferTo(PhysicsWorld& other) {
    // Bodies first so the colliders find them in the new world.
    auto bodies = _bodies;
    for (auto* b : bodies) {
        SettleDrawnPose(*b); // the new world builds the body from its transform
        RemoveBody(*b);
        other.AddBody(*b);
    }
    auto colliders = _colliders;
    for (auto* c : colliders) {
        RemoveCollider(*c);
        other.AddCollider(*c);
    }
    auto joints = _joints;
    for (auto* j : joints) {
        RemoveJoint(*j);
        other.AddJoint(*j);
    }
}

unsigned PhysicsWorld::IdOf(const Collider& c) {
    return c._state ? c._state->id : 0;
}

bool PhysicsWorld::InWorld(const Collider& c) {
    return c._state && c._state->world;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) {
    return c._state ? c._state->attached : nullptr;
}

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, bool triggers) {
    if (c.isTrigger() && !triggers)
        return false;
    return (layerMask >> c.gameObject().layer()) & 1;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
    const ColliderState* part = PartOf(o, childIndex);
    return part ? part->owner : nullptr;
}

const ColliderState* PhysicsWorld::PartOf(const btCollisionObject* o, int childIndex) {
    if (o->getUserIndex() == KindCollider)
        return static_cast<const ColliderState*>(o->getUserPointer());
    if (o->getUserIndex() != KindBody)
        return nullptr;
    auto* b = static_cast<const BodyState*>(o->getUserPointer());
    if (b->parts.empty())
        return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(b->parts.size()))
        childIndex = 0;
    return b->parts[childIndex];
}

bool PhysicsWorld::SingleCollider(const btCollisionObject* o) {
    return o->getUserIndex() != KindBody ||
           static_cast<const BodyState*>(o->getUserPointer())->parts.size() < 2;
}

void PhysicsWorld::BodyPose(const BodyState& b, Vector3& position, Quaternion& rotation) {
    const btTransform& w = b.body->getWorldTransform();
    rotation = FromBt(w.getRotation());
    position = FromBt(b.comOffset.isZero() ? w.getOrigin() : w.getOrigin() - w.getBasis() * b.comOffset);
}

void PhysicsWorld::CurrentPose(const BodyState& b, Vector3& position, Quaternion& rotation) {
    const Transform& t = b.owner->transform();
    if (t.version() != b.version) {
        position = t.position();
        rotation = t.rotation();
        if (Vector3::IsFinite(position) && IsFinite(rotation))
            return;
    }
    BodyPose(b, position, rotation);
}

btTransform PhysicsWorld::DrawnOffset(const Rigidbody* r) {
    const BodyState* b = r ? r->_state.get() : nullptr;
    if (!b || !b->body || !b->drawPending)
        return btTransform::getIdentity();
    const Transform& t = r->transform();
    if (t.version() != b->version)
        return btTransform::getIdentity();
    Vector3 p;
    Quaternion q;
    BodyPose(*b, p, q);
    return ToBt(p, q) * ToBt(t.position(), t.rotation()).inverse();
}

void PhysicsWorld::BodyVelocityBeforeStep(const Rigidbody& r, btVector3& linear, btVector3& angular,
                                          btVector3& centre) {
    linear = angular = centre = btVector3(0, 0, 0);
    const BodyState* b = r._state.get();
    if (!b || !b->body)
        return;
    linear = b->stepLinear;
    angular = b->stepAngular;
    centre = b->body->getCenterOfMassPosition();
}

// --- building ---

void PhysicsWorld::Flush() {
    if (!_dirty)
        return;
    _dirty = false;
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto* c : pending)
        ResolveCollider(*c);
    for (auto* b : _bodies)
        if (b->dirty)
            RebuildBody(*b);
    for (auto* j : _joints)
        if (j->dirty)
            RebuildJoint(*j);
    _dirty = false;
}

void PhysicsWorld::ResolveCollider(ColliderState& c) {
    c.pending = false;
    Collider& col = *c.owner;
    DetachPart(c);
    DropOwnObject(c);
    c.attached = NearestBody(col);
    c.version = col.transform().version();
    c.layer = col.gameObject().layer();
    c.trigger = col.isTrigger();
    c.shape = BuildShape(col, col.transform().lossyScale());
    if (!c.shape)
        return;
    if (c.attached && !col.isTrigger()) {
        c.body = c.attached->_state.get();
        c.body->parts.push_back(&c);
        MarkDirty(*c.body);
        return;
    }
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserIndex(KindCollider);
    c.object->setUserPointer(&c);
    c.object->setUserIndex2(FilterBits(c.layer, c.trigger));
    int flags = c.attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (col.isTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    if (c.attached)
        c.object->setActivationState(DISABLE_DEACTIVATION);
    PlaceOwnObject(c);
    _world->addCollisionObject(c.object.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    if (!c.attached && !c.trigger)
        WakeAround(*c.object); // sleepers do not notice a static collider appearing among them
}

void PhysicsWorld::PlaceOwnObject(ColliderState& c) {
    Vector3 p;
    Quaternion q;
    ColliderPose(*c.owner, p, q);
    c.version = c.owner->transform().version();
    if (!Vector3::IsFinite(p) || !IsFinite(q)) {
        Log::Warning("Collider on {0}: ignored a non-finite pose", c.owner->gameObject().name());
        return;
    }
    // A static solid moved by its transform wakes the sleepers it leaves and the ones it lands among.
    bool wakes = c.object->getBroadphaseHandle() && !c.attached && !c.trigger;
    if (wakes)
        WakeAround(*c.object);
    btTransform pose = DrawnOffset(c.attached) * ToBt(p, q);
    c.object->setWorldTransform(pose);
    c.object->setInterpolationWorldTransform(pose);
    if (c.object->getBroadphaseHandle())
        _world->updateSingleAabb(c.object.get());
    if (wakes)
        WakeAround(*c.object);
}

void PhysicsWorld::DropOwnObject(ColliderState& c) {
    if (!c.object)
        return;
    WakeAround(*c.object);
    _world->removeCollisionObject(c.object.get());
    c.object.reset();
}

void PhysicsWorld::DetachPart(ColliderState& c) {
    if (!c.body)
        return;
    Erase(c.body->parts, &c);
    MarkDirty(*c.body);
    c.body = nullptr;
}

void PhysicsWorld::RebuildBody(BodyState& b) {
    Rigidbody& r = *b.owner;
    Transform& t = r.transform();
    // A body rebuilt in place keeps its simulated pose: its transform may show a drawn one.
    const bool keepPose = b.body && t.version() == b.version;
    Vector3 keptPosition;
    Quaternion keptRotation;
    if (keepPose)
        BodyPose(b, keptPosition, keptRotation);
    if (!b.body) {
        b.empty = std::make_unique<btEmptyShape>();
        btRigidBody::btRigidBodyConstructionInfo info(r._mass, nullptr, b.empty.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(KindBody);
        b.body->setUserPointer(&b);
        b.body->setLinearVelocity(ToBt(r._velocity));
        b.body->setAngularVelocity(ToBt(r._angularVelocity));
        b.body->setSleepingThresholds(0.8f, 1.0f);
    }
    if (b.inWorld) {
        DropJointsOf(b.body.get());
        WakeAround(*b.body); // its shape, layer or kind changes under whatever sleeps on it
        _world->removeRigidBody(b.body.get());
        b.inWorld = false;
    }
    Vector3 position = t.position();
    Quaternion rotation = t.rotation();
    if (!Vector3::IsFinite(position) || !IsFinite(rotation)) {
        Log::Warning("Rigidbody on {0}: ignored a non-finite pose; it keeps the body's",
                     r.gameObject().name());
        BodyPose(b, position, rotation); // the last pose, or the origin for a new body
        t.SetPositionAndRotation(position, rotation);
    }
    Vector3 scale = t.lossyScale();

    // Volume-weighted centre of the parts, in the object's local space.
    Vector3 centre;
    float volume = 0;
    for (auto* part : b.parts) {
        float v = ShapeVolume(*part->shape);
        centre += t.InverseTransformPoint(part->owner->transform().TransformPoint(part->owner->center())) * v;
        volume += v;
    }
    b.computedCenter = ToBt(volume > 0 ? centre / volume : Vector3::zero());
    Vector3 com = r._customCenter ? r._centerOfMass : FromBt(b.computedCenter);
    b.comOffset = ToBt(Vector3::Scale(com, scale));
    const btTransform toCentre(btQuaternion::getIdentity(), b.comOffset);
    const btTransform shapeFrame = ToBt(position, rotation) * toCentre; // where the parts' transforms are
    const btTransform frame = keepPose ? ToBt(keptPosition, keptRotation) * toCentre : shapeFrame;

    b.compound = std::make_unique<btCompoundShape>(b.parts.size() > 8);
    for (auto* part : b.parts) {
        Vector3 p;
        Quaternion q;
        ColliderPose(*part->owner, p, q);
        b.compound->addChildShape(shapeFrame.inverse() * ToBt(p, q), part->shape.get());
    }
    btCollisionShape* shape =
        b.parts.empty() ? b.empty.get() : static_cast<btCollisionShape*>(b.compound.get());
    // One collider at the centre of mass goes in as itself: cheaper contacts, and Bullet sweeps only
    // convex shapes for continuous collision.
    if (b.parts.size() == 1) {
        const btTransform& child = b.compound->getChildTransform(0);
        if (child.getOrigin().length2() < 1e-10f && std::fabs(child.getRotation().w()) > 1.0f - 1e-7f)
            shape = b.parts[0]->shape.get();
    }
    b.body->setCollisionShape(shape);
    if (b.parts.empty())
        b.inertia = btVector3(1, 1, 1) * r._mass * 0.1f;
    else
        shape->calculateLocalInertia(r._mass, b.inertia);
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.layer = r.gameObject().layer();
    b.body->setUserIndex2(FilterBits(b.layer, false));
    ApplySettings(b);
    _world->addRigidBody(b.body.get());
    b.inWorld = true;
    b.dirty = false;
    b.written = frame;
    if (!keepPose)
        StartDrawnPose(b, t);
    b.version = t.version();
    for (auto* j : _joints)
        if (!j->constraint)
            MarkDirty(*j);
}

void PhysicsWorld::ApplySettings(BodyState& b) {
    if (!b.body)
        return;
    Rigidbody& r = *b.owner;
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags();
    if (r._isKinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(r._mass, b.inertia);
        if (body.getActivationState() == DISABLE_DEACTIVATION)
            body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.setFlags(r._useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(r._useGravity ? _world->getGravity() : btVector3(0, 0, 0));
    body.setDamping(DampingFor(r._drag), DampingFor(r._angularDrag));
    body.setLinearFactor(AxisFactors(r._constraints, FreezePositionX));
    body.setAngularFactor(AxisFactors(r._constraints, FreezeRotationX));
    if (r._continuous && !b.parts.empty()) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        float radius = half[half.minAxis()];
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.8f);
    } else {
        body.setCcdMotionThreshold(0);
    }
    body.updateInertiaTensor();
}

void PhysicsWorld::ApplyGravity(Vector3 gravity) {
    _world->setGravity(ToBt(gravity));
    for (auto* b : _bodies)
        if (b->body && b->owner->_useGravity)
            b->body->setGravity(ToBt(gravity));
}

void PhysicsWorld::Readd(BodyState& b) {
    MarkDirty(b);
}

void PhysicsWorld::DropJointsOf(btRigidBody* body) {
    for (auto* j : _joints)
        if (j->constraint && (j->bodyA == body || j->bodyB == body)) {
            _world->removeConstraint(j->constraint.get());
            j->constraint.reset();
            j->bodyA = j->bodyB = nullptr;
            MarkDirty(*j);
        }
}

void PhysicsWorld::RebuildJoint(JointState& j) {
    j.dirty = false;
    if (j.constraint)
        _world->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.bodyA = j.bodyB = nullptr;
    HingeJoint& joint = *j.owner;
    auto* own = joint.GetComponent<Rigidbody>();
    if (!own || !own->_state || own->_state->world != this || !own->_state->inWorld)
        return;
    Rigidbody* other = joint.connectedBody();
    if (other && (!other->_state || other->_state->world != this || !other->_state->inWorld))
        return; // waits until the connected body is in the world
    // Anchors are read through the transforms, which may be drawn behind the simulated poses.
    const Transform& t = joint.transform();
    const btTransform ownOffset = DrawnOffset(own), otherOffset = DrawnOffset(other);
    Vector3 worldAnchor = FromBt(ownOffset * ToBt(t.TransformPoint(joint.anchor())));
    Vector3 worldAxis = FromBt(ownOffset.getBasis() * ToBt(t.TransformDirection(joint.axis()))).normalized();
    if (joint.autoConfigureConnectedAnchor() && !j.configured) {
        joint._connectedAnchor =
            other
                ? other->transform().InverseTransformPoint(FromBt(otherOffset.inverse() * ToBt(worldAnchor)))
                : worldAnchor;
        j.configured = true;
    }
    Vector3 connectedWorld =
        other ? FromBt(otherOffset * ToBt(other->transform().TransformPoint(joint.connectedAnchor())))
              : joint.connectedAnchor();
    btRigidBody& a = *own->_state->body;
    btVector3 pivotA = a.getCenterOfMassTransform().inverse() * ToBt(worldAnchor);
    btVector3 axisA = a.getCenterOfMassTransform().getBasis().transpose() * ToBt(worldAxis);
    if (other) {
        btRigidBody& bb = *other->_state->body;
        btVector3 pivotB = bb.getCenterOfMassTransform().inverse() * ToBt(connectedWorld);
        btVector3 axisB = bb.getCenterOfMassTransform().getBasis().transpose() * ToBt(worldAxis);
        j.constraint = std::make_unique<btHingeConstraint>(a, bb, pivotA, pivotB, axisA, axisB);
        j.bodyB = &bb;
    } else {
        j.constraint = std::make_unique<btHingeConstraint>(a, pivotA, axisA);
    }
    j.bodyA = &a;
    _world->addConstraint(j.constraint.get(), true);
    a.activate(true);
}

// --- stepping ---

void PhysicsWorld::SyncIn() {
    CheckMoved();
    for (auto* b : _bodies) {
        if (!b->inWorld)
            continue;
        const Transform& t = b->owner->transform();
        int layer = b->owner->gameObject().layer();
        if (layer != b->layer) {
            MarkDirty(*b); // the broadphase re-filters its pairs when it is added again
            continue;
        }
        if (t.version() == b->version)
            continue;
        btTransform frame =
            ToBt(t.position(), t.rotation()) * btTransform(btQuaternion::getIdentity(), b->comOffset);
        btRigidBody& body = *b->body;
        body.setWorldTransform(frame);
        if (!b->owner->_isKinematic)
            body.setInterpolationWorldTransform(frame);
        body.activate(true);
        _world->updateSingleAabb(&body);
        b->written = frame;
        StartDrawnPose(*b, t);
        b->version = t.version();
    }
    for (auto* c : _colliders) {
        if (!c->object)
            continue;
        if (c->owner->gameObject().layer() != c->layer)
            MarkPending(*c);
        else if (c->owner->transform().version() != c->version)
            PlaceOwnObject(*c);
    }
    for (auto* j : _joints)
        if (!j->constraint) // waiting for a body, or its connected body went: try again
            MarkDirty(*j);
    Flush();
}

void PhysicsWorld::CheckMoved() {
    for (auto* b : _bodies) {
        if (!b->inWorld)
            continue;
        Transform& t = b->owner->transform();
        if (t.version() == b->version)
            continue;
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (!Vector3::IsFinite(position) || !IsFinite(rotation)) {
            Log::Warning("Rigidbody on {0}: ignored a non-finite pose; it keeps the body's",
                         b->owner->gameObject().name());
            BodyPose(*b, position, rotation);
            t.SetPositionAndRotation(position, rotation);
            b->version = t.version();
            continue;
        }
        WakeAround(*b->body); // a teleport leaves its old neighbours unsupported
    }
    for (auto* c : _colliders) {
        if (c->pending)
            continue;
        unsigned version = c->owner->transform().version();
        if (version == c->version)
            continue;
        if (NearestBody(*c->owner) != c->attached)
            MarkPending(*c); // reparented under another body, or out from under its own
        else if (!c->object)
            c->version = version;
    }
}

Rigidbody* PhysicsWorld::NearestBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>();
            rb && rb->_state && rb->_state->world == this)
            return rb;
    return nullptr;
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy)
        return;
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* other) override {
            auto* o = static_cast<btCollisionObject*>(other->m_clientObject);
            if (o->getInternalType() == btCollisionObject::CO_RIGID_BODY && !o->isStaticOrKinematicObject() &&
                !o->isActive())
                o->activate(true);
            return true;
        }
    } waker;
    const btVector3 pad(0.05f, 0.05f, 0.05f);
    _world->getBroadphase()->aabbTest(proxy->m_aabbMin - pad, proxy->m_aabbMax + pad, waker);
}

void PhysicsWorld::ApplyMoves(float dt) {
    for (auto* b : _bodies) {
        if (!b->inWorld || (!b->movePosition && !b->moveRotation))
            continue;
        btRigidBody& body = *b->body;
        Vector3 position;
        Quaternion rotation;
        BodyPose(*b, position, rotation);
        Vector3 targetP = b->movePosition.value_or(position);
        Quaternion targetQ = Quaternion::Normalize(b->moveRotation.value_or(rotation));
        btTransform target = ToBt(targetP, targetQ) * btTransform(btQuaternion::getIdentity(), b->comOffset);
        if (b->owner->_isKinematic) {
            body.setWorldTransform(target); // Bullet derives the sweep velocity from the last pose
        } else {
            if (b->moveRotation) {
                // Bullet caps a turn at 45 degrees a step, so the rotation is set about the object's
                // origin and the solver pushes out of whatever it now overlaps.
                btTransform turned =
                    ToBt(position, targetQ) * btTransform(btQuaternion::getIdentity(), b->comOffset);
                body.setWorldTransform(turned);
                body.setInterpolationWorldTransform(turned);
            }
            if (b->movePosition) {
                b->savedLinear = body.getLinearVelocity();
                b->restoreLinear = true;
                body.setLinearVelocity((target.getOrigin() - body.getWorldTransform().getOrigin()) / dt);
            }
            body.activate(true);
        }
        b->movePosition.reset();
        b->moveRotation.reset();
    }
}

void PhysicsWorld::SyncOut() {
    for (auto* b : _bodies) {
        if (!b->inWorld)
            continue;
        btRigidBody& body = *b->body;
        if (b->restoreLinear)
            body.setLinearVelocity(b->savedLinear);
        if (b->restoreAngular)
            body.setAngularVelocity(b->savedAngular);
        b->restoreLinear = b->restoreAngular = false;
        // Bullet neither integrates nor solves a sleeping body, so its pose is the one last written.
        const btTransform& now = body.getWorldTransform();
        if (!body.isActive() ||
            (now.getOrigin() == b->written.getOrigin() && now.getBasis() == b->written.getBasis())) {
            if (b->blending) { // still: the next drawing lands on the last pose
                b->fromPosition = b->toPosition;
                b->fromRotation = b->toRotation;
                b->blending = false;
            }
            continue;
        }
        Vector3 position;
        Quaternion rotation;
        BodyPose(*b, position, rotation);
        b->written = now;
        b->fromPosition = b->toPosition;
        b->fromRotation = b->toRotation;
        b->toPosition = position;
        b->toRotation = rotation;
        if (b->owner->_interpolation == RigidbodyInterpolation::Interpolate) {
            b->blending = b->drawPending = true; // the transform follows when drawn
            continue;
        }
        Transform& t = b->owner->transform();
        t.SetPositionAndRotation(position, rotation);
        b->fromPosition = position;
        b->fromRotation = rotation;
        b->version = t.version();
    }
}

void PhysicsWorld::StartDrawnPose(BodyState& b, const Transform& t) {
    b.fromPosition = b.toPosition = t.position();
    b.fromRotation = b.toRotation = t.rotation();
    b.blending = b.drawPending = false;
}

void PhysicsWorld::WriteDrawnPoses(float fraction) {
    if (!_steppedSinceDrawn && fraction == _drawnFraction)
        return; // paused, or no time passed: the transforms already show this
    _steppedSinceDrawn = false;
    _drawnFraction = fraction;
    for (auto* b : _bodies) {
        if (!b->drawPending || !b->inWorld)
            continue;
        Transform& t = b->owner->transform();
        if (t.version() != b->version)
            continue;      // moved from outside: the next step teleports the body there
        if (b->blending) { // a normalised lerp: a step turns a body by 45 degrees at most
            t.SetPositionAndRotation(Vector3::LerpUnclamped(b->fromPosition, b->toPosition, fraction),
                                     Quaternion::Lerp(b->fromRotation, b->toRotation, fraction));
        } else {
            t.SetPositionAndRotation(b->toPosition, b->toRotation);
            b->drawPending = false;
        }
        b->version = t.version();
    }
}

void PhysicsWorld::SettleDrawnPose(BodyState& b) {
    if (!b.body || !b.drawPending)
        return;
    Transform& t = b.owner->transform();
    if (t.version() == b.version) {
        Vector3 position;
        Quaternion rotation;
        BodyPose(b, position, rotation);
        t.SetPositionAndRotation(position, rotation);
        b.version = t.version();
    }
    StartDrawnPose(b, t);
}

void PhysicsWorld::Step(float dt) {
    SyncIn();
    ApplyMoves(dt);
    for (auto* b : _bodies)
        if (b->inWorld) {
            b->stepLinear = b->body->getLinearVelocity();
            b->stepAngular = b->body->getAngularVelocity();
        }
    _world->stepSimulation(dt, 1, dt);
    SyncOut();
    _steppedSinceDrawn = true;
    _contacts->Update(*_dispatcher);
}

} // namespace engine::physics_detail
