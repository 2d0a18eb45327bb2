/*
 * Turns a press, a held trigger or a call to FireAt into rays that deal their damage at once. Fire
 * and FireAt choose an origin and an aim, FireAlong checks reload, cooldown and magazine, and
 * Shoot resolves one pellet and spawns its tracer. Reload and FinishReload bring rounds from ammo
 * into the magazine over time. _reloading is mirrored onto the holder, so whatever ends a reload
 * has to clear both.
 */
#include "kit/weapons/Firearm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/weapons/Bullet.h"

#include <algorithm>

namespace kit {

using engine::Quaternion;
using engine::Vector3;

void Firearm::OnUseBegin() {
    Fire();
}

void Firearm::Update() {
    // Tried every frame while held; the cooldown in FireAlong turns away the calls that come too
    // early.
    if (inUse() && automatic)
        Fire();
}

bool Firearm::Fire() {
    // Along the camera's centre ray when the holder has one, so shots strike what the crosshair shows.
    if (auto* character = holder(); character && character->cameraController()) {
        const CameraController& camera = *character->cameraController();
        return FireAlong(camera.aimOrigin(), camera.cameraTransform().rotation());
    }
    const engine::Transform& aim = muzzle ? muzzle->transform() : transform();
    return FireAlong(aim.position(), aim.rotation());
}

bool Firearm::FireAt(Vector3 point) {
    const Vector3 from = muzzlePosition();
    // A point on the muzzle gives no direction to look along. The limit is on the squared length,
    // so it stands for 1 mm.
    if ((point - from).sqrMagnitude() < 1e-6f)
        return false;
    return FireAlong(from, Quaternion::LookRotation(point - from));
}

bool Firearm::hasAmmo() const {
    return ammoInMagazine > 0 || infiniteAmmo || ammo > 0;
}

Vector3 Firearm::muzzlePosition() const {
    return muzzle ? muzzle->transform().position() : transform().position();
}

bool Firearm::FireAlong(Vector3 origin, Quaternion aim) {
    const float now = static_cast<float>(engine::Time::time());
    // Tested before the magazine, so a call during the cooldown cannot start a reload.
    if (_reloading || now < _nextShot)
        return false;
    if (ammoInMagazine <= 0) {
        // The call that finds the magazine empty is used up by starting the reload; no shot is
        // queued for when it finishes.
        Reload();
        return false;
    }
    // One round pays for the whole shot, however many pellets it has.
    --ammoInMagazine;
    // At 4 shots per second the next one waits 0.25 s. A rate of zero or less means no wait, and
    // is never divided by.
    _nextShot = now + (fireRate > 0.0f ? 1.0f / fireRate : 0.0f);
    const float cone = aiming ? spread * 0.5f : spread;
    for (int i = 0; i < std::max(1, pellets); ++i) {
        Quaternion off =
            Quaternion::Euler(engine::Random::Range(-cone, cone), engine::Random::Range(-cone, cone), 0);
        // The random turn acts on the forward first and the aim turns the result, so the scatter
        // lies around the aim and not around the world's axes.
        Shoot(origin, aim * (off * Vector3::forward()));
    }
    onShot.Raise();
    return true;
}

engine::GameObject& Firearm::shooter() const {
    if (auto* character = holder())
        return character->gameObject();
    // Carried without an inventory (an AI's gun): the character above it still counts as the shooter.
    if (auto* character = GetComponentInParent<CharacterController>())
        return character->gameObject();
    return gameObject();
}

void Firearm::Shoot(Vector3 origin, Vector3 direction) {
    engine::GameObject* shooter = &this->shooter();
    Vector3 end = origin + direction * range;
    Vector3 normal;
    engine::GameObject* struck = nullptr;
    // All hits along the ray are needed because the shooter's own colliders may lie on it, for
    // instance with a camera behind the holder. The first hit that is not the shooter's stops the
    // pellet, with or without a Health.
    for (auto& hit : engine::Physics::RaycastAll(origin, direction, range, layerMask)) {
        auto* object = hit.transform ? &hit.transform->gameObject() : nullptr;
        if (!object || object->transform().IsChildOf(shooter->transform()))
            continue;
        end = hit.point;
        normal = hit.normal;
        struck = object;
        if (auto* health = object->GetComponentInParent<Health>())
            health->DoDamage(damage, hit.point, shooter);
        break;
    }
    onTrace.Raise(end, normal, struck);
    if (!bulletTemplate)
        return;
    // The ray may have started at the camera, so the tracer gets its own line from the muzzle to
    // the same end point.
    const Vector3 from = muzzlePosition();
    auto* tracer = engine::Instantiate(*bulletTemplate, from, Quaternion::LookRotation(end - from));
    if (auto* bullet = tracer ? tracer->GetComponent<Bullet>() : nullptr) {
        bullet->finalPoint = end;
        bullet->finalPointNormal = normal;
        bullet->owner = shooter;
    }
}

bool Firearm::Reload() {
    if (_reloading || ammoInMagazine >= magazineSize || (!infiniteAmmo && ammo <= 0))
        return false;
    _reloading = true;
    SetHolderReloading(true);
    onReload.Raise();
    Invoke("FinishReload", reloadTime, [this] { FinishReload(); });
    return true;
}

// The rounds are counted here and not when the reload starts, so ammo gained or lost meanwhile is
// respected. With 3 of 12 in the magazine and 5 in ammo, wanted is 9 and taken is 5, leaving 8 and
// 0.
void Firearm::FinishReload() {
    const int wanted = magazineSize - ammoInMagazine;
    const int taken = infiniteAmmo ? wanted : std::min(wanted, ammo);
    if (!infiniteAmmo)
        ammo -= taken;
    ammoInMagazine += taken;
    _reloading = false;
    SetHolderReloading(false);
}

void Firearm::OnPutAway() {
    if (!_reloading)
        return;
    // Without this the pending call would still fill the magazine after the weapon is put away. No
    // rounds have moved yet, so there is nothing to give back.
    CancelInvoke("FinishReload");
    _reloading = false;
    SetHolderReloading(false);
}

void Firearm::OnDestroy() {
    // The reload dies with this component; its holder must not stay in the reloading state for good.
    if (_reloading)
        SetHolderReloading(false);
}

void Firearm::SetHolderReloading(bool reloading) {
    if (auto* character = holder())
        character->isReloading = reloading;
}

} // namespace kit
