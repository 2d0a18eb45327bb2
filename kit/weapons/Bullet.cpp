/*
 * Moves a projectile once per frame in one of two ways and lets it end a single time. Update ages
 * it, then either steps it to a preset point or casts a ray over the frame's path. Both finish in
 * End, which sets _ended, raises onImpact for a real arrival or hit and destroys the object.
 */
#include "kit/weapons/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kit/character/Health.h"

namespace kit {

using engine::Vector3;

void Bullet::Update() {
    if (_ended)
        return;
    const float dt = engine::Time::deltaTime();
    _age += dt;
    if (_age > maxLifetime) {
        End(false);
        return;
    }
    const Vector3 from = transform().position();
    const float step = speed * dt;
    if (finalPoint != Vector3::zero()) {
        const Vector3 to = Vector3::MoveTowards(from, finalPoint, step);
        transform().SetPosition(to);
        if (to == finalPoint)
            End(true);
        return;
    }
    const Vector3 forward = transform().forward();
    // The ray is as long as this frame's step, so a fast bullet cannot jump over a thin collider:
    // at 80 m/s and 0.02 s it covers 1.6 m.
    for (auto& hit : engine::Physics::RaycastAll(from, forward, step, layerMask)) {
        auto* object = hit.transform ? &hit.transform->gameObject() : nullptr;
        if (!object || (owner && object->transform().IsChildOf(owner->transform())))
            continue;
        if (auto* health = object->GetComponentInParent<Health>())
            health->DoDamage(damage, hit.point, owner.get());
        transform().SetPosition(hit.point);
        finalPointNormal = hit.normal;
        End(true);
        return;
    }
    transform().SetPosition(from + forward * step);
}

void Bullet::End(bool impact) {
    _ended = true;
    if (impact)
        onImpact.Raise();
    engine::Destroy(gameObject());
}

void Bullet::OnDestroy() {
    if (!gameObject().destroyPending())
        engine::Destroy(gameObject());
}

} // namespace kit
