#pragma once
// The weapon menu: the catalogue's weapons by kind (pistol, rifle, shotgun, throwable, melee), handed to
// the player's weapon handler on a pick. Opens only while no other menu holds the in-menu flag.
#include "engine/core/Event.h"
#include "game/ui/ItemMenu.h"

namespace Character {
class CharacterWeaponHandler;
}
namespace kit {
class HoldableItem;
}

namespace UI {

class WeaponMenu : public ItemMenu {
public:
    // Raised after the menu took the in-menu flag and its panel is shown.
    static inline engine::Event<> onOpen;
    // Raised on a tile pick, before the weapon changes.
    static inline engine::Event<> onPickWeapon;

    struct WeaponMenuItem {
        int uniqueId = -1;
        const kit::HoldableItem* objectItem = nullptr;
        int weaponType = 0; // pistol 0, rifle 1, shotgun 2, throwable 3, melee 4
    };

    // Scene data: the menu panel.
    engine::Ref<engine::GameObject> _weaponMenu;

    const std::vector<WeaponMenuItem>& items() const { return _items; }

    void Show();

    void Start() override;

protected:
    engine::GameObject* Panel() const override { return _weaponMenu.get(); }
    std::vector<TileItem> CategorieItems(int categorieId) const override;
    int SelectedId() const override;
    void RaisePick(int uniqueId) override;
    void ApplyPick(int uniqueId) override;

private:
    std::vector<WeaponMenuItem> _items;
    engine::Ref<Character::CharacterWeaponHandler> _weaponHandler;
};

} // namespace UI
