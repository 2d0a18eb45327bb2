/*
 * Keeps health within its bounds and splits a death in two: the dead flag is set inside the hit,
 * while onDeath waits a frame in a routine tied to the current life.
 */
#include "kit/character/Health.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace kit {

using engine::Log;

void Health::Awake() {
    // Checked first, because the clamp below uses maxHealth as its upper bound.
    if (!std::isfinite(maxHealth) || maxHealth <= 0.0f) {
        Log::Warning("Health of {0} has an invalid maximum, using 100", name());
        maxHealth = 100.0f;
    }
    currentHealth =
        std::isfinite(currentHealth) ? engine::Mathf::Clamp(currentHealth, 0.0f, maxHealth) : maxHealth;
    _dead = currentHealth <= 0.0f;
}

void Health::DoDamage(float amount, engine::Vector3 hitPosition, engine::GameObject* sender) {
    // Infinity passes this test and empties the health in one hit.
    if (std::isnan(amount) || amount < 0.0f) {
        Log::Warning("Ignored damage of {0} to {1}", amount, name());
        return;
    }
    if (_dead)
        return;
    currentHealth = engine::Mathf::Clamp(currentHealth - amount, 0.0f, maxHealth);
    lastDamage = amount;
    lastHitPosition = hitPosition;
    lastSender = sender;
    const bool lethal = currentHealth <= 0.0f;
    if (lethal)
        _dead = true; // set before the event so listeners see the body as dead
    onDamage.Raise();
    if (lethal)
        engine::StartTask(ReportDeath(engine::Ref<Health>(this), _life));
}

engine::Routine Health::ReportDeath(engine::Ref<Health> self, int life) {
    co_await engine::NextFrame{};
    // Killed in life 0, revived and killed again within the frame: the first report carries 0, no
    // longer matches _life 1 and stays silent.
    if (self && self->_dead && self->_life == life)
        self->onDeath.Raise();
}

void Health::Resurrect(float health) {
    if (std::isnan(health)) {
        Log::Warning("Ignored resurrection of {0} with health {1}", name(), health);
        return;
    }
    // The positive floor keeps a revived body from standing at zero health.
    currentHealth = engine::Mathf::Clamp(health, 1e-3f, maxHealth);
    _dead = false;
    ++_life;
}

} // namespace kit
