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
    if (enabled())
        engine::Destroy(gameObject(), std::max(0.0f, delay));
}

} // namespace kit
