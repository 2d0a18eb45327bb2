/*
 * Sets up and tears down the static state of a play scene. The first hub to wake claims it,
 * publishing the catalogue and building the storage; its OnDestroy saves and drops them. The
 * navigation methods pass on to the level switch manager and do nothing without one.
 */
#include "game/hub/GameHub.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/items/StorageJsonDataManager.h"
#include "game/levels/LevelSwitchManager.h"

void GameHub::Awake() {
    // An existing storage means another hub is live. Returning here leaves _ownsStatics false,
    // which turns this copy's Update and OnDestroy into no-ops.
    if (_itemStorage) {
        engine::Log::Warning("A second game hub in the scene is ignored");
        return;
    }
    _ownsStatics = true;
    kit::SceneHub::Awake(); // the player and isMobile
    _currentItemHandler = _itemHandler;
    // Loads at once; a first run builds its list from the catalogue, hence the order.
    _itemStorage = std::make_unique<Items::ItemStorage>(
        std::make_unique<Items::DataManagement::StorageJsonDataManager>(_currentItemHandler),
        _currentItemHandler);
}

void GameHub::Update() {
    if (_ownsStatics && engine::Input::GetKeyDown(engine::KeyCode::T))
        OpenAllItems();
}

void GameHub::OnDestroy() {
    if (!_ownsStatics)
        return;
    kit::SceneHub::OnDestroy(); // playerInstance = none
    _currentItemHandler = nullptr;
    // Saving needs the storage alive; the reset after it lets the next scene's hub pass the check
    // in Awake.
    _itemStorage->Save();
    _itemStorage.reset();
}

void GameHub::OpenAllItems() {
    if (!_itemStorage)
        return;
    _itemStorage->OpenAllItemsForScene();
    // Raised after the unlock, so listeners that query the storage find the new state.
    onOpenAllItems.Raise();
}

void GameHub::GoBackToMainMenu() {
    if (auto* switcher = Management::LevelSwitchManager::instance())
        switcher->OpenMainMenu();
}

void GameHub::GoToNextMissionLevel() {
    if (auto* switcher = Management::LevelSwitchManager::instance())
        switcher->GoToNextMissionLevel();
}

void GameHub::RestartMissionLevel() {
    if (auto* switcher = Management::LevelSwitchManager::instance())
        switcher->RestartCurrentScene();
}
