/*
 * Takes the game through its menus into sandbox map 0 and gives tests lookups for items and
 * objects there. LaunchSandbox comes first, because the player and the catalogue are reached
 * through the hub of the play scene.
 */
#include "tests/content/SandboxScenario.h"

#include "engine/app/SceneQueries.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/hub/GameHub.h"
#include "kit/character/CharacterController.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"

void SandboxScenario::LaunchSandbox() {
    prefs.SetInt("Tutorial", 1);
    Launch(1);
    ASSERT_TRUE(Tap("SandboxButton"));
    ASSERT_TRUE(Tap("SandboxMap0"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == 2; }));
    Step(2);
}

int SandboxScenario::WeaponId(const std::string& itemName) {
    const auto& items = GameHub::itemHandler()->GetItems();
    // The id is the index in the catalogue. Entries that are not a HoldableItem are passed over,
    // and the first matching name wins.
    for (size_t id = 0; id < items.size(); ++id)
        if (auto* item = dynamic_cast<const kit::HoldableItem*>(items[id].objectItem);
            item && item->itemName == itemName)
            return static_cast<int>(id);
    return -1;
}

kit::CharacterController& SandboxScenario::player() {
    return *GameHub::playerInstance.get();
}

kit::HoldableItem* SandboxScenario::rightHand() {
    return player().inventory()->rightHandItem();
}

int SandboxScenario::CountNamed(const std::string& name) {
    return static_cast<int>(engine::SceneQueries::CentresNamed(name).size());
}

void SandboxScenario::PressKey(const char* key) {
    const auto code = engine::KeyCodeFromName(key);
    engine::Input::Push(engine::InputEvent::KeyDown(code));
    // A frame between press and release lets the game see the key held down.
    Step();
    engine::Input::Push(engine::InputEvent::KeyUp(code));
    Step();
}
