// PhysicsWorld: registration of bodies, colliders and joints, moves between worlds, lookups.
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
// Constant-time removal from a list whose entries remember their index (`slot`); the order changes.
template <class T> void Unlist(std::vector<T*>& list, T& item) {
    // The last entry fills the hole: removing A from [A, B, C] leaves [C, B] with C's slot now 0.
    // Removing the last entry just overwrites it with itself. The removed item keeps its old slot
    // value, so it must not be unlisted twice.
    T* last = list.back();
    list[item.slot] = last;
    last->slot = item.slot;
    list.pop_back();
}

// Bullet ends each step by syncing the motion states of its awake bodies; this world has none, and puts
// those bodies on their world's live list instead.
class LiveListWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void synchronizeMotionStates() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            // The kind check comes before the cast, since the user pointer is a BodyState only for
            // KindBody objects. A body still listed from an earlier step is left in place by
            // Enlist.
            if (body->isActive() && body->getUserIndex() == KindBody) {
                auto* state = static_cast<BodyState*>(body->getUserPointer());
                state->world->Enlist(*state);
            }
        }
    }
};
} // namespace

// The Bullet world and its pair cache hold raw pointers to the configuration, dispatcher,
// broadphase, solver and filter, so those must stay alive as long as Bullet uses them.
PhysicsWorld::PhysicsWorld()
    : _config(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_config.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()), _filter(std::make_unique<PairFilter>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<LiveListWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                             _config.get())),
      _contacts(std::make_unique<ContactTracker>()) {
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    _world->setGravity(ToBt(Physics::gravity()));
    // Two friction directions keep tall stacks from creeping sideways.
    _world->getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Twice Bullet's default of 10 solver passes: stacks and joints hold more firmly, at a higher
    // cost per step.
    _world->getSolverInfo().m_numIterations = 20;
}

// Each Remove call takes its entry off the list, which is what ends these loops. Joints go first
// because their constraints refer to bodies, and colliders go before bodies so that RemoveBody has
// no parts left to mark pending.
PhysicsWorld::~PhysicsWorld() {
    while (!_joints.empty())
        RemoveJoint(*_joints.back());
    while (!_colliders.empty())
        RemoveCollider(*_colliders.back());
    while (!_bodies.empty())
        RemoveBody(*_bodies.back());
}

void PhysicsWorld::Enlist(BodyState& b) {
    if (b.liveSlot != BodyState::kUnlisted)
        return;
    b.liveSlot = _live.size();
    _live.push_back(&b);
}

void PhysicsWorld::Delist(BodyState& b) {
    if (b.liveSlot == BodyState::kUnlisted)
        return;
    BodyState* last = _live.back();
    _live[b.liveSlot] = last;
    last->liveSlot = b.liveSlot;
    _live.pop_back();
    // Must come last: when b is itself the last entry, the swap above has just written a slot into
    // it.
    b.liveSlot = BodyState::kUnlisted;
}

BodyState* PhysicsWorld::BodyStateOf(const Rigidbody& body) {
    return body._state.get();
}

// Only registers the body and marks work to be done; no Bullet body is created here. The body must
// not be in another world's list, because its slot is overwritten.
void PhysicsWorld::AddBody(BodyState& b) {
    b.world = this;
    b.dirty = true;
    b.slot = _bodies.size();
    _bodies.push_back(&b);
    _dirty = true;
    // Colliders below now belong to this body unless a nearer one holds them.
    for (auto* c : b.owner->gameObject().GetComponentsInChildren<Collider>(true))
        if (c->_state && c->_state->world == this)
            MarkPending(*c->_state);
    // Every joint is marked without checking which ones concern this body, so the cost grows with
    // the number of joints.
    for (auto* j : _joints)
        MarkDirty(*j);
}

void PhysicsWorld::RemoveBody(BodyState& b) {
    if (b.body) {
        // Bullet constraints hold references to their bodies, so they have to go before the body
        // is destroyed.
        DropJointsOf(b.body.get());
        if (b.inWorld) {
            WakeAround(*b.body);
            _world->removeRigidBody(b.body.get());
        }
        // Saved before the body is freed, so the velocity is kept on the component while it is
        // outside a world.
        b.owner->_velocity = FromBt(b.body->getLinearVelocity());
        b.owner->_angularVelocity = FromBt(b.body->getAngularVelocity());
    }
    b.inWorld = false;
    Delist(b);
    for (auto* part : b.parts) {
        part->body = nullptr;
        MarkPending(*part);
    }
    b.parts.clear();
    // The pointer is cleared directly instead of through SetAttached, which would erase from the
    // list this loop is walking.
    for (auto* c : b.attachedColliders) {
        c->attached = nullptr;
        MarkPending(*c);
    }
    b.attachedColliders.clear();
    // The Bullet body points at its shape without owning it, so it is freed before the shapes.
    b.body.reset();
    b.compound.reset();
    b.empty.reset();
    b.world = nullptr;
    b.dirty = true;
    Unlist(_bodies, b);
}

void PhysicsWorld::AddCollider(ColliderState& c) {
    c.world = this;
    // Ids grow in order of registration, and contact pairs are sorted by them. A collider that is
    // removed and added again gets a new id.
    c.id = _nextId++;
    c.slot = _colliders.size();
    _colliders.push_back(&c);
    MarkPending(c);
}

void PhysicsWorld::RemoveCollider(ColliderState& c) {
    // The pending list holds raw pointers, so the entry must go with the collider. The flag spares
    // the linear search when there is none.
    if (c.pending)
        std::erase(_pending, &c);
    c.pending = false;
    DetachPart(c);
    DropOwnObject(c);
    _contacts->Forget(c.owner);
    c.shape.reset();
    SetAttached(c, nullptr);
    c.world = nullptr;
    Unlist(_colliders, c);
}

void PhysicsWorld::AddJoint(JointState& j) {
    j.world = this;
    j.dirty = true;
    _joints.push_back(&j);
    _dirty = true;
}

void PhysicsWorld::RemoveJoint(JointState& j) {
    // Bullet keeps a raw pointer to the constraint, so it is taken out of the world before being
    // freed.
    if (j.constraint)
        _world->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.bodyA = j.bodyB = nullptr;
    j.world = nullptr;
    std::erase(_joints, &j);
}

// The flag keeps a collider from being queued twice, however many changes arrive before the queue
// is handled.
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
    // Walks a copy, because RemoveBody shrinks and reorders _bodies. RemoveBody also saves the
    // velocities to the component, so they leave with the body.
    for (auto* b : bodies) {
        SettleDrawnPose(*b); // the new world builds the body from its transform
        RemoveBody(*b);
        other.AddBody(*b);
    }
    // In registration order, so the new world's ids (and contact order) keep it.
    auto colliders = _colliders;
    // Removal by swapping leaves the list out of order: ids 1, 2, 3 become 3, 2 once 1 is gone.
    std::sort(colliders.begin(), colliders.end(),
              [](const ColliderState* x, const ColliderState* y) { return x->id < y->id; });
    for (auto* c : colliders) {
        RemoveCollider(*c);
        other.AddCollider(*c);
    }
    auto joints = _joints;
    // Needs no sort, since RemoveJoint erases in place and keeps the order.
    for (auto* j : joints) {
        RemoveJoint(*j);
        other.AddJoint(*j);
    }
}

unsigned PhysicsWorld::IdOf(const Collider& c) {
    return c._state ? c._state->id : 0;
}

// The state can outlast membership: RemoveCollider clears only its world pointer, so both tests
// are needed.
bool PhysicsWorld::InWorld(const Collider& c) {
    return c._state && c._state->world;
}

// Keeps the collider's pointer and the body's attachedColliders list in agreement. A non-null body
// must already have its state, which is used unchecked.
void PhysicsWorld::SetAttached(ColliderState& c, Rigidbody* body) {
    if (c.attached == body)
        return;
    if (c.attached && c.attached->_state)
        std::erase(c.attached->_state->attachedColliders, &c);
    c.attached = body;
    c.heardAt = ~0u; // the body's object may listen
    if (body)
        body->_state->attachedColliders.push_back(&c);
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) {
    return c._state ? c._state->attached : nullptr;
}

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, bool triggers) {
    if (c.isTrigger() && !triggers)
        return false;
    // Mask 6 (binary 110) accepts layers 1 and 2: 6 >> 2 is 1, while 6 >> 3 is 0. Mask -1 accepts
    // every layer.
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
    // Bullet passes -1 when the shape is not a compound, so such an index falls back to the first
    // part. Otherwise parts must stay in the same order as the compound's children.
    if (childIndex < 0 || childIndex >= static_cast<int>(b->parts.size()))
        childIndex = 0;
    return b->parts[childIndex];
}

bool PhysicsWorld::SingleCollider(const btCollisionObject* o) {
    // A body without parts also counts as single; PartOf then returns null for it.
    return o->getUserIndex() != KindBody ||
           static_cast<const BodyState*>(o->getUserPointer())->parts.size() < 2;
}

// Bullet's origin is the centre of mass, so the rotated offset is subtracted to get the object's
// origin. With offset (0, 1, 0) and the centre at (0, 5, 0), an unrotated body gives (0, 4, 0);
// turned 90 degrees about z it gives (1, 5, 0). The Bullet body must exist.
void PhysicsWorld::BodyPose(const BodyState& b, Vector3& position, Quaternion& rotation) {
    const btTransform& w = b.body->getWorldTransform();
    rotation = FromBt(w.getRotation());
    position = FromBt(b.comOffset.isZero() ? w.getOrigin() : w.getOrigin() - w.getBasis() * b.comOffset);
}

void PhysicsWorld::CurrentPose(const BodyState& b, Vector3& position, Quaternion& rotation) {
    const Transform& t = b.owner->transform();
    // A differing version means the transform was changed since the body recorded it, so its pose
    // wins. If that pose is not usable, both outputs are overwritten with the simulated one.
    if (t.version() != b.version) {
        position = t.position();
        rotation = t.rotation();
        if (Vector3::IsFinite(position) && IsFinite(rotation))
            return;
    }
    BodyPose(b, position, rotation);
}

void PhysicsWorld::BodyVelocityBeforeStep(const Rigidbody& r, btVector3& linear, btVector3& angular,
                                          btVector3& centre) {
    linear = angular = centre = btVector3(0, 0, 0);
    const BodyState* b = r._state.get();
    if (!b || !b->body)
        return;
    // These are the recorded velocities, not the ones the solver left, so a contact reports the
    // speed of the impact. The centre is read from the body as it stands now.
    linear = b->stepLinear;
    angular = b->stepAngular;
    centre = b->body->getCenterOfMassPosition();
}

} // namespace engine::physics_detail
