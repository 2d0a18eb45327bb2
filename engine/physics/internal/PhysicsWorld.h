#pragma once
// One Bullet world and the bookkeeping between it and the components. Internal to engine/physics: only
// its .cpp files include this header (it pulls in Bullet).
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/internal/BulletMath.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
class HingeJoint;
class Transform;
} // namespace engine

namespace engine::physics_detail {

struct BodyState;

// Tags stored in btCollisionObject::userIndex to tell what userPointer is.
enum ObjectKind { KindBody = 1, KindCollider = 2 };

struct ColliderState {
    explicit ColliderState(Collider& c) : owner(&c) {}
    Collider* owner;
    class PhysicsWorld* world = nullptr;
    unsigned id = 0;                           // registration order: contacts are reported in this order
    BodyState* body = nullptr;                 // the body whose compound holds this solid collider
    Rigidbody* attached = nullptr;             // the body this collider belongs to, trigger or solid
    std::unique_ptr<btCollisionShape> shape;   // scaled shape, around the collider's centre
    std::unique_ptr<btCollisionObject> object; // own object: static colliders and triggers
    bool pending = false;                      // waits for the next flush to (re)join the world
    unsigned version = 0;                      // transform version the collider was placed or checked at
    int layer = 0;
    bool trigger = false; // the collider's trigger flag when it last joined the world
    size_t slot = 0;      // index in the world's collider list
    // Whether a component on its object or its body's object has contact reactions, as of
    // GameObject::contactListenersVersion() `heardAt` (the contact tracker keeps it).
    mutable bool heard = false;
    mutable unsigned heardAt = ~0u;
};

struct BodyState {
    explicit BodyState(Rigidbody& r) : owner(&r) {}
    Rigidbody* owner;
    class PhysicsWorld* world = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> empty; // stands in while the body has no solid collider
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> parts;             // compound child index -> collider
    std::vector<ColliderState*> attachedColliders; // every collider whose `attached` is this body
    size_t slot = 0;                               // index in the world's body list
    static constexpr size_t kUnlisted = ~size_t(0);
    size_t liveSlot = kUnlisted;       // index in the world's list of bodies to sync, if on it
    btVector3 comOffset{0, 0, 0};      // centre of mass from the object's origin, object axes
    btVector3 computedCenter{0, 0, 0}; // volume centre of the parts, object local
    bool dirty = true;                 // compound or mass properties need a rebuild
    bool inWorld = false;
    unsigned version = 0; // transform version last written or read
    int layer = 0;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    btVector3 savedLinear, savedAngular; // velocity to restore after a driven move
    bool restoreLinear = false, restoreAngular = false;
    btVector3 stepLinear, stepAngular; // velocity before the last step, for contact reports
    btVector3 inertia{1, 1, 1};
    btTransform written; // simulated pose (centre of mass frame) as of the last step or teleport
    // Interpolation, in object origin poses: the transform shows `from` blended toward `to` (the last
    // stepped pose) until it reaches `to`.
    Vector3 fromPosition, toPosition;
    Quaternion fromRotation, toRotation;
    bool blending = false;    // from and to differ
    bool drawPending = false; // the transform still shows a drawn pose short of `to`, or must reach it
};

struct JointState {
    explicit JointState(HingeJoint& j) : owner(&j) {}
    HingeJoint* owner;
    class PhysicsWorld* world = nullptr;
    std::unique_ptr<btHingeConstraint> constraint;
    btRigidBody* bodyA = nullptr;
    btRigidBody* bodyB = nullptr;
    bool dirty = true;
    bool configured = false; // the automatic connected anchor was computed
};

class ContactTracker;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddBody(BodyState& body);
    void RemoveBody(BodyState& body);
    void AddCollider(ColliderState& collider);
    void RemoveCollider(ColliderState& collider);
    void AddJoint(JointState& joint);
    void RemoveJoint(JointState& joint);
    // Re-resolves a collider (its body, shape or flags changed).
    void MarkPending(ColliderState& collider);
    void MarkDirty(BodyState& body);
    void MarkDirty(JointState& joint);
    // Moves everything registered here into `other` (objects that survive a scene load).
    void TransferTo(PhysicsWorld& other);

    // Builds pending shapes, bodies and joints; cheap when nothing changed.
    void Flush();
    // Moved transforms -> bodies and static colliders.
    void SyncIn();
    void Step(float dt);
    // Interpolated bodies' transforms -> the pose `fraction` (0..1) of the way from the previous step to
    // the last. The writes do not count as outside moves.
    void WriteDrawnPoses(float fraction);
    // Puts the transform at the simulated pose if it shows a drawn one (interpolation switched, left).
    void SettleDrawnPose(BodyState& body);
    // Maps poses read from transforms on or below the body into simulated space, since its transform may
    // be drawn behind the simulation: identity without a body, a drawn pose or with an outside move.
    static btTransform DrawnOffset(const Rigidbody* body);

    // Re-adds a body so flag changes (kinematic, layer) reach the broadphase.
    void Readd(BodyState& body);
    void ApplySettings(BodyState& body);
    void ApplyGravity(Vector3 gravity);

    btDiscreteDynamicsWorld& dynamics() { return *_world; }
    // The collider behind a collision object and compound child index, or none.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    static const ColliderState* PartOf(const btCollisionObject* object, int childIndex);
    // Whether every child index of the object names the same collider (or none).
    static bool SingleCollider(const btCollisionObject* object);
    // Whether the collider is registered in a world (contact reports skip colliders that left).
    static bool InWorld(const Collider& collider);
    // Whether a query with this mask and trigger rule reports the collider.
    static bool Accepts(const Collider& collider, int layerMask, bool triggers);
    static Rigidbody* AttachedBody(const Collider& collider);
    static BodyState* BodyStateOf(const Rigidbody& body);
    static unsigned IdOf(const Collider& collider);
    static void BodyVelocityBeforeStep(const Rigidbody& body, btVector3& linear, btVector3& angular,
                                       btVector3& centre);
    // World pose of the object's origin for a body.
    static void BodyPose(const BodyState& body, Vector3& position, Quaternion& rotation);
    // The body's pose as the game sees it: a transform moved from outside since the last step is where
    // the body teleports, else the simulated pose (never the drawn one).
    static void CurrentPose(const BodyState& body, Vector3& position, Quaternion& rotation);
    int bodyCount() const { return static_cast<int>(_bodies.size()); }
    // The bodies a step or a drawing may move: awake, still blending or drawn short of their pose,
    // kinematic, or just (re)built. A superset: a body leaves once a step finds it asleep and settled.
    void Enlist(BodyState& body);
    void Delist(BodyState& body);
    int liveCount() const { return static_cast<int>(_live.size()); }

private:
    void RebuildBody(BodyState& body);
    void RebuildJoint(JointState& joint);
    void ResolveCollider(ColliderState& collider);
    void PlaceOwnObject(ColliderState& collider);
    void DropOwnObject(ColliderState& collider);
    void DetachPart(ColliderState& collider);
    void DropJointsOf(btRigidBody* body);
    static void SetAttached(ColliderState& collider, Rigidbody* body);
    // Transform changes the per-step sync must not pass on as they are: non-finite poses, colliders
    // whose nearest body changed (reparenting), and sleepers left behind by a teleported body.
    void CheckMoved();
    Rigidbody* NearestBody(const Collider& collider) const;
    // Wakes the sleeping bodies whose bounds touch the object's, before it goes or moves away.
    void WakeAround(const btCollisionObject& object);
    void ApplyMoves(float dt);
    void SyncOut();
    void StartDrawnPose(BodyState& body, const Transform& t); // no blending from older poses

    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<ContactTracker> _contacts;
    std::vector<BodyState*> _bodies;
    std::vector<BodyState*> _live;
    std::vector<ColliderState*> _colliders;
    std::vector<JointState*> _joints;
    std::vector<ColliderState*> _pending;
    bool _dirty = false;
    bool _steppedSinceDrawn = true;
    float _drawnFraction = -1;
    unsigned _nextId = 1;
};

} // namespace engine::physics_detail
