/*
 * Defines the weapon models and registers a template for each. A shape function draws a model out
 * of parts, and Holdable runs it on the root, adds the item component and uses the same function
 * for the icon. The registered builder then sets what is particular to its kind of weapon.
 * WeaponPrototype later gives other code the item to copy, so registration has to come first.
 */
#include "content/templates/Weapons.h"

#include "content/Layers.h"

#include "content/templates/DisplayName.h"
#include "content/templates/Icons.h"
#include "content/templates/Parts.h"
#include "engine/core/Template.h"
#include "game/sandbox/KatanaCut.h"
#include "kit/weapons/Firearm.h"
#include "kit/weapons/Grenade.h"
#include "kit/weapons/MeleeDamager.h"
#include "kit/weapons/MeleeWeapon.h"
#include "kit/weapons/ShotEffects.h"
#include "kit/weapons/SwingTrail.h"

#include <functional>

namespace content {

namespace {
using engine::Color;
using Shape = std::function<void(Parts&)>;
const Color gunMetal{0.2f, 0.2f, 0.23f, 1};
const Color wood{0.45f, 0.28f, 0.14f, 1};

// Models point along +z from the grip at the origin.
void PistolShape(Parts& p) {
    // The front face lies at 0.1 + 0.25 / 2 = 0.225, just behind the pistol's barrelEnd of 0.23.
    // Moving or lengthening a barrel means changing barrelEnd in its RegisterGun call too.
    p.Box(gunMetal, {0, 0.03f, 0.1f}, {0.06f, 0.08f, 0.25f});
    p.Box({0.1f, 0.1f, 0.1f, 1}, {0, -0.06f, 0.02f}, {0.05f, 0.14f, 0.07f}, {-15, 0, 0});
}
void RevolverShape(Parts& p) {
    // Cylinders stand along y, so 90 degrees about x lays this one along the barrel's z.
    p.Cylinder({0.6f, 0.6f, 0.65f, 1}, {0, 0.03f, 0.17f}, 0.04f, 0.26f, {90, 0, 0});
    p.Cylinder({0.5f, 0.5f, 0.55f, 1}, {0, 0.03f, 0.04f}, 0.09f, 0.07f, {90, 0, 0});
    p.Box(wood, {0, -0.06f, 0}, {0.05f, 0.14f, 0.07f}, {-15, 0, 0});
}
void RifleShape(Parts& p) {
    p.Box(gunMetal, {0, 0.02f, 0.3f}, {0.07f, 0.14f, 0.8f});
    p.Box(gunMetal, {0, -0.1f, 0.35f}, {0.05f, 0.18f, 0.08f}, {10, 0, 0});
    p.Box({0.15f, 0.15f, 0.15f, 1}, {0, -0.02f, -0.15f}, {0.06f, 0.14f, 0.3f});
}
void SniperShape(Parts& p) {
    p.Box({0.25f, 0.3f, 0.2f, 1}, {0, 0, 0.3f}, {0.07f, 0.12f, 1.0f});
    p.Cylinder(gunMetal, {0, 0.02f, 0.95f}, 0.03f, 0.5f, {90, 0, 0});
    p.Cylinder({0.1f, 0.1f, 0.1f, 1}, {0, 0.12f, 0.35f}, 0.06f, 0.3f, {90, 0, 0});
}
void ShotgunShape(Parts& p) {
    p.Box(wood, {0, -0.02f, 0.05f}, {0.08f, 0.12f, 0.4f});
    p.Cylinder(gunMetal, {0, 0.03f, 0.5f}, 0.05f, 0.6f, {90, 0, 0});
}
void DoubleBarrelShape(Parts& p) {
    p.Box(wood, {0, -0.02f, 0.05f}, {0.09f, 0.12f, 0.4f});
    // Barrels 0.045 thick at 0.025 either side of the middle leave a gap of 5 mm between them.
    for (float x : {-0.025f, 0.025f})
        p.Cylinder(gunMetal, {x, 0.04f, 0.5f}, 0.045f, 0.6f, {90, 0, 0});
}
void GrenadeShape(Parts& p) {
    p.Ball({0.25f, 0.4f, 0.2f, 1}, {}, 0.12f);
    // Spans y from 0.05 to 0.09, so it sinks 1 cm into the ball of radius 0.06 and leaves no gap.
    p.Box({0.6f, 0.6f, 0.2f, 1}, {0, 0.07f, 0}, {0.03f, 0.04f, 0.05f});
}
// The blade runs ahead along its local -x; its flat, and so the katana's cut, is a slanted plane through
// the blade: its forward axis (the cut's normal) points right and 45 degrees down, so what a cut takes off
// a crate slides away.
void KatanaShape(Parts& p) {
    // Has to remain the first part added: the Katana template takes child 0 as the blade. It
    // reaches from z = 0.05, at the guard, to 1.05.
    p.Box({0.85f, 0.88f, 0.92f, 1}, {0, 0, 0.55f}, {1.0f, 0.08f, 0.03f}, {45, 90, 0});
    p.Box({0.15f, 0.1f, 0.1f, 1}, {0, 0, -0.07f}, {0.04f, 0.05f, 0.25f});
    p.Box({0.7f, 0.6f, 0.2f, 1}, {0, 0, 0.05f}, {0.12f, 0.12f, 0.02f});
}

// T is the item component to add, and the returned reference lets the caller set that type's own
// fields. The shape runs first, so its parts come before any child the caller adds.
template <class T> T& Holdable(engine::GameObject& root, const std::string& name, const Shape& shape) {
    Parts parts(root, PartMode::Visual);
    shape(parts);
    auto& item = root.AddComponent<T>();
    item.itemName = name;
    item.displayName = DisplayName(name);
    item.icon = IconFor(name, shape);
    return item;
}

// RegisterWeaponTemplates fills this by position, so a field inserted or reordered here shifts the
// values of every gun there; new ones belong at the end, with a default.
struct GunStats {
    kit::WeaponKind kind;
    float fireRate;
    int magazine;
    float damage;
    bool automatic = false;
    int pellets = 1;
    float spread = 0;
    float range = 100;
    float barrelEnd = 0.25f; // metres ahead of the grip: where the muzzle flash shows
    float pitch = 1;         // of the shot sound
};

void RegisterGun(const std::string& name, Shape shape, GunStats s) {
    // Captures by value, because the builder is kept and run after this call's arguments are gone.
    engine::Template::Register(name, [=](engine::GameObject& root) {
        auto& gun = Holdable<kit::Firearm>(root, name, shape);
        gun.kind = s.kind;
        gun.fireRate = s.fireRate;
        // A new gun starts with a full magazine.
        gun.magazineSize = gun.ammoInMagazine = s.magazine;
        gun.damage = s.damage;
        gun.automatic = s.automatic;
        gun.pellets = s.pellets;
        gun.spread = s.spread;
        gun.range = s.range;
        gun.infiniteAmmo = true;
        // A child of the root, so the muzzle point moves and turns with the gun.
        auto& muzzle = engine::GameObject::Create("Muzzle", &root.transform());
        muzzle.transform().SetLocalPosition({0, 0.03f, s.barrelEnd});
        gun.muzzle = &muzzle;
        root.AddComponent<kit::ShotEffects>().pitch = s.pitch;
    });
}
} // namespace

void RegisterWeaponTemplates() {
    using kit::WeaponKind;
    // Stats, then the barrel's end and the pitch of the bang: small guns crack, big ones boom.
    RegisterGun("Pistol", PistolShape, {WeaponKind::Pistol, 4, 12, 20, false, 1, 0, 100, 0.23f, 1.25f});
    RegisterGun("Revolver", RevolverShape, {WeaponKind::Pistol, 1.5f, 6, 45, false, 1, 0, 100, 0.3f, 0.95f});
    RegisterGun("Rifle", RifleShape, {WeaponKind::Rifle, 10, 30, 15, true, 1, 0, 100, 0.7f, 1.1f});
    RegisterGun("SniperRifle", SniperShape, {WeaponKind::Rifle, 0.8f, 5, 90, false, 1, 0, 300, 1.2f, 0.8f});
    // Eight pellets with a spread of 6 and a range of 40. The single-shot guns spell out 1 and 0
    // in these places only to reach the later fields.
    RegisterGun("Shotgun", ShotgunShape, {WeaponKind::Shotgun, 1.2f, 6, 12, false, 8, 6, 40, 0.8f, 0.7f});
    RegisterGun("DoubleBarrel", DoubleBarrelShape,
                {WeaponKind::Shotgun, 2.5f, 2, 14, false, 10, 8, 30, 0.8f, 0.65f});
    engine::Template::Register("Grenade", [](engine::GameObject& root) {
        auto& grenade = Holdable<kit::Grenade>(root, "Grenade", GrenadeShape);
        // Starts with the full stock of three.
        grenade.quantity = grenade.maxQuantity = 3;
    });
    engine::Template::Register("Katana", [](engine::GameObject& root) {
        auto& katana = Holdable<kit::MeleeWeapon>(root, "Katana", KatanaShape);
        auto& blade = root.transform().GetChild(0)->gameObject();
        // The sweep turns about the blade's flat's normal, so the cut's plane stays where it is.
        katana.swingArc = 100;
        katana.swingSound = engine::AudioClip::Swish();
        // The blade's forward axis expressed in the root's space, about (0.71, -0.71, 0). Taking
        // it from the blade's rotation keeps swing and cut in step if the model is turned.
        katana.swingAxis = blade.transform().localRotation() * engine::Vector3::forward();
        // Just short of the blade's end at 1.05.
        root.AddComponent<kit::SwingTrail>().tip = {0, 0, 1.0f};
        auto& damager = blade.AddComponent<kit::MeleeDamager>();
        auto& cut = blade.AddComponent<KatanaCut>();
        // The cut works with the damager on the same blade object, so the damager is added first.
        cut._damager = &damager;
        cut._characterLayer = Layers::Mask(Layers::Character);
    });
}

// Returns the template's own item, not a copy, for the caller to instantiate; null when no
// template has that name.
kit::HoldableItem* WeaponPrototype(const std::string& templateName) {
    auto* tmpl = engine::Template::Get(templateName);
    return tmpl ? tmpl->Prototype<kit::HoldableItem>() : nullptr;
}

} // namespace content
