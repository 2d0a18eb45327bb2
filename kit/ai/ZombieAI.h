#pragma once
// A zombie (or a bot) on a CharacterController. Its target is `target` when set, else the nearest live one
// of `targets`, else the hub's player. With a firearm (the `firearm` field, else a Firearm in its right
// hand) that still has ammunition it stands, faces the target and fires at the weapon's rate while the
// target is within `shootDistance` and the ray from the muzzle meets the target first. Otherwise it walks
// towards the target and hits it within reach, once per cooldown. It stops when it dies.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace kit {

class CharacterController;
class Firearm;
class Health;

class ZombieAI : public engine::Behaviour {
public:
    float attackDistance = 1.4f; // metres between the two origins
    float attackDamage = 15.0f;
    float attackCooldown = 1.0f; // seconds between hits
    float sightDistance = 60.0f; // farther targets are ignored
    float shootDistance = 25.0f; // metres within which an armed zombie fires
    float aimHeight = 1.0f;      // aimed at this far above the target's origin
    bool runs = false;

    // A fixed target, chosen over the others while it lives and is within sight.
    engine::Ref<Health> target;
    // Candidates instead of the hub's player (bots, team fights).
    std::vector<engine::Ref<Health>> targets;
    // The gun it fires; when none, the Firearm in its character's right hand, if any.
    engine::Ref<Firearm> firearm;

    engine::Event<> onAttack;

    Health* currentTarget() const { return _target.get(); }
    Firearm* currentFirearm() const;

    void Awake() override;
    void Update() override;

private:
    Health* ChooseTarget() const;
    bool InSight(const Health& health) const;
    bool CanShoot(const Firearm& gun, const Health& health) const;
    void Face(engine::Vector3 flatDirection);

    engine::Ref<CharacterController> _controller;
    engine::Ref<Health> _target;
    float _cooldown = 0.0f;
};

} // namespace kit
