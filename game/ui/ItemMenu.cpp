/*
 * Builds and runs the tile grid of an item menu. ShowCategorie marks the tab and starts a routine
 * that clears the old tiles and adds the new ones through AddTile. Tiles of opened items get a
 * click handler leading to Pick, which moves the selection and hands the id to the subclass
 * through RaisePick and ApplyPick. A tile's position is its index in both _buttons and _tiles, so
 * the two must grow and be cleared together.
 */
#include "game/ui/ItemMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/hub/GameHub.h"
#include "game/ui/CategorieButton.h"
#include "game/ui/ItemButton.h"
#include "kit/character/CharacterController.h"

namespace UI {

void ItemMenu::Awake() {
    if (auto* panel = Panel())
        panel->SetActive(false);
    // The event is a static of GameHub, not tied to this menu's lifetime, so OnDestroy has to take
    // the handler off again.
    GameHub::onOpenAllItems.Add(this, &ItemMenu::OpenLockedTiles);
}

void ItemMenu::OnDestroy() {
    GameHub::onOpenAllItems.Remove(this, &ItemMenu::OpenLockedTiles);
}

bool ItemMenu::isOpen() const {
    auto* panel = Panel();
    return panel && panel->activeSelf();
}

bool ItemMenu::IsMenuLocked() {
    auto* player = GameHub::playerInstance.get();
    // Without a player there is no flag to take, so a missing player counts as locked.
    return !player || player->inMenu;
}

void ItemMenu::TakeScreen() {
    if (auto* player = GameHub::playerInstance.get())
        player->inMenu = true;
    if (auto* screen = _mobileScreen.get())
        screen->SetActive(false);
    if (auto* panel = Panel())
        panel->SetActive(true);
}

void ItemMenu::Hide() {
    auto* player = GameHub::playerInstance.get();
    // When no menu holds the flag there is nothing to close, so a repeated Hide leaves the
    // controls alone.
    if (!player || !player->inMenu)
        return;
    player->inMenu = false;
    if (auto* screen = _mobileScreen.get())
        screen->SetActive(true);
    if (auto* panel = Panel())
        panel->SetActive(false);
    // A build waiting between two tiles would otherwise resume and add tiles to the closed menu.
    if (_building) {
        StopRoutine(_showCategorieRoutine);
        _building = false;
    }
    _showCategorieRoutine = {};
    ClearButtons();
    if (_currentOpenedCategorie != -1)
        if (auto* tab = _categorieButtons[_currentOpenedCategorie].get())
            tab->SetSelected(false);
    // Left at the old tab, this would make the next ShowCategorie for that tab return as if it
    // were still open.
    _currentOpenedCategorie = -1;
}

void ItemMenu::ShowCategorie(int categorieId) {
    // A tap during a build or on the open tab is lost, not queued.
    if (_building || categorieId == _currentOpenedCategorie)
        return;
    if (categorieId < 0 || categorieId >= static_cast<int>(_categorieButtons.size())) {
        engine::Log::Warning("{0} has no tab {1}", name(), categorieId);
        return;
    }
    if (_currentOpenedCategorie != -1)
        if (auto* tab = _categorieButtons[_currentOpenedCategorie].get())
            tab->SetSelected(false);
    _currentOpenedCategorie = categorieId;
    if (auto* tab = _categorieButtons[categorieId].get())
        tab->SetSelected(true);
    // Must be set before StartRoutine: a build without waits finishes inside that call and clears
    // the flag, and setting it afterwards would block every later tab change.
    _building = true;
    auto handle = StartRoutine(ShowCategorieProcess(categorieId));
    // With no wait to make the whole build ran inside StartRoutine.
    if (_building)
        _showCategorieRoutine = handle;
}

engine::Routine ItemMenu::ShowCategorieProcess(int categorieId) {
    // _lastSelectedButtonIndex may still hold a position from the previous tab; Pick trusts it
    // only while this flag is true.
    _haveSelectedInCategorie = false;
    ClearButtons();
    const auto items = CategorieItems(categorieId);
    for (size_t position = 0; position < items.size(); ++position) {
        // The wait precedes the first tile too: at 0.15 s, ten tiles take about 1.5 s. A rate of 0
        // or less builds the whole tab without a pause.
        if (_itemSpawnRate > 0)
            co_await engine::WaitForSeconds{_itemSpawnRate};
        AddTile(items[position], static_cast<int>(position));
    }
    _building = false;
    _showCategorieRoutine = {};
}

void ItemMenu::AddTile(const TileItem& item, int position) {
    auto* storage = GameHub::itemStorage();
    Items::StorageItem* record = storage ? storage->GetItem(item.uniqueId) : nullptr;
    auto* tile = engine::Instantiate(_itemTemplate, _categorieMenu ? &_categorieMenu->transform() : nullptr);
    if (!tile)
        return;
    tile->gameObject().SetName("Item" + std::to_string(item.uniqueId));
    tile->SetVisual(item.name, item.icon, record && record->isOpened());
    if (item.uniqueId == SelectedId()) {
        _haveSelectedInCategorie = true;
        _lastSelectedButtonIndex = position;
        tile->SetSelected(true, false);
    }
    _buttons.emplace_back(tile);
    _tiles.push_back({item.uniqueId, false});
    // The state is read again: a temporary unlock may have run out in between.
    if (record && record->isOpened()) {
        AttachPick(*tile, position);
        if (record->isTemporaryOpened())
            tile->AddTemporaryTimer(static_cast<float>(record->GetOpenDuration()));
    }
}

void ItemMenu::AttachPick(ItemButton& tile, int position) {
    // Records that the handler is attached, so OpenLockedTiles does not attach a second one.
    _tiles[static_cast<size_t>(position)].pickable = true;
    if (auto* button = tile.button())
        button->onClick.Add(this, "pick", [this, position] { Pick(position); });
}

void ItemMenu::Pick(int position) {
    // The old tile is deselected before the new one is selected. Picking the same tile twice
    // therefore switches it off and on and replays its animation, where SetSelected(true) alone
    // would return early.
    if (_lastSelectedButtonIndex != -1 && _haveSelectedInCategorie &&
        _lastSelectedButtonIndex < static_cast<int>(_buttons.size()))
        if (auto* previous = _buttons[static_cast<size_t>(_lastSelectedButtonIndex)].get())
            previous->SetSelected(false, true);
    const int uniqueId = _tiles[static_cast<size_t>(position)].uniqueId;
    RaisePick(uniqueId);
    _haveSelectedInCategorie = true;
    _lastSelectedButtonIndex = position;
    if (auto* tile = _buttons[static_cast<size_t>(position)].get())
        tile->SetSelected(true, true);
    ApplyPick(uniqueId);
}

void ItemMenu::ClearButtons() {
    // Removed without the shrink, so old tiles do not linger among those of the next tab.
    for (auto& button : _buttons)
        if (auto* tile = button.get())
            tile->Destroy(false);
    _buttons.clear();
    _tiles.clear();
}

void ItemMenu::OpenLockedTiles() {
    auto* storage = GameHub::itemStorage();
    for (size_t i = 0; i < _buttons.size(); ++i) {
        auto* tile = _buttons[i].get();
        // Only locked tiles already built need work here; those the routine has yet to add read
        // the storage themselves in AddTile.
        if (!tile || _tiles[i].pickable || !storage)
            continue;
        Items::StorageItem* record = storage->GetItem(_tiles[i].uniqueId);
        if (!record || !record->isOpened())
            continue;
        if (auto* closed = tile->_closedImage.get())
            closed->SetActive(false);
        AttachPick(*tile, static_cast<int>(i));
    }
}

} // namespace UI
