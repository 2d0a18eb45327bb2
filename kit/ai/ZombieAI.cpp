/*
 * Chooses a target each frame and then stands, fires, walks or strikes by driving the character
 * controller. ChooseTarget and InSight settle whom to go for; currentFirearm and CanShoot settle
 * whether a shot is possible. Shooting is tried before walking and walking before a blow, so an
 * armed zombie without a clear shot closes in like an unarmed one.
 */
#include "kit/ai/ZombieAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/character/SceneHub.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Firearm.h"

namespace kit {

using engine::Vector3;

void ZombieAI::Awake() {
    _controller = GetComponent<CharacterController>();
    if (!_controller)
        engine::Log::Warning("ZombieAI on {0} has no character controller", name());
}

Firearm* ZombieAI::currentFirearm() const {
    if (firearm)
        return firearm.get();
    auto* inventory = _controller ? _controller->inventory() : nullptr;
    return inventory ? dynamic_cast<Firearm*>(inventory->rightHandItem()) : nullptr;
}

bool ZombieAI::InSight(const Health& health) const {
    // The zombie's own object is excluded, so a group can share one candidate list that includes
    // its members.
    return !health.isDead() && &health.gameObject() != &gameObject() &&
           Vector3::Distance(health.transform().position(), transform().position()) <= sightDistance;
}

Health* ZombieAI::ChooseTarget() const {
    // A fixed target that is dead or too far only loses its priority: the search goes on below,
    // and it is chosen again once it is back in sight.
    if (target && InSight(*target))
        return target.get();
    // The player is considered only while the list is empty; a list of dead or distant candidates
    // yields no target.
    if (targets.empty()) {
        CharacterController* player = SceneHub::playerInstance.get();
        Health* health = player ? player->health() : nullptr;
        return health && InSight(*health) ? health : nullptr;
    }
    Health* best = nullptr;
    float bestDistance = sightDistance;
    for (auto& candidate : targets) {
        if (!candidate || !InSight(*candidate))
            continue;
        const float distance = Vector3::Distance(candidate->transform().position(), transform().position());
        // Starting from sightDistance with <= accepts a candidate exactly at the limit; of two
        // equally near, the later wins.
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = candidate.get();
        }
    }
    return best;
}

bool ZombieAI::CanShoot(const Firearm& gun, const Health& health) const {
    // _controller is used untested: Update, the caller, has already returned when it is null.
    if (!gun.isActiveAndEnabled() || !gun.hasAmmo() || !_controller->CanUseItems())
        return false;
    const Vector3 from = gun.muzzlePosition();
    const Vector3 to = health.transform().position() + Vector3::up() * aimHeight;
    const float distance = Vector3::Distance(from, to);
    // Below a millimetre the ray would have no usable direction.
    if (distance > shootDistance || distance < 1e-3f)
        return false;
    // The first collider along the shot that is not our own must be the target's.
    for (auto& hit : engine::Physics::RaycastAll(from, to - from, distance + 0.5f, gun.layerMask)) {
        if (!hit.transform || hit.transform->IsChildOf(transform()))
            continue;
        // The first foreign hit settles the answer, so the hits must come nearest first: a wall in
        // front of the target gives false.
        return hit.transform->IsChildOf(health.transform());
    }
    // Nothing foreign was hit, not even the target, so there is no shot.
    return false;
}

void ZombieAI::Face(Vector3 flatDirection) {
    // A target straight above or below leaves no flat direction, and the present facing is kept.
    if (flatDirection.sqrMagnitude() > 1e-6f)
        transform().SetForward(flatDirection.normalized());
}

void ZombieAI::Update() {
    CharacterController* self = _controller.get();
    if (!self)
        return;
    // Runs down even without a target, so a zombie that has walked for a while can strike on
    // arrival.
    _cooldown -= engine::Time::deltaTime();
    _target = ChooseTarget();
    if (self->isDead() || !_target) {
        // Clearing the input ends a walk begun in an earlier frame.
        self->moveInput = {};
        return;
    }
    Vector3 toTarget = _target->transform().position() - transform().position();
    // Height is dropped for both heading and reach: a target 1 m away and 5 m up counts as 1 m,
    // within the default 1.4 m.
    toTarget.y = 0.0f;
    self->moveReference.Reset(); // move input in world axes
    if (Firearm* gun = currentFirearm(); gun && CanShoot(*gun, *_target)) {
        self->moveInput = {};
        Face(toTarget);
        // Called every frame while the shot is clear; the pace of fire is left to the gun, as
        // _cooldown governs only blows.
        gun->FireAt(_target->transform().position() + Vector3::up() * aimHeight);
        return;
    }
    if (toTarget.magnitude() > attackDistance) {
        const Vector3 direction = toTarget.normalized();
        self->moveInput = {direction.x, direction.z};
        self->runInput = runs;
        return;
    }
    self->moveInput = {};
    Face(toTarget);
    // The cooldown restarts only with a blow, so a zombie that cannot move yet keeps its strike
    // ready.
    if (_cooldown <= 0.0f && self->CanMove()) {
        _cooldown = attackCooldown;
        _target->DoDamage(attackDamage, _target->transform().position(), &gameObject());
        onAttack.Raise();
    }
}

} // namespace kit
