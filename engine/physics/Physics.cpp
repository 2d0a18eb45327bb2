/*
 * Answers ray and sphere queries against the active scene's physics world, and holds the gravity
 * and the layer matrix as file-wide state. A query checks its input, flushes pending changes into
 * the world, runs a Bullet test with a callback object and turns the outcome into engine types.
 * The callbacks filter twice: needsCollision drops whole objects before the narrow phase, and
 * addSingleResult checks the collider that was really reached.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

using physics_detail::FromBt;
using physics_detail::PhysicsWorld;
using physics_detail::ToBt;

namespace {

Vector3 g_gravity{0.0f, -9.81f, 0.0f};
uint32_t g_ignore[32] = {}; // bit b of row a: layers a and b do not collide

constexpr float kLongestRay = 100000.0f; // keeps hit fractions precise in single precision

// Null when there is no physics system or the active scene has no world yet; callers then answer
// with an empty result. Flushing here lets a query see colliders added or changed since the last
// step.
PhysicsWorld* QueryWorld() {
    auto* system = PhysicsSystem::current();
    PhysicsWorld* world = system ? system->activeWorld() : nullptr;
    if (world)
        world->Flush();
    return world;
}

bool Triggers(QueryTriggerInteraction rule) {
    return rule == QueryTriggerInteraction::UseGlobal ? Physics::queriesHitTriggers
                                                      : rule == QueryTriggerInteraction::Collide;
}

// Own objects are a single collider, so their layer and trigger rule can be settled before the
// narrow phase; bodies are checked per part once a part is hit.
bool ObjectPasses(const btCollisionObject* o, int mask, bool triggers) {
    // A body passes whatever its layers are, since its parts may differ and the part is not known
    // yet. Objects of other kinds are left out.
    if (o->getUserIndex() != physics_detail::KindCollider)
        return o->getUserIndex() == physics_detail::KindBody;
    return PhysicsWorld::Accepts(
        *static_cast<const physics_detail::ColliderState*>(o->getUserPointer())->owner, mask, triggers);
}

// The collider a ray reached, when the mask and trigger rule let it count.
Collider* HitCollider(const btCollisionWorld::LocalRayResult& r, int mask, bool triggers) {
    // For a compound shape Bullet puts the child's index into m_triangleIndex; without shape info
    // there is no part to name, hence -1.
    int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, part);
    return c && PhysicsWorld::Accepts(*c, mask, triggers) ? c : nullptr;
}

// The collider is the part that was hit, while the transform is the attached body's when there is
// one. A hit on a child collider therefore leads to the object that moves.
void FillHit(RaycastHit& hit, Collider& c, Vector3 point, Vector3 normal, float distance) {
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = &c;
    hit.rigidbody = PhysicsWorld::AttachedBody(c);
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.transform();
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, int mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // Returning the unchanged fraction for a refused collider keeps the ray at its length.
        // With a refused trigger at 0.2 and a wall at 0.5, the wall is still found.
        Collider* c = HitCollider(r, mask, triggers);
        if (!c)
            return m_closestHitFraction;
        // The base class shortens the ray to each accepted hit and Bullet then reports only nearer
        // ones, so the last collider stored here is the closest.
        collider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    int mask;
    bool triggers;
    Collider* collider = nullptr;
};

struct AllRays : btCollisionWorld::RayResultCallback {
    AllRays(const btVector3& from, const btVector3& to, float length, int mask, bool triggers)
        : from(from), to(to), length(length), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = HitCollider(r, mask, triggers);
        if (!c)
            return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        // Bullet may give the normal in the object's own axes; it is then turned by the object's
        // rotation, without the translation.
        btVector3 normal = normalInWorld
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit;
        // The fraction runs from 0 at the origin to 1 at the end, so 0.25 on a 20 m ray gives a
        // distance of 5 m.
        FillHit(hit, *c, FromBt(from.lerp(to, r.m_hitFraction)), FromBt(normal), r.m_hitFraction * length);
        hits.push_back(hit);
        return m_closestHitFraction; // keep going: every hit counts
    }
    btVector3 from, to;
    float length;
    int mask;
    bool triggers;
    std::vector<RaycastHit> hits;
};

struct SphereContacts : btCollisionWorld::ContactResultCallback {
    SphereContacts(const btCollisionObject* probe, int mask, bool triggers)
        : probe(probe), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectPasses(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance is a gap: Bullet can report points that are close but not touching.
        // Zero or negative means touching or overlapping.
        if (cp.getDistance() > 0)
            return 0;
        // The probe may arrive on either side of the pair, so the other object and its part index
        // are taken from the side that is not the probe.
        bool firstIsProbe = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = firstIsProbe ? w1 : w0;
        int part = firstIsProbe ? index1 : index0;
        // When the callback carries no index, the one kept in the wrapper is used to find the
        // part.
        if (part < 0)
            part = other->m_index;
        Collider* c = PhysicsWorld::ColliderOf(other->getCollisionObject(), part);
        // One collider can yield several contact points; the search keeps it in the list once.
        if (c && PhysicsWorld::Accepts(*c, mask, triggers) &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
    const btCollisionObject* probe;
    int mask;
    bool triggers;
    std::vector<Collider*> found;
};

// Normalizes the direction and clamps maxDistance in place, so callers must use both only after
// this returns true. Infinity is accepted and NaN is not: direction (0, 0, 5) with an infinite
// distance becomes (0, 0, 1) and 100000. A zero direction, or a distance of zero or less, returns
// false without a log line.
bool RayInput(Vector3 origin, Vector3 direction, float& maxDistance, Vector3& unit) {
    if (!Vector3::IsFinite(origin) || !Vector3::IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Warning("Physics query ignored: non-finite ray");
        return false;
    }
    unit = direction.normalized();
    maxDistance = std::min(maxDistance, kLongestRay);
    return maxDistance > 0 && unit != Vector3::zero();
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

} // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!RayInput(origin, direction, maxDistance, unit))
        return false;
    PhysicsWorld* world = QueryWorld();
    if (!world)
        return false;
    // The end point uses the clamped distance; an infinite one would give a ray Bullet cannot
    // test.
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * maxDistance);
    ClosestRay ray(from, to, layerMask, Triggers(triggers));
    world->dynamics().rayTest(from, to, ray);
    // From here on a hit is certain; on every earlier return the caller's hit is left untouched.
    if (!ray.hasHit() || !ray.collider)
        return false;
    FillHit(hit, *ray.collider, FromBt(ray.m_hitPointWorld), FromBt(ray.m_hitNormalWorld.normalized()),
            ray.m_closestHitFraction * maxDistance);
    return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!RayInput(origin, direction, maxDistance, unit))
        return {};
    PhysicsWorld* world = QueryWorld();
    if (!world)
        return {};
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * maxDistance);
    AllRays ray(from, to, maxDistance, layerMask, Triggers(triggers));
    world->dynamics().rayTest(from, to, ray);
    // Bullet reports hits in the order it visits objects, not by distance. The stable sort keeps
    // that order among hits at equal distance.
    std::stable_sort(ray.hits.begin(), ray.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A member of a local is not moved implicitly on return, so without the move the vector would
    // be copied.
    return std::move(ray.hits);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!Vector3::IsFinite(center) || !std::isfinite(radius)) {
        Log::Warning("Physics query ignored: non-finite sphere");
        return {};
    }
    if (radius < 0) {
        Log::Warning("Physics query ignored: sphere radius {0} is negative", radius);
        return {};
    }
    PhysicsWorld* world = QueryWorld();
    if (!world)
        return {};
    btSphereShape sphere(std::max(radius, 1e-4f)); // radius 0 asks which colliders hold the point
    // The probe is never added to the world. It only points at the sphere, so both have to live
    // until contactTest returns.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    SphereContacts contacts(&probe, layerMask, Triggers(triggers));
    world->dynamics().contactTest(&probe, contacts);
    return std::move(contacts.found);
}

Vector3 Physics::gravity() {
    return g_gravity;
}

void Physics::SetGravity(Vector3 gravity) {
    if (!Vector3::IsFinite(gravity)) {
        Log::Warning("Physics: ignored a non-finite gravity");
        return;
    }
    // Stored even when no system is running; with one, its existing worlds are updated at once.
    g_gravity = gravity;
    if (auto* system = PhysicsSystem::current())
        system->ApplyGravity(gravity);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Warning("Physics: layers {0} and {1} must be 0..31; ignored", a, b);
        return;
    }
    // Both rows are written so the matrix stays symmetric and either order of the layers gives the
    // same answer. Ignoring 3 and 8 sets bit 8 in row 3 and bit 3 in row 8. The unsigned 1u keeps
    // the shift valid for layer 31.
    if (ignore) {
        g_ignore[a] |= 1u << b;
        g_ignore[b] |= 1u << a;
    } else {
        g_ignore[a] &= ~(1u << b);
        g_ignore[b] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // The range checks come first, so a layer outside 0..31 answers false without indexing the
    // table or shifting too far.
    return ValidLayer(a) && ValidLayer(b) && ((g_ignore[a] >> b) & 1u);
}

void Physics::SyncTransforms() {
    // QueryWorld has already flushed, so pending additions are handled before the moved transforms
    // are read.
    if (PhysicsWorld* world = QueryWorld())
        world->SyncIn();
}

} // namespace engine
