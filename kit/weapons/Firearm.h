#pragma once
// A shooting weapon. A press fires once (held, an automatic keeps firing at fireRate); each shot casts
// `pellets` rays from the holder's camera (or the muzzle) within `spread` degrees, damages the Health it
// hits and, with a bullet template, sends a tracer bullet from the muzzle to the hit point. An empty
// magazine reloads from `ammo`, during which the holder is in the reloading state.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "kit/items/HoldableItem.h"

namespace engine {
class GameObject;
class Template;
} // namespace engine

namespace kit {

enum class WeaponKind { Pistol = 0, Rifle = 1, Shotgun = 2, Throwable = 3, Melee = 4 };

class Firearm : public HoldableItem {
public:
    WeaponKind kind = WeaponKind::Pistol;
    float fireRate = 4.0f; // shots per second
    bool automatic = false;
    int magazineSize = 12;
    int ammoInMagazine = 12;
    bool infiniteAmmo = false; // reloads never use up `ammo`
    float reloadTime = 1.2f;   // seconds
    float damage = 20.0f;      // per pellet
    float range = 100.0f;      // metres
    int pellets = 1;
    float spread = 0.0f; // degrees off the aim, at most
    int layerMask = ~0;
    bool aiming = false; // the holder aims down the sights (narrower spread)

    const engine::Template* bulletTemplate = nullptr;
    engine::Ref<engine::GameObject> muzzle; // this object when none

    engine::Event<> onShot; // after the shot's pellets
    // Each pellet: where its ray ended (what it hit, else the end of its range), the surface normal there
    // and the object it hit (none when it hit nothing).
    engine::Event<engine::Vector3, engine::Vector3, engine::GameObject*> onTrace;
    engine::Event<> onReload;

    bool reloading() const { return _reloading; }
    // Rounds in the magazine or left to reload with.
    bool hasAmmo() const;
    engine::Vector3 muzzlePosition() const;
    // The character firing it (the holder, or the character above it), else this object. Its own
    // colliders are never hit and it is the sender of the damage.
    engine::GameObject& shooter() const;

    // One shot now if the weapon is ready; false when cooling down, reloading or empty (which reloads).
    bool Fire();
    // The same, from the muzzle straight at a world point (how an AI aims).
    bool FireAt(engine::Vector3 point);
    bool Reload();

    void Update() override;
    void OnDestroy() override;

protected:
    void OnUseBegin() override;
    void OnPutAway() override;

private:
    bool FireAlong(engine::Vector3 origin, engine::Quaternion aim);
    void Shoot(engine::Vector3 origin, engine::Vector3 direction);
    void FinishReload();
    void SetHolderReloading(bool reloading);
    float _nextShot = 0.0f;
    bool _reloading = false;
};

} // namespace kit
