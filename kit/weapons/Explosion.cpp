/*
 * Sets off one blast, at Start or after a fuse, and then schedules the object's removal. Explode
 * handles the overlapping colliders in one pass, and two local lists keep a body or Health with
 * several colliders from being served twice.
 */
#include "kit/weapons/Explosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/character/Health.h"

#include <algorithm>
#include <vector>

namespace kit {

using engine::Vector3;

void Explosion::Start() {
    if (delay > 0.0f)
        Invoke("Explode", delay, [this] { Explode(); });
    else
        Explode();
}

void Explosion::Explode() {
    // Explode is public, so a direct call may come before the fuse runs out; the pending Invoke
    // then ends here.
    if (_exploded)
        return;
    _exploded = true;
    const Vector3 centre = transform().position();
    std::vector<engine::Rigidbody*> pushed;
    std::vector<Health*> hurt;
    for (auto* collider : engine::Physics::OverlapSphere(centre, radius, layerMask)) {
        const Vector3 point = collider->bounds().center;
        // With radius 5, bounds centred 2 m away give 0.6, so 60 of 100 damage. A large collider
        // can touch the sphere with its centre outside; the clamp then gives 0, not a negative
        // share.
        const float falloff = engine::Mathf::Clamp01(1.0f - Vector3::Distance(point, centre) / radius);
        auto* body = collider->attachedRigidbody();
        if (body && std::find(pushed.begin(), pushed.end(), body) == pushed.end()) {
            pushed.push_back(body);
            const Vector3 away = (body->worldCenterOfMass() - centre).normalized() + Vector3::up() * upwards;
            // Normalizing again lets the lift tilt the push without making it stronger.
            body->AddForce(away.normalized() * (force * falloff), engine::ForceMode::Impulse);
        }
        auto* health = collider->gameObject().GetComponentInParent<Health>();
        if (health && std::find(hurt.begin(), hurt.end(), health) == hurt.end()) {
            hurt.push_back(health);
            health->DoDamage(damage * falloff, point, owner.get());
        }
    }
    onExplode.Raise();
    engine::Destroy(gameObject(), lifetime);
}

} // namespace kit
