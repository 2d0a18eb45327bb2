#include "game/hub/GameHub.h"
#include "game/ui/BlocksMenu.h"
#include "game/ui/ToolBookUI.h"
#include "game/ui/WeaponMenu.h"
#include "tests/content/SandboxScenario.h"

#include <vector>

namespace {

// Listeners on the static events of the menus, the HUD and the tool book, by event.
std::vector<int> ListenerCounts() {
    return {UI::BlocksMenu::onOpen.Count(),  UI::BlocksMenu::onPickItem.Count(),
            UI::WeaponMenu::onOpen.Count(),  UI::WeaponMenu::onPickWeapon.Count(),
            GameHub::onOpenAllItems.Count(), UI::ToolBookUI::onPressChangeActionButton.Count()};
}

using Signals = SandboxScenario;

} // namespace

// The lists live for the whole run; a listener left behind by a destroyed owner would outlive it.
TEST_F(Signals, EveryListenerOfAPlaySceneRemovesItselfWhenTheSceneGoes) {
    prefs.SetInt("Tutorial", 1);
    Launch(1);
    const auto before = ListenerCounts();
    ASSERT_TRUE(Tap("SandboxButton"));
    ASSERT_TRUE(Tap("SandboxMap0"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == 2; }));
    Step(2);
    EXPECT_NE(ListenerCounts(), before) << "the scene's menus and tools listen";
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_TRUE(RunUntil([&] { return activeScene() == 1; }));
    EXPECT_EQ(ListenerCounts(), before);
    UI::WeaponMenu::onOpen.Raise(); // nobody is left to call
    GameHub::onOpenAllItems.Raise();
}
