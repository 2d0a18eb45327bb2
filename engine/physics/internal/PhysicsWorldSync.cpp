// PhysicsWorld: the fixed step (moved transforms in, driven moves, the step, poses back out).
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
        Enlist(*b);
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
        // A collider on its body's object or right below it moves with it; bodies that come or go
        // re-resolve the colliders below them, so only a collider further away can have been reparented.
        const Transform& t = c->owner->transform();
        bool onItsBody =
            c->attached && (&c->attached->transform() == &t || &c->attached->transform() == t.parent());
        if (!onItsBody && NearestBody(*c->owner) != c->attached)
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
        Enlist(*b); // its restored velocity and moved pose are read after the step
    }
}

void PhysicsWorld::SyncOut() {
    for (size_t i = 0; i < _live.size();) {
        BodyState* b = _live[i];
        if (!b->inWorld) {
            Delist(*b);
            continue;
        }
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
            // Asleep with its drawn pose settled: nothing moves it until Bullet or the game wakes it.
            if (!body.isActive() && !b->drawPending && !b->owner->_isKinematic) {
                Delist(*b);
                continue;
            }
            ++i;
            continue;
        }
        ++i;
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

void PhysicsWorld::Step(float dt) {
    SyncIn();
    ApplyMoves(dt);
    for (auto* b : _bodies)
        if (b->inWorld) {
            b->stepLinear = b->body->getLinearVelocity();
            b->stepAngular = b->body->getAngularVelocity();
        }
    _contacts->CatchUp(*_dispatcher);
    _world->stepSimulation(dt, 1, dt);
    SyncOut();
    _steppedSinceDrawn = true;
    _contacts->Update(*_dispatcher);
}

} // namespace engine::physics_detail
