#include "kit/ai/ZombieAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/character/SceneHub.h"

namespace kit {

using engine::Vector3;

void ZombieAI::Awake() {
    _controller = GetComponent<CharacterController>();
    if (!_controller)
        engine::Log::Warning("ZombieAI on {0} has no character controller", name());
}

Health* ZombieAI::ChooseTarget() const {
    const Vector3 here = transform().position();
    if (targets.empty()) {
        CharacterController* player = SceneHub::playerInstance.get();
        Health* health = player ? player->health() : nullptr;
        bool inSight = health && Vector3::Distance(player->transform().position(), here) <= sightDistance;
        return inSight && !health->isDead() ? health : nullptr;
    }
    Health* best = nullptr;
    float bestDistance = sightDistance;
    for (auto& candidate : targets) {
        if (!candidate || candidate->isDead() || &candidate->gameObject() == &gameObject())
            continue;
        const float distance = Vector3::Distance(candidate->transform().position(), here);
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = candidate.get();
        }
    }
    return best;
}

void ZombieAI::Update() {
    CharacterController* self = _controller.get();
    if (!self)
        return;
    _cooldown -= engine::Time::deltaTime();
    _target = ChooseTarget();
    if (self->isDead() || !_target) {
        self->moveInput = {};
        return;
    }
    Vector3 toTarget = _target->transform().position() - transform().position();
    toTarget.y = 0.0f;
    self->moveReference.Reset(); // move input in world axes
    if (toTarget.magnitude() > attackDistance) {
        const Vector3 direction = toTarget.normalized();
        self->moveInput = {direction.x, direction.z};
        self->runInput = runs;
        return;
    }
    self->moveInput = {};
    if (toTarget.sqrMagnitude() > 1e-6f)
        transform().SetForward(toTarget.normalized());
    if (_cooldown <= 0.0f && self->CanMove()) {
        _cooldown = attackCooldown;
        _target->DoDamage(attackDamage, _target->transform().position(), &gameObject());
        onAttack.Raise();
    }
}

} // namespace kit
