#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

constexpr float TouchDistance = 0.005f; // contact points further apart than this are only near

bool KeyLess(unsigned a0, unsigned b0, unsigned a1, unsigned b1) {
    return a0 != a1 ? a0 < a1 : b0 < b1;
}

unsigned IdOf(const Collider& c) {
    return PhysicsWorld::IdOf(c);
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

} // namespace

void ContactTracker::Gather(btCollisionDispatcher& dispatcher) {
    _scratch.clear();
    int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& pt = manifold->getContactPoint(p);
            if (pt.getDistance() > TouchDistance)
                continue;
            Collider* a = PhysicsWorld::ColliderOf(manifold->getBody0(), pt.m_index0);
            Collider* b = PhysicsWorld::ColliderOf(manifold->getBody1(), pt.m_index1);
            if (!a || !b || a == b)
                continue;
            Pair pair;
            pair.normal = FromBt(pt.m_normalWorldOnB);
            pair.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            if (IdOf(*a) > IdOf(*b)) {
                std::swap(a, b);
                pair.normal = -pair.normal;
            }
            pair.idA = IdOf(*a);
            pair.idB = IdOf(*b);
            pair.rawA = a;
            pair.rawB = b;
            pair.trigger = a->isTrigger() || b->isTrigger();
            _scratch.push_back(std::move(pair));
        }
    }
    std::stable_sort(_scratch.begin(), _scratch.end(),
                     [](const Pair& x, const Pair& y) { return KeyLess(x.idA, x.idB, y.idA, y.idB); });
    _scratch.erase(std::unique(_scratch.begin(), _scratch.end(),
                               [](const Pair& x, const Pair& y) { return x.idA == y.idA && x.idB == y.idB; }),
                   _scratch.end());
    for (auto& pair : _scratch) {
        pair.a = pair.rawA;
        pair.b = pair.rawB;
    }
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    Gather(dispatcher);
    if (_scratch.empty() && _pairs.empty())
        return;
    // Work out the reactions first: they may add or remove colliders, which edits _pairs.
    std::vector<std::pair<Pair, Phase>> reports;
    reports.reserve(_scratch.size() + 4);
    size_t i = 0, j = 0;
    while (i < _pairs.size() || j < _scratch.size()) {
        if (j == _scratch.size() ||
            (i < _pairs.size() && KeyLess(_pairs[i].idA, _pairs[i].idB, _scratch[j].idA, _scratch[j].idB))) {
            reports.emplace_back(_pairs[i++], Phase::Exit);
        } else if (i == _pairs.size() ||
                   KeyLess(_scratch[j].idA, _scratch[j].idB, _pairs[i].idA, _pairs[i].idB)) {
            reports.emplace_back(_scratch[j++], Phase::Enter);
        } else {
            reports.emplace_back(_scratch[j++], Phase::Stay);
            ++i;
        }
    }
    _pairs.swap(_scratch);
    for (auto& [pair, phase] : reports)
        Report(pair, phase);
}

void ContactTracker::Report(const Pair& pair, Phase phase) {
    auto live = [](const Ref<Collider>& c) {
        return c && PhysicsWorld::InWorld(*c);
    };
    if (!live(pair.a) || !live(pair.b))
        return;
    Collider& a = *pair.a;
    Collider& b = *pair.b;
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
        tell(a, b);
        if (live(pair.a) && live(pair.b))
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
    tell(a, b, pair.point, pair.normal);
    if (live(pair.a) && live(pair.b))
        tell(b, a, pair.point, -pair.normal);
}

void ContactTracker::Forget(const Collider* collider) {
    auto gone = [collider](const Pair& p) {
        return p.a.get() == collider || p.b.get() == collider || !p.a || !p.b;
    };
    _pairs.erase(std::remove_if(_pairs.begin(), _pairs.end(), gone), _pairs.end());
}

} // namespace engine::physics_detail
