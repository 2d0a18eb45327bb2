#pragma once
// A turret: watches for live targets of one team inside its attack zone (its trigger), turns its head
// toward the nearest one at a limited speed and fires the kit's bullets at a fixed rate, each shot with a
// one-shot sound of random pitch and a muzzle effect. It stops turning and firing once its own health is
// gone.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/sandbox/TurretTarget.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace kit {
class Bullet;
class Health;
} // namespace kit

namespace Items::SpawnObjects {

class Turret : public engine::Behaviour {
public:
    // One row of the team table: the scene-object tag that members of a team carry.
    struct TargetTag {
        TurretTarget type = TurretTarget::Red;
        std::string tag;
    };

    // Kept for the customisation only; each bullet deals the damage its own template carries.
    float damage = 0;
    // Seconds of targeting between two shots.
    float attackRate = 1;

    // Template data.
    float _attackRadius = 10;                          // metres, the sphere searched when the team changes
    float _turnSpeed = 100;                            // head turn, degrees per second
    const kit::Bullet* _bulletTemplate = nullptr;      // the bullet template's prototype component
    engine::Ref<engine::GameObject> _bulletSpawnPoint; // shots leave along its forward
    std::shared_ptr<const engine::AudioClip> _shotSound;
    const engine::ParticleSystem* _shotEffect = nullptr; // the muzzle effect template's prototype
    engine::Vector3 _targetOffset;                       // world axes, added to the target's position
    engine::Ref<engine::GameObject> _turretHead;         // its local rotation is driven
    std::vector<TargetTag> _targetsTags;
    TurretTarget _currentTarget = TurretTarget::Red;

    TurretTarget target() const { return _currentTarget; }
    // A new team re-gathers the targets at once; the current team changes nothing.
    void SetTarget(TurretTarget value);

    // The candidate targets (one may appear more than once), for tests and the customisation.
    const std::vector<engine::Ref<kit::Health>>& targetsInZone() const { return _targetsInZone; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The current team's tag; none when the team table has no row for it (then nothing is a target).
    const std::string* CurrentTag() const;
    void UpdateTargets();
    kit::Health* ChooseTarget() const;
    void TurnHeadTo(const kit::Health& target);
    void Shoot();

    engine::Ref<engine::AudioSource> _shotSource;
    float _nextAttackTime = 0; // seconds of targeting since the last shot
    std::vector<engine::Ref<kit::Health>> _targetsInZone;
    engine::Ref<kit::Health> _health;
};

} // namespace Items::SpawnObjects
