/*
 * Lists the catalogue's weapons once in Start and answers ItemMenu's hooks from that list: the
 * tiles of a category, the id in hand and the effect of a pick. A weapon's id is its index in the
 * catalogue's records, and the weapon handler is given ids of the same kind.
 */
#include "game/ui/WeaponMenu.h"

#include "game/hub/GameHub.h"
#include "game/sandbox/CharacterWeaponHandler.h"
#include "kit/character/CharacterController.h"
#include "kit/weapons/Firearm.h"
#include "kit/weapons/Grenade.h"
#include "kit/weapons/MeleeWeapon.h"

namespace UI {

namespace {
// Categories 0 to 2 come directly from a firearm's kind, so these two values must stay outside
// that enum's range.
constexpr int kThrowable = 3;
constexpr int kMelee = 4;
} // namespace

void WeaponMenu::Start() {
    if (const auto* catalogue = GameHub::itemHandler()) {
        const auto& records = catalogue->GetItems();
        for (size_t id = 0; id < records.size(); ++id) {
            if (records[id].type != Items::ItemType::Weapon)
                continue;
            const engine::Component* object = records[id].objectItem;
            const int uniqueId = static_cast<int>(id);
            // The object's class decides the category. A weapon record whose object is missing or
            // is none of the three classes is left out of the menu.
            if (const auto* gun = dynamic_cast<const kit::Firearm*>(object))
                _items.push_back({uniqueId, gun, static_cast<int>(gun->kind)});
            else if (const auto* grenade = dynamic_cast<const kit::Grenade*>(object))
                _items.push_back({uniqueId, grenade, kThrowable});
            else if (const auto* melee = dynamic_cast<const kit::MeleeWeapon*>(object))
                _items.push_back({uniqueId, melee, kMelee});
        }
    }
    if (auto* player = GameHub::playerInstance.get())
        _weaponHandler = player->GetComponent<Character::CharacterWeaponHandler>();
}

void WeaponMenu::Show() {
    // Tested before TakeScreen, so a refused opening changes nothing and raises no event.
    if (IsMenuLocked())
        return;
    TakeScreen();
    onOpen.Raise();
    ShowCategorie(0);
}

std::vector<ItemMenu::TileItem> WeaponMenu::CategorieItems(int categorieId) const {
    // Tiles keep catalogue order, so ids rise within a category; a category without weapons gives
    // an empty list.
    std::vector<TileItem> tiles;
    for (const auto& item : _items)
        if (item.weaponType == categorieId)
            tiles.push_back({item.uniqueId, item.objectItem->displayName, item.objectItem->icon});
    return tiles;
}

int WeaponMenu::SelectedId() const {
    // -1 is no catalogue index, so without a handler no tile matches the weapon in hand.
    return _weaponHandler ? _weaponHandler->weaponInHandsId() : -1;
}

void WeaponMenu::RaisePick(int) {
    onPickWeapon.Raise();
}

void WeaponMenu::ApplyPick(int uniqueId) {
    if (auto* handler = _weaponHandler.get())
        handler->SetNewWeapon(uniqueId);
}

} // namespace UI
