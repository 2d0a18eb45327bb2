/*
 * Tells Bullet's broadphase which overlapping pairs to drop before contacts are computed for them.
 * FilterBits packs a layer and a trigger flag into one integer, and needBroadphaseCollision
 * settles solid pairs from those bits and Bullet's own static or kinematic flags. Pairs with a
 * trigger or without known bits go through InfoOf, which reads the engine state behind each
 * object.
 */
#include "engine/physics/internal/PairFilter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"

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
        // Counts as fixed even when attached to a body, so two such solid objects are dropped as a
        // pair.
        info.fixed = true;
    }
    return info;
}

constexpr int kFilterKnown = 1 << 8, kFilterTrigger = 1 << 5, kFilterLayer = 31;

// The sign test is needed because -1 has every bit set, the known bit included.
bool Known(int bits) {
    return bits >= 0 && (bits & kFilterKnown); // Bullet's default is -1
}

} // namespace

int FilterBits(int layer, bool trigger) {
    // Layer 3 with the trigger flag gives 256 + 32 + 3 = 291.
    return kFilterKnown | (trigger ? kFilterTrigger : 0) | (layer & kFilterLayer);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!a || !b)
        return true;
    int fa = a->getUserIndex2(), fb = b->getUserIndex2();
    if (Known(fa) && Known(fb) && !((fa | fb) & kFilterTrigger)) {
        if (Physics::GetIgnoreLayerCollision(fa & kFilterLayer, fb & kFilterLayer))
            return false;
        return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
    }
    Info ia = InfoOf(a), ib = InfoOf(b);
    if (Physics::GetIgnoreLayerCollision(ia.layer, ib.layer))
        return false;
    // Comparing the bodies also drops a trigger against solid parts of its own body.
    if (ia.trigger || ib.trigger) // a trigger needs a rigid body on some side, and another body
        return !(ia.trigger && ib.trigger) && (ia.body || ib.body) && ia.body != ib.body;
    return !(ia.fixed && ib.fixed);
}

} // namespace engine::physics_detail
