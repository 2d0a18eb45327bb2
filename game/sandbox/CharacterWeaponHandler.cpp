/*
 * Turns a catalogue id into a weapon in the character's hand. SetNewWeapon looks the id up and
 * checks the item's kind, SetNewItem swaps a copy of it into the inventory, and
 * TakeInHandsLastWeapon switches the hand after a short delay, or whenever the weapon menu opens.
 * Two sorts of id are kept apart: the catalogue id goes to the preferences, while the inventory's
 * own ids serve to delete the old weapon and to switch the hand.
 */
#include "game/sandbox/CharacterWeaponHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "game/hub/GameHub.h"
#include "game/ui/WeaponMenu.h"
#include "kit/character/CharacterController.h"
#include "kit/items/Inventory.h"
#include "kit/weapons/Firearm.h"
#include "kit/weapons/Grenade.h"
#include "kit/weapons/MeleeWeapon.h"

namespace Character {

namespace {
constexpr const char* kTakeInHands = "TakeInHandsLastWeapon";
constexpr float kTakeInHandsDelay = 0.2f;

// Lets firearms, melee weapons and grenades through and gives null for anything else, null
// included. The static_cast relies on all three kinds deriving from HoldableItem.
const kit::HoldableItem* AsWeapon(const engine::Component* objectItem) {
    if (dynamic_cast<const kit::Firearm*>(objectItem) || dynamic_cast<const kit::MeleeWeapon*>(objectItem) ||
        dynamic_cast<const kit::Grenade*>(objectItem))
        return static_cast<const kit::HoldableItem*>(objectItem);
    return nullptr;
}
} // namespace

void CharacterWeaponHandler::Awake() {
    _inventory = GetComponent<kit::Inventory>();
    UI::WeaponMenu::onOpen.Add(this, &CharacterWeaponHandler::TakeInHandsLastWeapon);
}

void CharacterWeaponHandler::OnDestroy() {
    UI::WeaponMenu::onOpen.Remove(this, &CharacterWeaponHandler::TakeInHandsLastWeapon);
}

void CharacterWeaponHandler::SetNewWeapon(int weaponId) {
    const auto* catalogue = GameHub::itemHandler();
    Items::HandlerItem item;
    if (!catalogue || !catalogue->TryGetObjectItem(weaponId, item))
        return;
    const kit::HoldableItem* weapon = AsWeapon(item.objectItem);
    if (!weapon) {
        engine::Log::Info("Incorrect id. Item is not weapon");
        return;
    }
    // The id is remembered only once the weapon really is in the inventory (see SetNewItem).
    if (!SetNewItem(*weapon))
        return;
    engine::Prefs::SetInt(kLastWeaponKey, weaponId);
    _weaponInHandsId = weaponId;
}

void CharacterWeaponHandler::SetLastChoicedWeapon() {
    SetNewWeapon(engine::Prefs::GetInt(kLastWeaponKey, kDefaultWeaponId));
}

bool CharacterWeaponHandler::SetNewItem(const kit::HoldableItem& weaponTemplate) {
    auto* inventory = _inventory.get();
    if (!inventory)
        return false;
    auto* copy = engine::Instantiate(&weaponTemplate);
    if (!copy)
        return false;
    // A weapon the inventory has no entry for would not merge: keep the previous weapon, drop the copy.
    if (inventory->GetGlobalId(copy) == kit::Inventory::kNone) {
        engine::Log::Warning("The player's inventory carries no {0}; the weapon stays as it was",
                             weaponTemplate.itemName);
        engine::Destroy(copy->gameObject());
        return false;
    }
    // The previous menu weapon leaves before the new one enters, which keeps it to one at a time;
    // picking the same weapon again also goes through delete and add. On the first pick the id is
    // -1 and nothing is deleted.
    if (_lastWeaponId != -1)
        inventory->DeleteByGlobalId(_lastWeaponId);
    if (!inventory->AddInstance(copy)) {
        engine::Destroy(copy->gameObject());
        return false;
    }
    // Both ids are asked for by the template, so they do not depend on what AddInstance did with
    // the copy.
    _lastWeaponId = inventory->GetGlobalId(&weaponTemplate);
    _lastLocalWeaponId = inventory->GetSwitchId(&weaponTemplate);
    // A second pick within 0.2 s replaces the pending switch and restarts the wait, so the hand
    // changes once, to the latest weapon.
    if (IsInvoking(kTakeInHands))
        CancelInvoke(kTakeInHands);
    Invoke(kTakeInHands, kTakeInHandsDelay, [this] { TakeInHandsLastWeapon(); });
    return true;
}

void CharacterWeaponHandler::TakeInHandsLastWeapon() {
    // The switch id is still -1 if the menu opens before any weapon was equipped; the hand is then
    // left alone.
    if (_lastLocalWeaponId == -1 || !_inventory || !_inventory->character)
        return;
    _inventory->character->SwitchRightHand(_lastLocalWeaponId);
}

} // namespace Character
