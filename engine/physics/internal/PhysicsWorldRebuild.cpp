// PhysicsWorld: rebuilds of what changed (collider shapes and objects, body compounds and mass, joints).
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PairFilter.h"
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
namespace engine::physics_detail {
namespace {

// Bullet damps by (1 - d)^dt; the engine's drag slows by 1 / (1 + drag·dt) per fixed step.
float DampingFor(float drag) {
    // Drag 1 keeps 1 / 1.02 = 0.980 of the speed per step, so about 0.372 over 50 steps, and the
    // damping is 0.628. The step length is fixed here and does not follow the dt given to Step.
    float dt = 0.02f;
    float keep = std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
    return std::clamp(1.0f - keep, 0.0f, 1.0f);
}

// Reads three consecutive bits as x, y and z. With firstFlag 2, constraints 8 give (1, 1, 0),
// which blocks z alone.
btVector3 AxisFactors(int constraints, int firstFlag) {
    return {constraints & firstFlag ? 0.0f : 1.0f, constraints & (firstFlag << 1) ? 0.0f : 1.0f,
            constraints & (firstFlag << 2) ? 0.0f : 1.0f};
}

// The pose as the transform shows it, which may be a drawn one: callers correct for that
// themselves.
void ColliderPose(const Collider& c, Vector3& position, Quaternion& rotation) {
    const Transform& t = c.transform();
    position = t.TransformPoint(c.center());
    rotation = t.rotation();
}

} // namespace

// The order matters: resolving colliders changes the parts of bodies and marks them dirty, and
// rebuilding bodies drops joints and marks them dirty. Each later loop picks up what the earlier
// ones left.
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

// Starts from nothing: the collider leaves its old compound or object, then joins as a part of its
// body if it is solid and has one, or else as an object of its own.
void PhysicsWorld::ResolveCollider(ColliderState& c) {
    c.pending = false;
    Collider& col = *c.owner;
    DetachPart(c);
    // Has to come before the shape is replaced, because the object holds a bare pointer to it. A
    // compound also keeps its old child pointer until the body is rebuilt, so no step may run
    // between this and that rebuild.
    DropOwnObject(c);
    SetAttached(c, NearestBody(col));
    c.version = col.transform().version();
    c.layer = col.gameObject().layer();
    c.trigger = col.isTrigger();
    c.shape = BuildShape(col, col.transform().lossyScale());
    // Without a shape the collider stays out of the simulation until it is resolved again.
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
    // Solid colliders with a body returned above, so an attached one here is a trigger that
    // follows its body.
    int flags = c.attached ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (col.isTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    // Bullet skips pairs in which neither object is active, so a carried trigger stays awake to
    // keep meeting sleepers.
    if (c.attached)
        c.object->setActivationState(DISABLE_DEACTIVATION);
    // There is no broadphase handle yet, so this only sets the pose, from which adding the object
    // computes its bounds.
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
    // Recorded before the check, so a non-finite pose is reported once and not at every sync; the
    // object keeps its last pose.
    c.version = c.owner->transform().version();
    if (!Vector3::IsFinite(p) || !IsFinite(q)) {
        Log::Warning("Collider on {0}: ignored a non-finite pose", c.owner->gameObject().name());
        return;
    }
    // A static solid moved by its transform wakes the sleepers it leaves and the ones it lands among.
    bool wakes = c.object->getBroadphaseHandle() && !c.attached && !c.trigger;
    // WakeAround reads the broadphase bounds: here they are still the old ones, and after
    // updateSingleAabb they are the new ones.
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
    // Must precede the removal, which takes away the bounds the search uses.
    WakeAround(*c.object);
    _world->removeCollisionObject(c.object.get());
    c.object.reset();
}

void PhysicsWorld::DetachPart(ColliderState& c) {
    if (!c.body)
        return;
    std::erase(c.body->parts, &c);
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
    // Read before comOffset changes below, since the body stores its centre of mass frame. A
    // centre at x = 3 with offset 1 means an origin at 2; with a new offset of 1.5 the centre then
    // goes to 3.5.
    if (keepPose)
        BodyPose(b, keptPosition, keptRotation);
    if (!b.body) {
        b.empty = std::make_unique<btEmptyShape>();
        // No motion state: SyncIn and SyncOut carry the poses. Mass and inertia are set again in
        // ApplySettings.
        btRigidBody::btRigidBodyConstructionInfo info(r._mass, nullptr, b.empty.get());
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(KindBody);
        b.body->setUserPointer(&b);
        // Velocities are handed over only at creation; a later rebuild leaves those of the Bullet
        // body in place.
        b.body->setLinearVelocity(ToBt(r._velocity));
        b.body->setAngularVelocity(ToBt(r._angularVelocity));
        b.body->setSleepingThresholds(0.8f, 1.0f);
    }
    if (b.inWorld) {
        // Constraints refer to the body, so they leave the world before it does.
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
        // Goes through world space because parts may sit on child objects. Volumes 1 at x = 0 and
        // 3 at x = 4 put the centre at 12 / 4 = 3.
        centre += t.InverseTransformPoint(part->owner->transform().TransformPoint(part->owner->center())) * v;
        volume += v;
    }
    b.computedCenter = ToBt(volume > 0 ? centre / volume : Vector3::zero());
    Vector3 com = r._customCenter ? r._centerOfMass : FromBt(b.computedCenter);
    // The body's frame has no scale, so it goes into the offset: a centre at 1 under scale 2 lies
    // 2 from the origin.
    b.comOffset = ToBt(Vector3::Scale(com, scale));
    const btTransform toCentre(btQuaternion::getIdentity(), b.comOffset);
    const btTransform shapeFrame = ToBt(position, rotation) * toCentre; // where the parts' transforms are
    const btTransform frame = keepPose ? ToBt(keptPosition, keptRotation) * toCentre : shapeFrame;

    // The flag gives the compound a bounding box tree, used here only above eight children.
    b.compound = std::make_unique<btCompoundShape>(b.parts.size() > 8);
    for (auto* part : b.parts) {
        Vector3 p;
        Quaternion q;
        ColliderPose(*part->owner, p, q);
        // Children go in in the order of `parts`, so a child index from Bullet finds its collider
        // there.
        b.compound->addChildShape(shapeFrame.inverse() * ToBt(p, q), part->shape.get());
    }
    btCollisionShape* shape =
        b.parts.empty() ? b.empty.get() : static_cast<btCollisionShape*>(b.compound.get());
    // One collider at the centre of mass goes in as itself: cheaper contacts, and Bullet sweeps only
    // convex shapes for continuous collision.
    if (b.parts.size() == 1) {
        const btTransform& child = b.compound->getChildTransform(0);
        // The limit on the origin is 1e-5 units. The absolute value is needed because q and -q are
        // the same rotation.
        if (child.getOrigin().length2() < 1e-10f && std::fabs(child.getRotation().w()) > 1.0f - 1e-7f)
            shape = b.parts[0]->shape.get();
    }
    b.body->setCollisionShape(shape);
    // An empty body has no shape to take inertia from: mass 2 gives 0.2 on each axis.
    if (b.parts.empty())
        b.inertia = btVector3(1, 1, 1) * r._mass * 0.1f;
    else
        shape->calculateLocalInertia(r._mass, b.inertia);
    b.body->setWorldTransform(frame);
    // Both transforms must agree, or Bullet would derive a velocity for a kinematic body from the
    // gap between them.
    b.body->setInterpolationWorldTransform(frame);
    b.layer = r.gameObject().layer();
    b.body->setUserIndex2(FilterBits(b.layer, false));
    b.body->setUserIndex3(-1); // the contact tracker's note of whether its parts are heard
    // Comes before the body is added, because Bullet then picks its collision group from the
    // kinematic flag and its gravity from the body flags.
    ApplySettings(b);
    _world->addRigidBody(b.body.get());
    b.inWorld = true;
    Enlist(b);
    b.dirty = false;
    b.written = frame;
    if (!keepPose)
        StartDrawnPose(b, t);
    b.version = t.version();
    // Joints that were waiting for a body get another try, in the joint loop of the same flush.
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
        // A kinematic body has no mass and is moved by its pose alone, so old velocities are
        // cleared. It never falls asleep, which keeps its contacts tested.
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(r._mass, b.inertia);
        // Forced because Bullet's plain setActivationState does not leave DISABLE_DEACTIVATION.
        if (body.getActivationState() == DISABLE_DEACTIVATION)
            body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    // Replaces the whole set of flags, Bullet's defaults included.
    body.setFlags(r._useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns the acceleration into a force with the current mass, so this has to follow
    // setMassProps.
    body.setGravity(r._useGravity ? _world->getGravity() : btVector3(0, 0, 0));
    body.setDamping(DampingFor(r._drag), DampingFor(r._angularDrag));
    body.setLinearFactor(AxisFactors(r._constraints, FreezePositionX));
    body.setAngularFactor(AxisFactors(r._constraints, FreezeRotationX));
    if (r._continuous && !b.parts.empty()) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        // Half the thinnest side of the bounds. Bounds of 2 x 1 x 0.4 give 0.2: the sweep starts
        // when a step moves the body more than 0.1 and uses a sphere of radius 0.16.
        float radius = half[half.minAxis()];
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.8f);
    } else {
        // A threshold of zero turns the sweep off.
        body.setCcdMotionThreshold(0);
    }
    // setMassProps changes only the local inertia; this brings the world one in line with it and
    // the rotation.
    body.updateInertiaTensor();
}

void PhysicsWorld::ApplyGravity(Vector3 gravity) {
    _world->setGravity(ToBt(gravity));
    // Bullet's world passes new gravity on to active bodies only, so this loop reaches the
    // sleeping ones too, without waking them.
    for (auto* b : _bodies)
        if (b->body && b->owner->_useGravity)
            b->body->setGravity(ToBt(gravity));
}

void PhysicsWorld::Readd(BodyState& b) {
    // Nothing leaves the world yet: the next flush takes the body out and adds it again in
    // RebuildBody.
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

// Any early return leaves the joint without a constraint, and SyncIn marks such joints dirty again
// at each step.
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
    // Done once per joint: a later rebuild keeps the stored anchor, where a new one would accept
    // whatever gap the bodies have by then. The inverse offset takes the simulated anchor back to
    // the pose the other transform shows.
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
    // Bullet wants pivots and axes in the centre of mass frame: an unrotated body centred at x = 5
    // with its anchor at 6 gets pivot 1. For the axis, the transposed basis is the inverse
    // rotation.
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
    // The flag turns off collisions between the two linked bodies.
    _world->addConstraint(j.constraint.get(), true);
    // A sleeping body would not react to its new joint.
    a.activate(true);
}

} // namespace engine::physics_detail
