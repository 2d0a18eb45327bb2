#include "content/templates/Weapons.h"

#include "content/templates/Shapes.h"
#include "engine/core/Template.h"
#include "kit/weapons/Firearm.h"
#include "kit/weapons/Grenade.h"
#include "kit/weapons/MeleeDamager.h"
#include "kit/weapons/MeleeWeapon.h"

namespace content {

namespace {
using engine::Color;
using engine::PrimitiveType;
const Color gunMetal{0.2f, 0.2f, 0.23f, 1};

template <class T>
T& Holdable(engine::GameObject& root, const std::string& name, const std::string& display) {
    auto& item = root.AddComponent<T>();
    item.itemName = name;
    item.displayName = display;
    item.icon = name;
    return item;
}

void Pistol(engine::GameObject& root) {
    auto& gun = Holdable<kit::Firearm>(root, "Pistol", "Pistol");
    gun.kind = kit::WeaponKind::Pistol;
    gun.fireRate = 4;
    gun.magazineSize = gun.ammoInMagazine = 12;
    gun.infiniteAmmo = true;
    AddShape(root, "Body", PrimitiveType::Box, gunMetal, {0, 0, 0.1f}, {0.06f, 0.12f, 0.25f});
}

void Rifle(engine::GameObject& root) {
    auto& gun = Holdable<kit::Firearm>(root, "Rifle", "Rifle");
    gun.kind = kit::WeaponKind::Rifle;
    gun.fireRate = 10;
    gun.automatic = true;
    gun.magazineSize = gun.ammoInMagazine = 30;
    gun.damage = 15;
    gun.infiniteAmmo = true;
    AddShape(root, "Body", PrimitiveType::Box, gunMetal, {0, 0, 0.3f}, {0.07f, 0.14f, 0.8f});
}

void Shotgun(engine::GameObject& root) {
    auto& gun = Holdable<kit::Firearm>(root, "Shotgun", "Shotgun");
    gun.kind = kit::WeaponKind::Shotgun;
    gun.fireRate = 1.2f;
    gun.magazineSize = gun.ammoInMagazine = 6;
    gun.pellets = 8;
    gun.spread = 6;
    gun.damage = 12;
    gun.infiniteAmmo = true;
    AddShape(root, "Body", PrimitiveType::Box, {0.35f, 0.22f, 0.12f, 1}, {0, 0, 0.35f}, {0.08f, 0.12f, 0.9f});
}

void Grenade(engine::GameObject& root) {
    auto& grenade = Holdable<kit::Grenade>(root, "Grenade", "Grenade");
    grenade.quantity = grenade.maxQuantity = 3;
    AddShape(root, "Body", PrimitiveType::Sphere, {0.25f, 0.4f, 0.2f, 1}, {}, {0.12f, 0.12f, 0.12f});
}

void Katana(engine::GameObject& root) {
    Holdable<kit::MeleeWeapon>(root, "Katana", "Katana");
    auto& blade = AddShape(root, "Blade", PrimitiveType::Box, {0.85f, 0.88f, 0.92f, 1}, {0, 0, 0.55f},
                           {0.03f, 0.08f, 1.0f});
    blade.AddComponent<kit::MeleeDamager>();
}
} // namespace

const std::vector<WeaponEntry>& WeaponCatalogue() {
    static const std::vector<WeaponEntry> entries{
        {"Pistol", true}, {"Rifle", false}, {"Shotgun", false}, {"Grenade", false}, {"Katana", true},
    };
    return entries;
}

void RegisterWeaponTemplates() {
    engine::Template::Register("Pistol", Pistol);
    engine::Template::Register("Rifle", Rifle);
    engine::Template::Register("Shotgun", Shotgun);
    engine::Template::Register("Grenade", Grenade);
    engine::Template::Register("Katana", Katana);
}

kit::HoldableItem* WeaponPrototype(const std::string& templateName) {
    auto* tmpl = engine::Template::Get(templateName);
    return tmpl ? tmpl->Prototype<kit::HoldableItem>() : nullptr;
}

} // namespace content
