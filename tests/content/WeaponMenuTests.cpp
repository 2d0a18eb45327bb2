/*
 * Drives the sandbox's weapon menu by taps and keys and checks what reaches the weapon handler,
 * the saved preferences and the player's right hand. A pick sets the handler's weapon id and the
 * saved id at once, while the item arrives in the hand about 0.2 s later, so the tests step frames
 * between the two checks. Tiles are built over time as well, and a tab has to finish building
 * before the next tap on a tab counts. The fixture counts the menu's pick and open events.
 */
#include "engine/core/Object.h"
#include "game/hub/GameHub.h"
#include "game/sandbox/CharacterWeaponHandler.h"
#include "game/ui/ItemButton.h"
#include "game/ui/WeaponMenu.h"
#include "kit/character/CharacterController.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"
#include "tests/content/SandboxScenario.h"

namespace {

using Character::CharacterWeaponHandler;
using UI::WeaponMenu;

struct WeaponMenuTest : SandboxScenario {
    int picks = 0, opens = 0;
    void CountPick() { ++picks; }
    void CountOpen() { ++opens; }

    // The events belong to the WeaponMenu class, not to one menu, so they outlive the fixture. The
    // destructor has to remove the same object and method pairs, or a later test would call into a
    // destroyed fixture.
    WeaponMenuTest() {
        WeaponMenu::onPickWeapon.Add(this, &WeaponMenuTest::CountPick);
        WeaponMenu::onOpen.Add(this, &WeaponMenuTest::CountOpen);
    }
    ~WeaponMenuTest() override {
        WeaponMenu::onPickWeapon.Remove(this, &WeaponMenuTest::CountPick);
        WeaponMenu::onOpen.Remove(this, &WeaponMenuTest::CountOpen);
    }

    static WeaponMenu& menu() { return *engine::FindObjectOfType<WeaponMenu>(); }
    static CharacterWeaponHandler& handler() { return *player().GetComponent<CharacterWeaponHandler>(); }
    // False means either that the tile is not shown or that its lock is off. A test that expects
    // false therefore taps the tile afterwards to show that it is there.
    static bool LockShown(int id) {
        auto* tile = Shown("Item" + std::to_string(id));
        return tile && tile->GetComponent<UI::ItemButton>()->_closedImage->activeSelf();
    }
    // Opens the menu on the tab and waits until its tiles are built.
    void OpenTab(int tab) {
        ASSERT_TRUE(Tap("OpenWeaponMenu"));
        // The menu opens on tab 0 and ignores tab taps while it builds, so this wait must come
        // before the tap on another tab.
        ASSERT_TRUE(RunUntil([] { return !menu().isBuilding(); }, 2));
        if (tab != 0) {
            ASSERT_TRUE(Tap("WeaponTab" + std::to_string(tab)));
            ASSERT_TRUE(RunUntil([] { return !menu().isBuilding(); }, 2));
        }
    }
};

} // namespace

TEST_F(WeaponMenuTest, APickedRifleIsStoredAndTakenIntoTheHandAFifthOfASecondLaterWithTheMenuStillOpen) {
    LaunchSandbox();
    const int rifle = WeaponId("Rifle");
    // Without this key the rifle's tile is locked and the tap below would pick nothing.
    PressKey("T");
    OpenTab(1);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(player().inMenu);
    EXPECT_EQ(Shown("Joystick"), nullptr) << "the controls make way for the menu";
    ASSERT_TRUE(Tap("Item" + std::to_string(rifle)));
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(prefs.GetInt(CharacterWeaponHandler::kLastWeaponKey, -1), rifle);
    // The id already names the rifle although the hand does not hold it yet; the two agree only
    // after the delay.
    EXPECT_EQ(handler().weaponInHandsId(), rifle);
    EXPECT_TRUE(Shown("WeaponMenu")) << "the menu stays open after a pick";
    Step(6); // 0.1 s
    // The hand may be empty or hold something else here, so the null test has to come before the
    // name is read.
    EXPECT_TRUE(!rightHand() || rightHand()->itemName != "Rifle");
    // 6 + 8 = 14 frames, about 0.23 s at 60 frames a second, just past the 0.2 s delay.
    Step(8);
    ASSERT_NE(rightHand(), nullptr);
    EXPECT_EQ(rightHand()->itemName, "Rifle");
    EXPECT_TRUE(Shown("Item" + std::to_string(rifle))->GetComponent<UI::ItemButton>()->isSelected());

    ASSERT_TRUE(Tap("WeaponMenuExit"));
    EXPECT_FALSE(player().inMenu);
    EXPECT_EQ(Shown("WeaponMenu"), nullptr);
    EXPECT_NE(Shown("Joystick"), nullptr);
}

TEST_F(WeaponMenuTest, ALockedTileShowsItsLockAndATapOnItPicksNothing) {
    LaunchSandbox();
    const int rifle = WeaponId("Rifle");
    OpenTab(1);
    ASSERT_TRUE(LockShown(rifle));
    ASSERT_TRUE(Tap("Item" + std::to_string(rifle)));
    EXPECT_EQ(picks, 0);
    // Asks for the key itself, not a value, to show that the refused pick wrote nothing. The
    // handler's id of -1 stands for no weapon.
    EXPECT_FALSE(prefs.HasKey(CharacterWeaponHandler::kLastWeaponKey));
    EXPECT_EQ(handler().weaponInHandsId(), -1);
}

TEST_F(WeaponMenuTest, KeyTOpensTheLockedTilesOfTheOpenMenuAtOnce) {
    LaunchSandbox();
    const int rifle = WeaponId("Rifle");
    OpenTab(1);
    ASSERT_TRUE(LockShown(rifle));
    // The tab is neither closed nor rebuilt in between, so the tiles already on screen have to
    // change.
    PressKey("T");
    EXPECT_FALSE(LockShown(rifle));
    ASSERT_TRUE(Tap("Item" + std::to_string(rifle)));
    EXPECT_EQ(handler().weaponInHandsId(), rifle);
}

TEST_F(WeaponMenuTest, TabsBuildOneAtATimeAndATapDuringABuildIsLost) {
    LaunchSandbox();
    ASSERT_TRUE(Tap("OpenWeaponMenu"));
    EXPECT_EQ(menu().currentOpenedCategorie(), 0);
    ASSERT_TRUE(Tap("WeaponTab2")); // tab 0's first tile is still 0.15 s away
    // The tap reached the button but the category stays at 0, and it is not made up for later: the
    // pistol, a tile of tab 0, shows up once the build ends.
    EXPECT_EQ(menu().currentOpenedCategorie(), 0);
    ASSERT_TRUE(RunUntil([] { return !menu().isBuilding(); }, 1));
    EXPECT_NE(Shown("Item" + std::to_string(WeaponId("Pistol"))), nullptr);
    ASSERT_TRUE(Tap("WeaponTab2"));
    EXPECT_EQ(menu().currentOpenedCategorie(), 2);
    EXPECT_EQ(Shown("Item" + std::to_string(WeaponId("Pistol"))), nullptr) << "the old tiles go at once";
}

TEST_F(WeaponMenuTest, NoMenuOpensWhileAnotherHoldsTheInMenuFlag) {
    LaunchSandbox();
    // The flag is shared by all menus, so setting it by hand is enough to block this one; no other
    // menu has to be open.
    player().inMenu = true; // as the settings menu or the win screen would
    ASSERT_TRUE(Tap("OpenWeaponMenu"));
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(Shown("WeaponMenu"), nullptr);
}

TEST_F(WeaponMenuTest, OpeningTheMenuTakesTheLastPickedWeaponBackIntoTheHand) {
    LaunchSandbox();
    OpenTab(0);
    // 20 frames are about 0.33 s, longer than the delay, so a weapon on its way would have
    // arrived.
    Step(20);
    EXPECT_EQ(rightHand(), nullptr) << "nothing was picked yet";
    const int pistol = WeaponId("Pistol");
    ASSERT_TRUE(Tap("Item" + std::to_string(pistol)));
    ASSERT_TRUE(Tap("WeaponMenuExit"));
    Step(20);
    // Empties only the hand. The last pick is still remembered, and that is what the next opening
    // brings back.
    player().inventory()->EmptyRightHand();
    OpenTab(0);
    // No extra frames are stepped: the pistol has to be back by the time OpenTab has seen the
    // tiles built.
    ASSERT_NE(rightHand(), nullptr);
    EXPECT_EQ(rightHand()->itemName, "Pistol");
}

TEST_F(WeaponMenuTest, TwoQuickPicksTakeOnlyTheSecondWeaponIntoTheHand) {
    LaunchSandbox();
    PressKey("T");
    handler().SetNewWeapon(WeaponId("Pistol"));
    Step(6);
    handler().SetNewWeapon(WeaponId("Shotgun"));
    // 6 + 9 = 15 frames since the first pick is past its 0.2 s, so an empty hand shows that the
    // second pick called the first one off. Four more frames make 13 since the second pick, about
    // 0.22 s, and the shotgun is there.
    Step(9); // 0.15 s after the second pick, 0.25 s after the first
    EXPECT_EQ(rightHand(), nullptr);
    Step(4);
    ASSERT_NE(rightHand(), nullptr);
    EXPECT_EQ(rightHand()->itemName, "Shotgun");
    // Goes from the weapon id to the handler's item, from that to the inventory's global id, and
    // from there to the player's own entry. The entry stays in the inventory when another weapon
    // replaces it; only its unlocked flag is cleared.
    auto* pistol = player().inventory()->GetItem(
        player().inventory()->GetGlobalId(dynamic_cast<const kit::HoldableItem*>(
            GameHub::itemHandler()->GetItems()[WeaponId("Pistol")].objectItem)));
    ASSERT_NE(pistol, nullptr);
    EXPECT_FALSE(pistol->unlocked) << "one menu weapon in the inventory at a time";
}

TEST_F(WeaponMenuTest, IdsThatAreNoWeaponChangeNothing) {
    LaunchSandbox();
    handler().SetNewWeapon(WeaponId("Pistol"));
    const int pistol = WeaponId("Pistol");
    // The id is refused before anything is stored, so both the handler and the preferences still
    // name the pistol.
    handler().SetNewWeapon(9999);
    EXPECT_TRUE(log.Contains("Handler not contain item with id like this 9999"));
    EXPECT_EQ(handler().weaponInHandsId(), pistol);
    EXPECT_EQ(prefs.GetInt(CharacterWeaponHandler::kLastWeaponKey, -1), pistol);
}

// A weapon the inventory has no entry for would leave the player empty-handed: the previous one stays.
TEST_F(WeaponMenuTest, AWeaponTheInventoryCannotTakeKeepsThePreviousOneAndDropsTheCopy) {
    LaunchSandbox();
    PressKey("T");
    const int pistol = WeaponId("Pistol");
    handler().SetNewWeapon(pistol);
    Step(20);
    // Entries are matched by itemName, so renaming the rifle's entry leaves the new weapon without
    // a match. The loop takes references to change the inventory itself, and it skips empty slots.
    for (auto& entry : player().inventory()->items())
        if (entry && entry->itemName == "Rifle")
            entry->itemName = "OldRifle";
    handler().SetNewWeapon(WeaponId("Rifle"));
    Step(20);
    EXPECT_EQ(handler().weaponInHandsId(), pistol);
    EXPECT_EQ(prefs.GetInt(CharacterWeaponHandler::kLastWeaponKey, -1), pistol);
    ASSERT_NE(rightHand(), nullptr);
    EXPECT_EQ(rightHand()->itemName, "Pistol");
    EXPECT_EQ(Shown("Rifle"), nullptr) << "the copy is gone";
    EXPECT_TRUE(log.Contains("The player's inventory carries no Rifle; the weapon stays as it was"));
}
