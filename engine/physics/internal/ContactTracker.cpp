#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

constexpr float kTouchDistance = 0.005f; // contact points further apart than this are only near

// The reaction bit a report of this kind and phase calls.
unsigned ReactionBit(bool trigger, int phase) {
    return 1u << ((trigger ? 0 : 3) + phase);
}

// Whether a component on the collider's object or on its rigid body's object overrides the reaction.
bool Listens(const Collider& c, unsigned bit) {
    if (c.gameObject().contactReactions() & bit)
        return true;
    Rigidbody* rb = PhysicsWorld::AttachedBody(c);
    return rb && (rb->gameObject().contactReactions() & bit);
}

// Whether any contact reaction could reach the collider's side, cached until some object gains reactions.
bool Heard(const ColliderState& c) {
    unsigned version = GameObject::contactListenersVersion();
    if (c.heardAt != version) {
        c.heardAt = version;
        c.heard = Listens(*c.owner, AllContactReactions);
    }
    return c.heard;
}

// Calls `call` on every enabled component of the collider's object and of its rigid body's object.
template <class F> void ForTargets(Collider& c, F&& call) {
    GameObject* objects[2] = {&c.gameObject(), nullptr};
    if (Rigidbody* rb = PhysicsWorld::AttachedBody(c); rb && &rb->gameObject() != objects[0])
        objects[1] = &rb->gameObject();
    for (GameObject* go : objects) {
        if (!go)
            continue;
        auto& list = go->components();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->isActiveAndEnabled())
                call(*list[i]);
    }
}

Vector3 PointVelocity(Collider& c, Vector3 point) {
    Rigidbody* rb = PhysicsWorld::AttachedBody(c);
    if (!rb)
        return {};
    btVector3 linear, angular, centre;
    PhysicsWorld::BodyVelocityBeforeStep(*rb, linear, angular, centre);
    return FromBt(linear + angular.cross(ToBt(point) - centre));
}

Collision Describe(Collider& self, Collider& other, Vector3 point, Vector3 normal) {
    Collision c;
    c.collider = &other;
    c.rigidbody = PhysicsWorld::AttachedBody(other);
    c.gameObject = c.rigidbody ? &c.rigidbody->gameObject() : &other.gameObject();
    c.transform = &c.gameObject->transform();
    c.point = point;
    c.normal = normal;
    c.relativeVelocity = PointVelocity(other, point) - PointVelocity(self, point);
    return c;
}

// Whether any part of the object could be heard. Kept on the object itself (userIndex3, which Bullet
// leaves to its users: version * 2 + heard) so that a step's unheard manifolds cost no look-ups in the
// engine's state; the body's rebuild clears it when its parts change.
bool AnyHeard(const btCollisionObject* o) {
    const int version = static_cast<int>(GameObject::contactListenersVersion() & 0x3fffffffu);
    const int cached = o->getUserIndex3();
    if (cached >= 0 && cached >> 1 == version)
        return cached & 1;
    bool heard = false;
    if (o->getUserIndex() == KindCollider) {
        heard = Heard(*static_cast<const ColliderState*>(o->getUserPointer()));
    } else if (o->getUserIndex() == KindBody) {
        for (const ColliderState* part : static_cast<const BodyState*>(o->getUserPointer())->parts)
            heard = heard || Heard(*part);
    }
    const_cast<btCollisionObject*>(o)->setUserIndex3(version * 2 + (heard ? 1 : 0));
    return heard;
}

} // namespace

void ContactTracker::Gather(btCollisionDispatcher& dispatcher) {
    _scratch.clear();
    int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        int points = manifold->getNumContacts();
        if (points == 0)
            continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (!AnyHeard(o0) && !AnyHeard(o1))
            continue;
        // With a single collider on each side every point names the same pair: the first touching one
        // stands for it. Otherwise each pair is taken once per manifold, at its first touching point.
        bool single = PhysicsWorld::SingleCollider(o0) && PhysicsWorld::SingleCollider(o1);
        size_t first = _scratch.size();
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            if (pt.getDistance() > kTouchDistance)
                continue;
            const ColliderState* a = PhysicsWorld::PartOf(o0, pt.m_index0);
            const ColliderState* b = PhysicsWorld::PartOf(o1, pt.m_index1);
            if (!a || !b || a == b || (!Heard(*a) && !Heard(*b))) {
                if (single)
                    break;
                continue;
            }
            Pair pair;
            pair.normal = FromBt(pt.m_normalWorldOnB);
            if (a->id > b->id) {
                std::swap(a, b);
                pair.normal = -pair.normal;
            }
            pair.key = (std::uint64_t(a->id) << 32) | b->id;
            if (std::any_of(_scratch.begin() + first, _scratch.end(),
                            [&](const Pair& seen) { return seen.key == pair.key; }))
                continue;
            pair.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            pair.a = a->owner;
            pair.b = b->owner;
            pair.trigger = a->trigger || b->trigger;
            _scratch.push_back(pair);
            if (single)
                break;
        }
    }
    // A pair can still show up in more than one manifold (compound children): the first one wins.
    std::stable_sort(_scratch.begin(), _scratch.end(),
                     [](const Pair& x, const Pair& y) { return x.key < y.key; });
    _scratch.erase(std::unique(_scratch.begin(), _scratch.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   _scratch.end());
}

void ContactTracker::CatchUp(btCollisionDispatcher& dispatcher) {
    unsigned version = GameObject::contactListenersVersion();
    if (version == _listenersSeen)
        return;
    _listenersSeen = version;
    DropForgotten();
    Gather(dispatcher); // the manifolds still hold the last step
    std::vector<Pair> merged;
    merged.reserve(_pairs.size() + _scratch.size());
    std::set_union(_pairs.begin(), _pairs.end(), _scratch.begin(), _scratch.end(), std::back_inserter(merged),
                   [](const Pair& x, const Pair& y) { return x.key < y.key; });
    _pairs.swap(merged);
}

void ContactTracker::DropForgotten() {
    if (_forgotten.empty())
        return;
    std::sort(_forgotten.begin(), _forgotten.end());
    auto gone = [this](const Collider* c) {
        return std::binary_search(_forgotten.begin(), _forgotten.end(), c);
    };
    std::erase_if(_pairs, [&](const Pair& p) { return gone(p.a) || gone(p.b); });
    _forgotten.clear();
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    _listenersSeen = GameObject::contactListenersVersion();
    DropForgotten();
    Gather(dispatcher);
    if (_scratch.empty() && _pairs.empty())
        return;
    // Work out the reactions first: they may add or remove colliders, which edits _pairs. The list is
    // taken out of the member while it runs, so nothing a reaction does can touch it.
    std::vector<Report> reports = std::move(_reports);
    reports.clear();
    size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _scratch.size()) {
        if (j == _scratch.size() || (i < _pairs.size() && _pairs[i].key < _scratch[j].key)) {
            reports.push_back({_pairs[i++], Phase::Exit});
        } else if (i == _pairs.size() || _scratch[j].key < _pairs[i].key) {
            reports.push_back({_scratch[j++], Phase::Enter});
        } else if (_pairs[i].trigger != _scratch[j].trigger) {
            // A side turned trigger or solid while touching: the old kind of contact ends, the new begins.
            reports.push_back({_pairs[i++], Phase::Exit});
            reports.push_back({_scratch[j++], Phase::Enter});
        } else {
            reports.push_back({_scratch[j++], Phase::Stay});
            ++i;
        }
    }
    _pairs.swap(_scratch);
    for (auto& report : reports)
        Deliver(report.pair, report.phase);
    _reports = std::move(reports);
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    Collider& a = *pair.a;
    Collider& b = *pair.b;
    auto live = [&] {
        return PhysicsWorld::InWorld(a) && PhysicsWorld::InWorld(b);
    };
    if (!live())
        return;
    // Sides whose objects have no component overriding this reaction are skipped: the call would do nothing.
    unsigned bit = ReactionBit(pair.trigger, static_cast<int>(phase));
    bool toA = Listens(a, bit), toB = Listens(b, bit);
    if (!toA && !toB)
        return;
    if (pair.trigger) {
        auto tell = [phase](Collider& self, Collider& other) {
            ForTargets(self, [&](Component& c) {
                if (!PhysicsWorld::InWorld(other))
                    return;
                if (phase == Phase::Enter)
                    c.OnTriggerEnter(other);
                else if (phase == Phase::Stay)
                    c.OnTriggerStay(other);
                else
                    c.OnTriggerExit(other);
            });
        };
        if (toA)
            tell(a, b);
        if (live() && Listens(b, bit))
            tell(b, a);
        return;
    }
    auto tell = [phase](Collider& self, Collider& other, Vector3 point, Vector3 normal) {
        Collision info = Describe(self, other, point, normal);
        ForTargets(self, [&](Component& c) {
            if (phase == Phase::Enter)
                c.OnCollisionEnter(info);
            else if (phase == Phase::Stay)
                c.OnCollisionStay(info);
            else
                c.OnCollisionExit(info);
        });
    };
    if (toA)
        tell(a, b, pair.point, pair.normal);
    if (live() && Listens(b, bit))
        tell(b, a, pair.point, -pair.normal);
}

void ContactTracker::Forget(const Collider* collider) {
    if (!_pairs.empty())
        _forgotten.push_back(collider);
}

} // namespace engine::physics_detail
