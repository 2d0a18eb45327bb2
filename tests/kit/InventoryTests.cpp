/*
 * Exercises the inventory of a character: finding entries by name, merging picked-up instances,
 * deleting, switching the right hand and using what it holds. The fixture gives the player five
 * entries as child objects, some locked and two of them both named "Pistol", then adds the
 * character and the inventory and runs a frame. Switching goes through the character, which can
 * refuse it, while the inventory keeps the entries and the item in hand.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using kit::HoldableItem;
using kit::Inventory;

namespace {
// The defaults describe a single right-hand item, so rows in SetUp spell out the later fields only
// where they differ.
struct Entry {
    const char* name;
    bool unlocked;
    bool leftHand = false;
    int quantity = 1;
};

struct InventoryTest : ::testing::Test {
    Engine engine;
    GameObject& player = GameObject::Create("Player");
    // Filled in the order of creation, so an index here is also the global id. It is not the
    // switch id: entries[4] has switch id 3.
    std::vector<HoldableItem*> entries;
    kit::CharacterController* character = nullptr;
    Inventory* inventory = nullptr;

    void SetUp() override {
        Log::SetEchoToStderr(false);
        // Entries in order: global ids 0..4; right-hand switch ids Pistol 0, Rifle 1, Book 2, Pistol 3.
        for (Entry e : {Entry{"Pistol", true}, Entry{"Rifle", false, false, 0}, Entry{"Book", true},
                        Entry{"Grenade", true, true, 2}, Entry{"Pistol", false, false, 0}}) {
            auto& go = GameObject::Create(e.name, &player.transform());
            auto& item = go.AddComponent<HoldableItem>();
            item.itemName = e.name;
            item.unlocked = e.unlocked;
            item.leftHand = e.leftHand;
            item.quantity = e.quantity;
            item.maxQuantity = 3;
            item.maxAmmo = 50;
            entries.push_back(&item);
        }
        player.AddComponent<kit::Health>();
        character = &player.AddComponent<kit::CharacterController>();
        // Added after the entries and the other two components, and followed by a frame, so that
        // the tests start with ids assigned and the entries put away.
        inventory = &player.AddComponent<Inventory>();
        engine.RunFrames(1);
    }

    // Makes a pickup with no parent, so it is not one of the player's entries but something to
    // look up or merge.
    HoldableItem& Instance(const char* itemName, bool leftHand, int quantity, int ammo) {
        auto& item = GameObject::Create(std::string(itemName) + " pickup").AddComponent<HoldableItem>();
        item.itemName = itemName;
        item.leftHand = leftHand;
        item.quantity = quantity;
        item.ammo = ammo;
        return item;
    }
};
} // namespace

TEST_F(InventoryTest, EntriesArePutAwayAtStartAndIdsAnswerTheLastMatchByName) {
    for (auto* item : entries)
        EXPECT_FALSE(item->gameObject().activeSelf()) << item->itemName;
    struct Case {
        const char* name;
        int globalId, switchId;
    };
    // Of the two Pistols the later one answers, with global id 4 and switch id 3. The Grenade has
    // switch id 0 because each hand counts its own items, and it is the first for the left hand.
    for (Case c : {Case{"Pistol", 4, 3}, Case{"Book", 2, 2}, Case{"Grenade", 3, 0}, Case{"Axe", -3, -3},
                   Case{"", -3, -3}}) {
        // Created as a right-hand item even for the left-hand Grenade, which is still found: the
        // ids look at the name alone, while merging also compares the hand.
        HoldableItem& probe = Instance(c.name, false, 1, 0);
        EXPECT_EQ(inventory->GetGlobalId(&probe), c.globalId) << c.name;
        EXPECT_EQ(inventory->GetSwitchId(&probe), c.switchId) << c.name;
    }
    EXPECT_EQ(inventory->GetGlobalId(nullptr), Inventory::kNone);
}

TEST_F(InventoryTest, AddingAnInstanceMergesIntoTheEntryOfTheSameNameAndHand) {
    struct Case {
        const char* name;
        bool leftHand;
        int quantity, ammo;
        int mergedInto; // global id, -1 for no merge
        int quantityAfter, ammoAfter;
    };
    // The rows run in order on the same inventory and build on each other. The first takes the
    // Rifle from 0 to 1 with 30 rounds; the second would make 6 and 70, which are cut to the
    // maxima of 3 and 50.
    const std::vector<Case> cases{
        {"Rifle", false, 1, 30, 1, 1, 30},  // a locked entry is unlocked and filled
        {"Rifle", false, 5, 40, 1, 3, 50},  // within the entry's maxima
        {"Pistol", false, 2, 5, 4, 2, 5},   // the last entry of that name, the one the ids answer
        {"Grenade", true, 1, 0, 3, 3, 0},   // left-hand entry
        {"Grenade", false, 1, 0, -1, 0, 0}, // other hand: no entry, the instance stays
        {"Axe", false, 1, 0, -1, 0, 0},     // unknown name
    };
    for (const Case& c : cases) {
        HoldableItem& instance = Instance(c.name, c.leftHand, c.quantity, c.ammo);
        Ref<GameObject> instanceObject = &instance.gameObject();
        EXPECT_EQ(inventory->AddInstance(&instance), c.mergedInto >= 0) << c.name;
        // A merged instance is gone once this frame has run; the Ref shows that without touching
        // the instance itself.
        engine.RunFrames(1);
        EXPECT_EQ(static_cast<bool>(instanceObject), c.mergedInto < 0)
            << c.name << " instance destroyed on merge";
        if (c.mergedInto >= 0) {
            HoldableItem* entry = inventory->GetItem(c.mergedInto);
            EXPECT_TRUE(entry->unlocked);
            EXPECT_EQ(entry->quantity, c.quantityAfter) << c.name;
            EXPECT_EQ(entry->ammo, c.ammoAfter) << c.name;
        }
    }
}

TEST_F(InventoryTest, DeletingLowersQuantityAndTheLastOneLocksTheItemAndEmptiesTheHand) {
    ASSERT_TRUE(character->SwitchRightHand(0));
    // Two are needed to see both outcomes: the first delete leaves one in the hand, the second
    // takes the last.
    entries[0]->quantity = 2;
    inventory->DeleteByGlobalId(0);
    EXPECT_EQ(entries[0]->quantity, 1);
    EXPECT_TRUE(entries[0]->unlocked);
    EXPECT_EQ(inventory->rightHandItem(), entries[0]) << "some left: still held";
    inventory->DeleteByGlobalId(0);
    EXPECT_FALSE(entries[0]->unlocked);
    EXPECT_EQ(entries[0]->quantity, 0);
    EXPECT_EQ(inventory->rightHandItem(), nullptr) << "locked: the hand is emptied";
    EXPECT_FALSE(entries[0]->gameObject().activeSelf());
    inventory->DeleteByGlobalId(0); // locked: ignored
    inventory->DeleteByGlobalId(-3);
    // The capture starts after the two ignored deletes, so the single line it expects belongs to
    // id 99, which is out of range.
    LogCapture log;
    inventory->DeleteByGlobalId(99);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(entries[0]->quantity, 0);
}

TEST_F(InventoryTest, SwitchingActivatesTheItemAtOnceAndSkipsLockedItems) {
    ASSERT_TRUE(character->SwitchRightHand(2));
    EXPECT_TRUE(entries[2]->gameObject().activeSelf()) << "synchronously";
    EXPECT_TRUE(entries[2]->inHand());
    // From 2 the next id is 3, which is locked, so the search wraps to 0. Going back from 0 wraps
    // to 3, skips it again and ends at 2.
    EXPECT_TRUE(character->SwitchNext());
    EXPECT_EQ(inventory->rightHandItem(), entries[0]) << "wraps round past the locked entries";
    EXPECT_FALSE(entries[2]->gameObject().activeSelf());
    EXPECT_TRUE(character->SwitchPrevious());
    EXPECT_EQ(inventory->rightHandItem(), entries[2]);

    // Locked, none and out of range must each be refused with one line in the log.
    LogCapture log;
    EXPECT_FALSE(character->SwitchRightHand(1)) << "locked";
    EXPECT_FALSE(character->SwitchRightHand(-3));
    EXPECT_FALSE(character->SwitchRightHand(7));
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(inventory->rightHandItem(), entries[2]) << "nothing changed";
}

TEST_F(InventoryTest, SwitchingIsRefusedInEachBlockingState) {
    struct Case {
        const char* state;
        std::function<void(kit::CharacterController&)> enter;
    };
    const std::vector<Case> cases{
        {"reloading",
         [](auto& c) {
             c.isReloading = true;
         }},
        {"all movement disabled",
         [](auto& c) {
             c.allMovementDisabled = true;
         }},
        {"ragdolled",
         [](auto& c) {
             c.Ragdoll();
         }},
        {"dead",
         [](auto& c) {
             c.health()->DoDamage(1000, {}, nullptr);
         }},
    };
    for (const Case& c : cases) {
        // Brings the character back from the ragdolled or dead state; the two flags are cleared by
        // hand. Each row thus starts from a character that may switch.
        character->Resurrect(100);
        character->isReloading = character->allMovementDisabled = false;
        // Has to succeed although the row before ended with this same item in the hand.
        ASSERT_TRUE(character->SwitchRightHand(0)) << c.state;
        c.enter(*character);
        EXPECT_FALSE(character->SwitchRightHand(2)) << c.state;
        EXPECT_FALSE(character->SwitchNext()) << c.state;
        EXPECT_EQ(inventory->rightHandItem(), entries[0]) << c.state;
    }
}

TEST_F(InventoryTest, UseIsOnePairOfEventsPerPressForTheItemInTheRightHand) {
    struct Listener : Behaviour {
        std::vector<std::string> calls;
        void Use() { calls.push_back("use"); }
        void StopUse() { calls.push_back("stop"); }
    };
    auto& listener = GameObject::Create("listener").AddComponent<Listener>();
    entries[2]->onUse.Add(&listener, &Listener::Use);
    entries[2]->onStopUse.Add(&listener, &Listener::StopUse);
    // An empty hand, a repeated begin, a repeated end and a forbidden press must all add nothing,
    // which leaves one "use" and one "stop" from the whole sequence.
    inventory->BeginUse(); // nothing in hand
    inventory->EndUse();
    character->SwitchRightHand(2);
    inventory->BeginUse();
    inventory->BeginUse(); // still the same press
    inventory->EndUse();
    inventory->EndUse();
    character->allMovementDisabled = true;
    inventory->BeginUse(); // not allowed now: no use, and so no stop either
    inventory->EndUse();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"use", "stop"}));
}

TEST_F(InventoryTest, AnInstanceMergesOnceAndTheIdsOfAMergeSwitchToIt) {
    HoldableItem& instance = Instance("Pistol", false, 1, 10);
    ASSERT_TRUE(inventory->AddInstance(&instance));
    LogCapture log;
    // No frame has run since the merge, so the instance can still be passed in. A second merge
    // would give 2 Pistols and 20 rounds in place of 1 and 10.
    EXPECT_FALSE(inventory->AddInstance(&instance)) << "a second contact in the same frame";
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(entries[4]->quantity, 1);
    EXPECT_EQ(entries[4]->ammo, 10);
    EXPECT_FALSE(entries[0]->ammo) << "the first Pistol is not the merged one";
    // The name leads to switch id 3, the later Pistol, which the merge has just unlocked.
    EXPECT_TRUE(character->SwitchRightHand(inventory->GetSwitchId("Pistol")));
    EXPECT_EQ(inventory->rightHandItem(), entries[4]);
}

TEST_F(InventoryTest, AnItemAddedAfterAnEntryWasDestroyedGetsASwitchIdOfItsOwn) {
    // Removes switch id 1 and leaves 0, 2 and 3. Numbering a new item by the count of those left
    // would give 3 a second time, so the id must follow the highest one in use. entries[1] must
    // not be used after this.
    Destroy(entries[1]->gameObject());
    engine.RunFrames(1);
    auto& axe = GameObject::Create("Axe", &player.transform()).AddComponent<HoldableItem>();
    axe.itemName = "Axe";
    axe.unlocked = true;
    inventory->AddItem(axe);
    EXPECT_EQ(axe.switchId(), 4) << "after the second Pistol's 3, not a copy of it";
    EXPECT_TRUE(character->SwitchRightHand(axe.switchId()));
    EXPECT_EQ(inventory->rightHandItem(), &axe);
}
