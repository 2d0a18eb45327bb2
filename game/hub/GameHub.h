#pragma once
// The hub of a play scene (sandbox, missions, tutorial). On creation it finds the player, decides on touch
// controls (the kit's part), publishes the catalogue and builds the scene's item storage; when the scene ends
// it saves the storage. Its navigation operations are bound to buttons of the play scenes.
#include "engine/core/Event.h"
#include "game/items/IItemHandler.h"
#include "game/items/ItemStorage.h"
#include "kit/character/SceneHub.h"

#include <memory>

class GameHub : public kit::SceneHub {
public:
    // The current play scene's storage and catalogue; none outside a play scene. Set only by the hub.
    static Items::ItemStorage* itemStorage() { return _itemStorage.get(); }
    static const Items::DataManagement::IItemHandler* itemHandler() { return _currentItemHandler; }
    // playerInstance and isMobile are the kit's statics (kit::SceneHub).

    // Scene data: the catalogue this scene uses (not owned).
    const Items::DataManagement::IItemHandler* _itemHandler = nullptr;

    // Raised after OpenAllItems: open menus show their locked tiles open at once.
    static inline engine::Event<> onOpenAllItems;

    // Unlocks every item for this scene only; nothing is saved for it.
    void OpenAllItems();
    void GoBackToMainMenu();
    void GoToNextMissionLevel();
    void RestartMissionLevel();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline const Items::DataManagement::IItemHandler* _currentItemHandler = nullptr;
    static inline std::unique_ptr<Items::ItemStorage> _itemStorage;
    bool _ownsStatics = false;
};
