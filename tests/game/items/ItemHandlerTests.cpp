/*
 * Checks both directions of the catalogue lookup: from an object to its index and from an index to
 * its record. Failed lookups answer with -1 or an empty record, never with leftovers from an
 * earlier call.
 */
#include "engine/core/Component.h"
#include "game/items/ItemHandler.h"
#include "tests/support/StateTestSupport.h"

#include <gtest/gtest.h>

using Items::HandlerItem;
using Items::ItemHandler;
using Items::ItemType;

namespace {

class ItemHandlerTest : public ::testing::Test, public state_test::StateTest {
protected:
    engine::Component rocket, pistol, stranger;
    // The rocket stands at indices 0 and 2, so the id test can tell the first match from the last.
    ItemHandler catalogue{{{true, ItemType::spawnObject, &rocket},
                           {false, ItemType::Weapon, &pistol},
                           {false, ItemType::spawnObject, &rocket}}};
};

} // namespace

TEST_F(ItemHandlerTest, ItemIdIsTheFirstIndexHoldingTheObject) {
    EXPECT_EQ(catalogue.GetItemId(&rocket), 0);
    EXPECT_EQ(catalogue.GetItemId(&pistol), 1);
    EXPECT_EQ(catalogue.GetItemId(&stranger), -1);
    EXPECT_EQ(catalogue.GetItemId(nullptr), -1);
    // Compares addresses: both accessors must return the same list, not copies of it.
    EXPECT_EQ(&catalogue.GetItems(), &catalogue.items());
}

TEST_F(ItemHandlerTest, LookupsOutsideTheCatalogueGiveTheEmptyRecordWithALogLine) {
    HandlerItem item;
    ASSERT_TRUE(catalogue.TryGetObjectItem(1, item));
    EXPECT_EQ(item.objectItem, &pistol);
    for (int id : {-1, 3}) {
        // Filled with other values before each failing lookup, so a lookup that left the record
        // untouched would be noticed.
        item = {true, ItemType::spawnObject, &rocket};
        EXPECT_FALSE(catalogue.TryGetObjectItem(id, item));
        EXPECT_FALSE(item.openByDefault);
        EXPECT_EQ(item.type, ItemType::Weapon);
        EXPECT_EQ(item.objectItem, nullptr);
    }
    EXPECT_TRUE(log.Contains("Handler not contain item with id like this -1"));
    EXPECT_TRUE(log.Contains("Handler not contain item with id like this 3"));
}
