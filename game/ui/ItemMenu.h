#pragma once
// The design the blocks menu and the weapon menu share: a full-screen panel in place of the on-screen
// controls, holding the kit player's in-menu flag as the one-menu lock; one tab per kind; the open tab's
// tiles built one per `_itemSpawnRate` seconds of game time from the catalogue and the unlock storage;
// locked tiles shown with their lock and without a pick action; the menu stays open after a pick until its
// exit closes it. The two menus give what differs: the items of a tab, the selected id, the pick.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace UI {

class CategorieButton;
class ItemButton;

class ItemMenu : public engine::Behaviour {
public:
    // Scene data.
    const ItemButton* _itemTemplate = nullptr; // a template prototype's tile
    float _itemSpawnRate = 0.15f;              // seconds between two tiles of a tab
    engine::Ref<engine::GameObject> _mobileScreen;
    engine::Ref<engine::GameObject> _categorieMenu; // the grid the tiles go under
    std::vector<engine::Ref<CategorieButton>> _categorieButtons;

    // The open tab, -1 when closed; the tiles of the open tab in build order.
    int currentOpenedCategorie() const { return _currentOpenedCategorie; }
    const std::vector<engine::Ref<ItemButton>>& buttons() const { return _buttons; }
    bool isBuilding() const { return _building; }
    // The panel is shown.
    bool isOpen() const;

    void Hide();
    void ShowCategorie(int categorieId);

    void Awake() override;
    void OnDestroy() override;

protected:
    struct TileItem {
        int uniqueId = -1;
        std::string name;
        engine::SpritePtr icon;
    };

    virtual engine::GameObject* Panel() const = 0;
    // The items of tab k, in catalogue order.
    virtual std::vector<TileItem> CategorieItems(int categorieId) const = 0;
    // The id to show as selected when a tab is built; -1 for none.
    virtual int SelectedId() const = 0;
    virtual void RaisePick(int uniqueId) = 0;
    virtual void ApplyPick(int uniqueId) = 0;

    // Nothing may open while another menu holds the in-menu flag.
    static bool IsMenuLocked();
    // Takes the flag, swaps the controls for the panel.
    void TakeScreen();

private:
    struct Tile {
        int uniqueId = -1;
        bool pickable = false;
    };

    engine::Routine ShowCategorieProcess(int categorieId);
    void AddTile(const TileItem& item, int position);
    void AttachPick(ItemButton& tile, int position);
    void Pick(int position);
    void ClearButtons();
    // Every item was opened for the scene: locked tiles of the open tab open at once.
    void OpenLockedTiles();

    std::vector<engine::Ref<ItemButton>> _buttons;
    std::vector<Tile> _tiles; // beside _buttons, same index
    bool _haveSelectedInCategorie = false;
    int _currentOpenedCategorie = -1;
    int _lastSelectedButtonIndex = -1;
    engine::RoutineHandle _showCategorieRoutine;
    bool _building = false;
};

} // namespace UI
