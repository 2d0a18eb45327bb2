/*
 * Deals a swing's damage over a stretch of time. BeginSwing opens it and forgets what the previous
 * swing met, FixedUpdate tests a sphere in each physics step until the time runs out, and Strike
 * remembers its target so that later steps pass over it.
 */
#include "kit/weapons/MeleeDamager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kit/character/Health.h"

#include <algorithm>

namespace kit {

void MeleeDamager::BeginSwing(float duration) {
    _swingLeft = duration;
    _struck.clear();
    _struckSolid = false;
}

void MeleeDamager::FixedUpdate() {
    if (_swingLeft <= 0.0f)
        return;
    _swingLeft -= engine::Time::deltaTime();
    for (auto* collider : engine::Physics::OverlapSphere(transform().position(), radius, layerMask)) {
        if (owner && collider->transform().IsChildOf(owner->transform()))
            continue;
        auto* health = collider->gameObject().GetComponentInParent<Health>();
        // A dead Health is treated like a crate: it takes no damage and shares the single solid
        // hit of the swing.
        if (!health || health->isDead()) {
            if (!_struckSolid)
                RaiseHit();
            _struckSolid = true;
            continue;
        }
        if (std::find(_struck.begin(), _struck.end(), health) == _struck.end())
            Strike(*health);
    }
}

void MeleeDamager::Strike(Health& target) {
    _struck.emplace_back(&target);
    target.DoDamage(damage, transform().position(), owner.get());
    RaiseHit();
}

void MeleeDamager::RaiseHit() {
    _hit = true;
    // Drops the timer of an earlier raise, which would otherwise clear the flag too soon after
    // this one.
    CancelInvoke("ClearHit");
    Invoke("ClearHit", 0.1f, [this] { _hit = false; });
}

} // namespace kit
