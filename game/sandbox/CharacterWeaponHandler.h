#pragma once
// Puts the weapon the player picks in the weapon menu (a catalogue id) into the character's right hand.
// One menu weapon lives in the kit inventory at a time; the last pick is remembered under
// "lastChoicedWeaponId" (4 when nothing was picked yet).
#include "engine/core/Behaviour.h"

namespace kit {
class HoldableItem;
class Inventory;
} // namespace kit

namespace Character {

class CharacterWeaponHandler : public engine::Behaviour {
public:
    static constexpr const char* kLastWeaponKey = "lastChoicedWeaponId";
    static constexpr int kDefaultWeaponId = 4;

    // Catalogue id of the weapon last equipped through SetNewWeapon; -1 until then.
    int weaponInHandsId() const { return _weaponInHandsId; }

    // Equips the catalogue weapon with this id; ids outside the catalogue or of other items change nothing.
    void SetNewWeapon(int weaponId);
    // Equips the remembered weapon.
    void SetLastChoicedWeapon();

    void Awake() override;
    void OnDestroy() override;

private:
    bool SetNewItem(const kit::HoldableItem& weaponTemplate);
    void TakeInHandsLastWeapon();

    int _weaponInHandsId = -1;
    int _lastWeaponId = -1;      // the inventory's global id (index) of the current menu weapon
    int _lastLocalWeaponId = -1; // its switch id
    engine::Ref<kit::Inventory> _inventory;
};

} // namespace Character
