#include "kit/character/AutoDestroy.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kit/character/Health.h"

#include <algorithm>

namespace kit {

void AutoDestroy::Start() {
    _health = GetComponent<Health>();
    if (!_health) {
        engine::Log::Warning("AutoDestroy on {0} has no Health to watch", name());
        return;
    }
    _health->onDeath.Add(this, &AutoDestroy::OnDeath);
}

void AutoDestroy::OnDestroy() {
    if (_health)
        _health->onDeath.Remove(this, &AutoDestroy::OnDeath);
}

void AutoDestroy::OnDeath() {
    // A delayed call rather than a delayed Destroy: it goes with this component, and a character brought
    // back to life meanwhile stays.
    if (!enabled())
        return;
    CancelInvoke("Remove"); // counted from the latest death
    Invoke("Remove", std::max(0.0f, delay), [this] {
        if (_health && _health->isDead())
            engine::Destroy(gameObject());
    });
}

} // namespace kit
