#pragma once
// Hit points of a character or a destructible object, kept within 0..maxHealth.
// DoDamage lowers the health and raises onDamage at once; a lethal hit reports onDeath on the next frame
// (never inside DoDamage), once per death. Resurrect starts a new life.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace kit {

class Health : public engine::Behaviour {
public:
    float maxHealth = 100.0f;
    float currentHealth = 100.0f; // clamped to maxHealth when the component wakes

    // Raised after each hit has lowered (and clamped) the health; the hit's details are in the last* fields.
    engine::Event<> onDamage;
    // Raised the frame after the lethal hit, once per death.
    engine::Event<> onDeath;

    float lastDamage = 0.0f;
    engine::Vector3 lastHitPosition;
    engine::Ref<engine::GameObject> lastSender;

    bool isDead() const { return _dead; }

    // A NaN or negative amount is logged and ignored; hits on a dead body change nothing.
    void DoDamage(float amount, engine::Vector3 hitPosition, engine::GameObject* sender);
    // Back to life with `health` (clamped to 1e-3..maxHealth); a death not yet reported is dropped.
    void Resurrect(float health);

    void Awake() override;

private:
    static engine::Routine ReportDeath(engine::Ref<Health> self, int life);

    bool _dead = false;
    int _life = 0; // bumped on each resurrection so a stale death report is dropped
};

} // namespace kit
