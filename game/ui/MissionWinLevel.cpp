/*
 * Runs the win screen as one routine: it closes pick menus, claims the in-menu flag, waits if an
 * interstitial can be shown, swaps the panels and then adds the prize tiles in turn. Describe
 * turns each prize id into the name and icon that the tile's PrizeUI displays.
 */
#include "game/ui/MissionWinLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdMediation.h"
#include "game/hub/GameHub.h"
#include "game/levels/GameScenes.h"
#include "game/levels/InterSceneSettings.h"
#include "game/sandbox/ConstructionObject.h"
#include "game/ui/ItemMenu.h"
#include "game/ui/PrizeUI.h"
#include "kit/character/CharacterController.h"
#include "kit/items/HoldableItem.h"

namespace UI {

namespace {
constexpr float kInterstitialCountdown = 3; // the ad wrapper's countdown before an interstitial
} // namespace

void MissionWinLevel::ShowWinMenu(std::vector<int> prizeIds, bool) {
    StartRoutine(Show(std::move(prizeIds)));
}

// The ids are taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine MissionWinLevel::Show(std::vector<int> prizeIds) {
    // A pick menu still open is closed first, so its exit cannot bring the controls back over the panel.
    for (auto* menu : engine::FindObjectsOfType<ItemMenu>())
        if (menu->isOpen())
            menu->Hide();
    // Claimed without testing: the win screen opens over any other menu and keeps the flag.
    if (auto* player = GameHub::playerInstance.get())
        player->inMenu = true;
    if (_goNextLevelButton)
        _goNextLevelButton->SetActive(!Management::InterSceneSettings::isPlayingDaily());

    const int scene = engine::SceneManager::GetActiveScene().buildIndex();
    auto* ads = AdMediation::instance();
    // In the tutorial, or with no interstitial able to show, there is no wait and the panel opens
    // straight away.
    if (scene != Management::GameScenes::tutorial.buildIndex && ads && ads->IsAbleToShowInterstitialAdd())
        co_await engine::WaitForSeconds{kInterstitialCountdown}; // the panel opens about when the ad starts

    if (_winMenu)
        _winMenu->SetActive(true);
    for (auto& menu : _otherMenus)
        if (menu)
            menu->SetActive(false);

    // Counts tiles made, not ids read, so the names have no gaps: for ids 5, 99 and 7 with 99
    // outside the catalogue, the tiles are Prize0 and Prize1.
    int tiles = 0;
    for (int id : prizeIds) {
        std::string name;
        engine::SpritePtr icon;
        if (!Describe(id, name, icon))
            continue;
        if (_prizeTemplate && _prizeContainer) {
            auto* tile = engine::Instantiate(*_prizeTemplate, &_prizeContainer->transform());
            if (auto* prize = tile ? tile->GetComponent<PrizeUI>() : nullptr) {
                tile->SetName("Prize" + std::to_string(tiles++)); // "Prize0", "Prize1", ... for scripts
                prize->SetVisual(name, icon, id);
            }
        }
        // The pause follows each described prize, even if its tile could not be made. A rate of 0
        // lays out all the prizes without pausing.
        if (_showPrizesRate > 0)
            co_await engine::WaitForSeconds{_showPrizesRate};
    }
}

bool MissionWinLevel::Describe(int id, std::string& name, engine::SpritePtr& icon) {
    auto* catalogue = GameHub::itemHandler();
    Items::HandlerItem record;
    if (!catalogue || !catalogue->TryGetObjectItem(id, record))
        return false;
    // A cast gives null for a missing object or another class, so the branches below need both the
    // record's type and its object to agree.
    auto* construction = dynamic_cast<ConstructionSystem::ConstructionObject*>(record.objectItem);
    auto* holdable = dynamic_cast<kit::HoldableItem*>(record.objectItem);
    if (record.type == Items::ItemType::spawnObject && construction) {
        name = construction->objectName();
        icon = construction->objectIcon();
    } else if (record.type == Items::ItemType::Weapon && holdable) {
        name = holdable->displayName;
        icon = holdable->icon;
    } else {
        // A record of any other kind still returns true, with an empty name and no icon; its prize
        // therefore gets a tile, on which PrizeUI switches the image off.
        engine::Log::Info("Incorrect object type with id {0}", id);
        name.clear();
        icon = nullptr;
    }
    return true;
}

} // namespace UI
