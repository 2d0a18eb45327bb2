/*
 * Plays in the sandbox with a bot whose settings can be changed, once through its component and
 * once through the settings panel. EnterSandbox must come first, since spawning and the player
 * need the loaded scene. A changed setting reaches the bot's hand only after short delays, so the
 * tests step a known number of frames between a change and its check.
 */
#include "GameScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/customization/CustomizableBot.h"
#include "game/customization/InsertWeaponSetting.h"
#include "game/customization/SettingsInteractor.h"
#include "game/customization/SettingsVisualizer.h"
#include "game/hub/GameHub.h"
#include "game/levels/LevelSwitchManager.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"

using namespace ObjectCustomSystem;

namespace {
constexpr int kMainMenu = 1, kSandbox = 2;

struct ObjectSettingsScenario : GameScenario {
    // Goes through the main menu first, because the level switch manager is taken from the running
    // game.
    void EnterSandbox() {
        prefs.SetInt("Tutorial", 1);
        Launch(kMainMenu);
        Management::LevelSwitchManager::instance()->OpenSandBox(0);
        ASSERT_TRUE(RunUntil([&] { return activeScene() == kSandbox; }));
        Step(2);
    }
    engine::GameObject& Spawn(const char* name, engine::Vector3 at) {
        auto* object = engine::Instantiate(*engine::Template::Get(name));
        object->transform().SetPosition(at);
        return *object;
    }
    // An empty hand gives an empty string, so the tests can compare names without a null check.
    // The bot must have an inventory on its own object.
    static std::string InHand(engine::GameObject& bot) {
        auto* item = bot.GetComponent<kit::Inventory>()->rightHandItem();
        return item ? item->itemName : "";
    }
};
} // namespace

TEST_F(ObjectSettingsScenario, ABotStartsWithItemFourAndTakesOnlyTheFirearmsItIsGiven) {
    EnterSandbox();
    auto& bot = Spawn("Bot", {6, 0.1f, 6});
    // 15 frames are 0.25 s: the apply at 0.2 s has happened, but the weapon is held only 0.2 s
    // later, at about 0.4 s. After 15 more frames, at 0.5 s, it is in the hand.
    Step(15); // the first apply comes 0.2 s after the start
    EXPECT_EQ(InHand(bot), "") << "held only 0.2 s after it was received";
    Step(15);
    EXPECT_EQ(InHand(bot), "Pistol");

    auto* custom = bot.GetComponent<СustomizableBot>();
    // The cast is unchecked, so the weapon setting must stay the bot's first one.
    auto& weapon = static_cast<InsertWeaponSetting&>(*custom->GetSettings().at(0));
    weapon.SetWeaponId(0); // the rifle
    // Setting the id alone is not enough; this call passes the change on to the bot.
    custom->UpdateSettingsDependencies();
    weapon.SetWeaponId(6); // a second change within 0.2 s: one switch, after the later change
    custom->UpdateSettingsDependencies();
    Step(15);
    EXPECT_EQ(InHand(bot), "SniperRifle");

    weapon.SetWeaponId(3); // the katana: not a firearm
    custom->UpdateSettingsDependencies();
    Step(15);
    // The refusal shows up as a log line, and the weapon from before must stay in the hand.
    EXPECT_TRUE(log.Contains("Incorrect id. Item is not weapon"));
    EXPECT_EQ(InHand(bot), "SniperRifle") << "the bot keeps its weapon";
}

TEST_F(ObjectSettingsScenario, ThePanelOfAnObjectDestroyedWhileItIsOpenClosesAndFreesTheMenus) {
    EnterSandbox();
    auto* player = GameHub::playerInstance.get();
    ASSERT_TRUE(player);
    // The bot stands 1.2 m from the player along z, and the camera aims 1 m above the bot's origin
    // so that it meets the body and not the ground.
    auto& bot = Spawn("Bot", player->transform().position() + engine::Vector3{0, 0, 1.2f});
    player->cameraController()->AimAt(bot.transform().position() + engine::Vector3{0, 1, 0});
    Step(20);
    auto& visualizer = *engine::FindObjectOfType<SettingsVisualizer>();
    auto& interactor = *engine::FindObjectOfType<SettingsInteractor>();
    // The panel works on the object being looked at, so the interactor must have found the bot
    // before Show is called.
    ASSERT_TRUE(RunUntil([&] { return interactor.isSeeCustomObject(); }, 2))
        << "the bot is right before the camera";
    visualizer.Show();
    ASSERT_TRUE(visualizer.isOpened());
    EXPECT_TRUE(player->inMenu);
    Step(2);
    EXPECT_TRUE(engine::GameObject::Find("Setting0Button")) << "the bot's one row, named for scripts";
    engine::Destroy(bot);
    // The bot is destroyed with the panel open, and nobody closes it by hand: within three frames
    // the panel must notice, close itself and give the menu flag back.
    Step(3);
    EXPECT_FALSE(visualizer.isOpened());
    EXPECT_FALSE(player->inMenu) << "the blocks and weapon menus can open again";
}
