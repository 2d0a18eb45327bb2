/*
 * Trigger contacts and team changes maintain one shared list of candidate Health references, and
 * the frame update consumes it. Each update drops dead entries, picks the nearest of the rest,
 * turns the head by a limited step and advances the shot timer. Awake must run first to find the
 * sound source and the turret's own Health, though both may be absent.
 */
#include "game/sandbox/Turret.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "kit/character/Health.h"
#include "kit/weapons/Bullet.h"

#include <algorithm>
#include <cmath>

namespace Items::SpawnObjects {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
// How long a muzzle effect and a bullet stay in the world, seconds.
constexpr float kShotEffectLifetime = 2;
constexpr float kBulletLifetime = 10;

// An empty reference counts as dead, so pruning with this test also removes entries that no longer
// point to a Health.
bool Alive(const engine::Ref<kit::Health>& health) {
    return health && health->currentHealth > 0;
}
} // namespace

void Turret::SetTarget(TurretTarget value) {
    if (value == _currentTarget)
        return;
    _currentTarget = value;
    UpdateTargets();
}

void Turret::Awake() {
    _shotSource = GetComponent<engine::AudioSource>();
    _health = GetComponent<kit::Health>();
}

const std::string* Turret::CurrentTag() const {
    for (const auto& row : _targetsTags)
        if (row.type == _currentTarget)
            return &row.tag;
    return nullptr;
}

// Contacts whose other side is a trigger are our solid base inside another zone, not our zone's.
void Turret::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger())
        return;
    const std::string* tag = CurrentTag();
    if (!tag || !other.gameObject().CompareTag(*tag))
        return;
    if (auto* health = other.GetComponent<kit::Health>())
        _targetsInZone.emplace_back(health);
}

// Removes a single entry, because each collider of a target adds its own on entering. A target
// with two colliders has two entries, and stays a candidate until both have left. No tag check is
// needed: a Health that was not admitted is not found.
void Turret::OnTriggerExit(engine::Collider& other) {
    if (other.isTrigger())
        return;
    auto* health = other.GetComponent<kit::Health>();
    if (!health)
        return;
    auto it = std::find(_targetsInZone.begin(), _targetsInZone.end(), health);
    if (it != _targetsInZone.end())
        _targetsInZone.erase(it);
}

// Trigger enter events don't repeat for colliders already inside, so a team change has to search
// the sphere itself. The old team's entries go first, even when the new team has no tag.
void Turret::UpdateTargets() {
    _targetsInZone.clear();
    const std::string* tag = CurrentTag();
    if (!tag)
        return;
    for (auto* collider : engine::Physics::OverlapSphere(transform().position(), _attackRadius)) {
        if (!collider->gameObject().CompareTag(*tag))
            continue;
        if (auto* health = collider->GetComponent<kit::Health>())
            _targetsInZone.emplace_back(health);
    }
}

void Turret::Update() {
    if (_targetsInZone.empty())
        return;
    if (_health && _health->currentHealth <= 0)
        return;
    // Runs backwards so that an erase shifts only entries already checked. It must precede
    // ChooseTarget, which dereferences every entry without a test.
    for (size_t i = _targetsInZone.size(); i-- > 0;)
        if (!Alive(_targetsInZone[i]))
            _targetsInZone.erase(_targetsInZone.begin() + static_cast<std::ptrdiff_t>(i));
    kit::Health* target = ChooseTarget();
    if (!target)
        return;
    TurnHeadTo(*target);
    // Time counts only while there is a target, and a partial wait is kept when targets leave.
    // With attackRate 1, 0.6 s spent on one target leaves 0.4 s before the shot at the next.
    _nextAttackTime += engine::Time::deltaTime();
    if (_nextAttackTime >= attackRate) {
        _nextAttackTime = 0;
        Shoot();
    }
}

kit::Health* Turret::ChooseTarget() const {
    kit::Health* nearest = nullptr;
    float best = 0;
    const Vector3 origin = transform().position();
    for (const auto& entry : _targetsInZone) {
        float distance = Vector3::Distance(origin, entry->transform().position());
        if (!nearest || distance < best) { // strictly nearer: the earlier of two equals stays
            nearest = entry.get();
            best = distance;
        }
    }
    return nearest;
}

void Turret::TurnHeadTo(const kit::Health& target) {
    auto* head = _turretHead.get();
    if (!head)
        return;
    const Vector3 aimPoint = target.transform().position() + _targetOffset;
    // The direction is brought into the turret's own axes because the head is driven by its local
    // rotation; this relies on the head's parent being aligned with the turret.
    const Vector3 local = transform().InverseTransformDirection(aimPoint - transform().position());
    const Quaternion aim = Quaternion::LookRotation(local, Vector3::up());
    const Quaternion current = head->transform().localRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing acos out of its domain, which would give NaN.
    const float dot = std::min(std::abs(Quaternion::Dot(current, aim)), 1.0f);
    const float angle = dot > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(dot) * kRadiansToDegrees;
    // Already aligned: snap to the aim and leave, since the step below divides by the angle.
    if (angle == 0) {
        head->transform().SetLocalRotation(aim);
        return;
    }
    // The fraction of the remaining angle allowed this frame. At 100 degrees per second and 0.02 s
    // the head may turn 2 degrees, so 90 degrees left gives t = 0.022; with 1 degree left t is
    // capped at 1 and the head doesn't overshoot.
    const float t = std::min(1.0f, _turnSpeed * engine::Time::deltaTime() / angle);
    head->transform().SetLocalRotation(Quaternion::SlerpUnclamped(current, aim, t));
}

void Turret::Shoot() {
    auto* spawnPoint = _bulletSpawnPoint.get();
    const engine::Transform& from = spawnPoint ? spawnPoint->transform() : transform();
    if (auto* source = _shotSource.get()) {
        source->pitch = engine::Random::Range(0.7f, 1.3f);
        if (_shotSound)
            source->PlayOneShot(_shotSound);
    }
    // The whole effect object goes with its effect, so muzzle flashes do not pile up under the turret.
    if (auto* effect = engine::Instantiate(_shotEffect, from.position(), from.rotation(), &transform()))
        engine::Destroy(effect->gameObject(), kShotEffectLifetime);
    auto* bullet = engine::Instantiate(_bulletTemplate, from.position(),
                                       Quaternion::LookRotation(from.forward(), Vector3::up()));
    if (!bullet)
        return;
    bullet->finalPoint = Vector3::zero();
    bullet->finalPointNormal = Vector3::zero();
    bullet->owner = &gameObject();
    engine::Destroy(bullet->gameObject(), kBulletLifetime);
}

} // namespace Items::SpawnObjects
