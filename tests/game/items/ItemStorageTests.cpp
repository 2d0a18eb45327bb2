/*
 * Runs the item storage against stored preferences and a movable clock, reopening it to play the
 * next scene or the next start. A storage loads its records through the JSON data manager, fills
 * gaps from the catalogue and writes back only when something saves. The tests therefore compare
 * three views: the raw text under the key, the records parsed from it and the records held in
 * memory. The damage tests also check that unreadable data is copied to another key before a save
 * can replace it.
 */
#include "engine/core/FixedRandom.h"
#include "engine/core/Random.h"
#include "game/items/ItemStorage.h"
#include "game/items/StorageItemsText.h"
#include "game/items/StorageJsonDataManager.h"
#include "tests/support/StateTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;
using Items::DataItem;
using Items::ItemStorage;
using Items::DataManagement::StorageItemsText;
using Items::DataManagement::StorageJsonDataManager;
using state_test::kStart;

namespace {

constexpr const char* kKey = "StorageItems";

class ItemStorageTest : public ::testing::Test, public state_test::StateTest {
protected:
    // Each call loads afresh from the preferences, so whatever an earlier storage did not save is
    // lost here.
    std::unique_ptr<ItemStorage> Open() {
        return std::make_unique<ItemStorage>(std::make_unique<StorageJsonDataManager>(&catalogue));
    }
    // Writes the records past the storage, to set up a save that a test's own storage would not
    // produce.
    static void Store(const std::vector<DataItem>& records) {
        Prefs::SetString(kKey, StorageItemsText::Write(records));
    }
    static std::vector<DataItem> Stored() { return StorageItemsText::Read(Prefs::GetString(kKey)).items; }
    // Walks ids from 0 to the count, so it suits only storages whose ids have no gaps: GetItem
    // gives null for an unknown id, and the result is used unchecked.
    static std::vector<DataItem> Records(ItemStorage& storage) {
        std::vector<DataItem> records;
        for (int id = 0; id < storage.itemsCount(); ++id)
            records.push_back(storage.GetItem(id)->GetData());
        return records;
    }

    // Items 0 and 3 are open by default, which is why an untouched storage lists 1, 2 and 4 as
    // closed.
    Items::ItemHandler catalogue = state_test::Catalogue({true, false, false, true, false});
};

} // namespace

TEST_F(ItemStorageTest, FirstRunListFollowsTheCatalogueAndIsWrittenOnlyByTheFirstSave) {
    auto storage = Open();
    EXPECT_EQ(storage->itemsCount(), 5);
    EXPECT_TRUE(log.Contains("Loaded 5 items"));
    // Loading alone must not write; the key appears with the first save.
    EXPECT_FALSE(Prefs::HasKey(kKey));

    storage->Save();
    const std::vector<DataItem> expected = {{0, true, false, DateTime(), 0},
                                            {1, false, false, DateTime(), 0},
                                            {2, false, false, DateTime(), 0},
                                            {3, true, false, DateTime(), 0},
                                            {4, false, false, DateTime(), 0}};
    EXPECT_EQ(Prefs::GetString(kKey), StorageItemsText::Write(expected));
    EXPECT_TRUE(log.Contains("Storage items Saved"));
}

TEST_F(ItemStorageTest, UnlocksSurviveIntoTheNextScenesStorage) {
    auto first = Open();
    first->OpenItem(1);
    first->OpenItemTemporary(2, 30);
    EXPECT_TRUE(log.Contains("Open temp: 2"));
    const auto before = Records(*first);
    // The first storage is gone before the next one loads, so the records can only have come
    // through the preferences.
    first.reset();

    clock.Advance(TimeSpan::FromMinutes(10));
    auto next = Open();
    EXPECT_EQ(Records(*next), before);
    EXPECT_EQ(next->GetItem(2)->GetData().temporaryOpenDate.kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(next->GetAllClosedItems(), (std::vector<int>{4}));
    // 30 minutes less the 10 that passed leave 20, given in seconds: 1200.
    EXPECT_EQ(next->GetItem(2)->GetOpenDuration(), 20 * 60);
}

TEST_F(ItemStorageTest, UnknownIdsAreLoggedAndChangeOrSaveNothing) {
    auto storage = Open();
    EXPECT_EQ(storage->GetItem(9), nullptr);
    EXPECT_FALSE(storage->IsAbleToUse(-1));
    storage->OpenItem(5);
    storage->OpenItemTemporary(9, 10);
    // GetItem and OpenItemTemporary each log this line once for id 9.
    EXPECT_EQ(log.Count("Storage not contain item with id like this 9"), 2);
    EXPECT_TRUE(log.Contains("Storage not contain item with id like this -1"));
    EXPECT_TRUE(log.Contains("Storage not contain item with id like this 5"));
    EXPECT_FALSE(log.Contains("Open temp: 9"));
    EXPECT_FALSE(Prefs::HasKey(kKey));
}

TEST_F(ItemStorageTest, UnlockingAnOpenItemLogsButStillSaves) {
    auto storage = Open();
    storage->OpenItemTemporary(0, 10);
    EXPECT_TRUE(log.Contains("Item already opened 0"));
    // The key did not exist before, so finding the records there proves that the call saved
    // although it changed nothing.
    EXPECT_EQ(Stored(), Records(*storage));
    EXPECT_FALSE(storage->GetItem(0)->isTemporaryOpened());
}

TEST_F(ItemStorageTest, RandomUnlockPicksFromTheClosedListInOrder) {
    auto storage = Open();
    EXPECT_EQ(storage->GetAllClosedItems(), (std::vector<int>{1, 2, 4}));
    {
        // The fixed draw 1 is an index into the closed list {1, 2, 4}, not an item id, and so
        // picks item 2.
        engine::FixedRandom random({1});
        EXPECT_EQ(storage->OpenRandomTemporary(15), 2);
    }
    EXPECT_TRUE(log.Contains("Open temp: 2"));
    EXPECT_EQ(Stored(), Records(*storage));
    EXPECT_EQ(storage->GetAllClosedItems(), (std::vector<int>{1, 4}));

    storage->OpenItem(1);
    engine::Random::InitState(7);
    for (int draw = 0; draw < 3; ++draw) {
        // Each unlock lasts one minute, so this step ends the previous one and closes item 4
        // again. Item 2 has 15 minutes and stays open through all three draws.
        clock.Advance(TimeSpan::FromMinutes(1));
        EXPECT_EQ(storage->OpenRandomTemporary(1), 4) << "the only closed item";
    }
}

TEST_F(ItemStorageTest, RandomUnlockWithNothingClosedAnswersMinusOneAndSavesNothing) {
    auto storage = Open();
    storage->OpenAllItemsForScene();
    EXPECT_FALSE(storage->IsAbleToOpenTemporary());
    EXPECT_EQ(storage->OpenRandomTemporary(10), -1);
    EXPECT_FALSE(Prefs::HasKey(kKey));
}

TEST_F(ItemStorageTest, SceneUnlocksEndWithTheStorage) {
    auto storage = Open();
    storage->OpenAllItemsForScene();
    EXPECT_TRUE(storage->GetAllClosedItems().empty());
    // Opening everything also meets items that are open already, and each of those is logged.
    EXPECT_EQ(log.Count("Item already opened 0"), 1);
    // Saves while the scene unlocks are in force, to show that they are left out of the written
    // records.
    storage->Save();
    storage.reset();
    EXPECT_EQ(Open()->GetAllClosedItems(), (std::vector<int>{1, 2, 4}));
}

TEST_F(ItemStorageTest, ASaveAfterUnnoticedExpiryWritesItRunningAndTheNextTestEndsIt) {
    auto storage = Open();
    storage->OpenItemTemporary(1, 5);
    // Exactly the five minutes of the unlock. Nothing has asked about the item yet, so the save
    // still writes it as running.
    clock.Advance(TimeSpan::FromMinutes(5));
    storage->Save();
    EXPECT_EQ(Stored()[1], (DataItem{1, false, true, kStart, 5}));
    storage.reset();

    auto next = Open();
    EXPECT_TRUE(next->GetItem(1)->isTemporaryOpened());
    // This question is what notices the expiry: the flag and the duration are cleared, while the
    // start date stays in the record.
    EXPECT_FALSE(next->IsAbleToUse(1));
    EXPECT_EQ(next->GetItem(1)->GetData(), (DataItem{1, false, false, kStart, 0}));
}

TEST_F(ItemStorageTest, RepeatedStoredIdsKeepTheFirstRecord) {
    Store({{0, true, false, DateTime(), 0},
           {1, false, false, DateTime(), 0},
           {0, false, false, DateTime(), 0},
           {1, true, false, DateTime(), 0}});
    // Both items are closed by default here, so an open item 0 can come only from its first stored
    // record. The later duplicates say the opposite of the first ones.
    catalogue = state_test::Catalogue({false, false});
    auto storage = Open();
    EXPECT_EQ(log.Count("Same ids in loaded items and storage items"), 2);
    EXPECT_EQ(storage->GetAllClosedItems(), (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("Loaded 2 items"));
}

TEST_F(ItemStorageTest, CatalogueEntriesAddedSinceTheSaveGetFirstRunRecords) {
    Store({{0, false, false, DateTime(), 0}, {1, true, false, DateTime(), 0}});
    auto storage = Open();
    // Five catalogue entries less the two stored ones.
    EXPECT_TRUE(log.Contains("New catalogue items added to the storage: 3"));
    EXPECT_EQ(storage->itemsCount(), 5);
    // Stored records stay as saved even where the catalogue's default differs.
    EXPECT_EQ(storage->GetAllClosedItems(), (std::vector<int>{0, 2, 4}));
}

TEST_F(ItemStorageTest, RecordsOutsideTheCatalogueStayInTheSaveButAreNeverOfferedAsClosed) {
    // Saved by a version whose catalogue had items 5 and 7; this catalogue has five items, all open but 4.
    std::vector<DataItem> saved = {{0, true, false, DateTime(), 0},  {1, true, false, DateTime(), 0},
                                   {2, true, false, DateTime(), 0},  {3, true, false, DateTime(), 0},
                                   {4, false, false, DateTime(), 0}, {5, false, false, DateTime(), 0},
                                   {7, false, true, kStart, 30}};
    Store(saved);
    // Unlike Open, this hands the catalogue to the storage as well as to the data manager.
    auto storage =
        std::make_unique<ItemStorage>(std::make_unique<StorageJsonDataManager>(&catalogue), &catalogue);
    EXPECT_EQ(storage->GetAllClosedItems(), (std::vector<int>{4}));
    // Offers more draws than needed: the first takes item 4, and the second request finds nothing
    // closed and answers -1.
    engine::FixedRandom random({0, 0, 0});
    EXPECT_EQ(storage->OpenRandomTemporary(10), 4);
    EXPECT_FALSE(storage->IsAbleToOpenTemporary()) << "5 and 7 are not in the catalogue";
    EXPECT_EQ(storage->OpenRandomTemporary(10), -1);

    storage->Save();
    auto stored = Stored();
    ASSERT_EQ(stored.size(), saved.size());
    // These are positions, not ids: position 6 holds the record with id 7, whose temporary unlock
    // must also come back unchanged.
    EXPECT_EQ(stored[5], saved[5]);
    EXPECT_EQ(stored[6], saved[6]) << "a later catalogue may bring the id back";
}

TEST_F(ItemStorageTest, RecordsWithoutAnIdAreSkippedAndRefilledFromTheCatalogue) {
    // The record without an id says open, but item 1 ends up closed, as the catalogue has it. Item
    // 0 stays closed as stored, against its default.
    Prefs::SetString(kKey, R"([{"uniqueId": 0, "isOpened": false}, {"isOpened": true}])");
    catalogue = state_test::Catalogue({true, false});
    auto storage = Open();
    EXPECT_TRUE(log.Contains("Stored item 1 has no uniqueId, skipped"));
    EXPECT_TRUE(log.Contains("New catalogue items added to the storage: 1"));
    EXPECT_EQ(storage->GetAllClosedItems(), (std::vector<int>{0, 1}));
}

TEST_F(ItemStorageTest, UnreadableStoredTextIsKeptAsideAndTheStorageStartsFromTheCatalogue) {
    // Valid JSON, but a single object where an array is expected, hence the reason given in the
    // log line.
    const std::string bad = R"({"uniqueId": 0, "isOpened": true})";
    Prefs::SetString(kKey, bad);
    auto storage = Open();
    EXPECT_TRUE(log.Contains("Stored items are unreadable (not an array); kept under StorageItemsCorrupt, "
                             "starting from the catalogue"));
    EXPECT_EQ(Prefs::GetString(StorageJsonDataManager::corruptKey), bad);
    EXPECT_EQ(storage->GetAllClosedItems(), (std::vector<int>{1, 2, 4}));
    // This save replaces the damaged text under the main key; the copy set aside must outlive it.
    storage->OpenItem(2);
    EXPECT_EQ(Stored(), Records(*storage));
    EXPECT_EQ(Prefs::GetString(StorageJsonDataManager::corruptKey), bad);
}

TEST_F(ItemStorageTest, OneDamagedRecordCostsOnlyThatRecordAndTheWholeTextIsKeptAside) {
    // Only the third record is damaged, with a string where a boolean belongs, so three of the
    // four are read.
    const std::string damaged = R"([{"uniqueId": 0, "isOpened": false}, {"uniqueId": 1, "isOpened": true},
        {"uniqueId": 2, "isOpened": "yes"}, {"uniqueId": 4, "isOpened": true}])";
    Prefs::SetString(kKey, damaged);
    auto storage = Open();
    EXPECT_TRUE(log.Contains("Stored items are partly unreadable; kept under StorageItemsCorrupt, 3 of their "
                             "records read"));
    EXPECT_TRUE(log.Contains("Stored item 2 has a bad \"isOpened\", skipped"));
    // Items 1 and 4 stay unlocked; item 2 gets its first-run record, item 3 too (it was never stored).
    EXPECT_EQ(storage->GetAllClosedItems(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Prefs::GetString(StorageJsonDataManager::corruptKey), damaged);
}

TEST_F(ItemStorageTest, EachCorruptionIsKeptUnderItsOwnKeyAndNoEarlierCopyIsOverwritten) {
    Prefs::SetString(kKey, "first damage");
    // Opening is enough to set the copy aside. Nothing is saved, so the damaged text also stays
    // under the main key and the repeated Open below meets it again.
    Open();
    Prefs::SetString(kKey, "second damage");
    Open();
    Open(); // the same damage again adds no copy
    Prefs::SetString(kKey, "third damage");
    Open();
    EXPECT_EQ(Prefs::GetString("StorageItemsCorrupt"), "first damage");
    EXPECT_EQ(Prefs::GetString("StorageItemsCorrupt-2"), "second damage");
    EXPECT_EQ(Prefs::GetString("StorageItemsCorrupt-3"), "third damage");
    EXPECT_FALSE(Prefs::HasKey("StorageItemsCorrupt-4"));
}

TEST_F(ItemStorageTest, AStoredValueOfAnotherKindIsKeptAsideAsItIs) {
    Prefs::SetInt(kKey, 12345);
    auto storage = Open();
    EXPECT_TRUE(log.Contains("Stored items are unreadable (not a text); kept under StorageItemsCorrupt, "
                             "starting from the catalogue"));
    // Read back as an int, so the copy kept its kind; the default of -1 would show a missing or
    // converted value.
    EXPECT_EQ(Prefs::GetInt(StorageJsonDataManager::corruptKey, -1), 12345);
    EXPECT_EQ(storage->itemsCount(), 5);
}

TEST_F(ItemStorageTest, ASoundSaveIsReadAndWrittenBackByteForByte) {
    // Includes a running unlock and a date with an uneven tick count, so a date rounded on the way
    // would change the saved text.
    Store({{0, true, false, DateTime(), 0},
           {1, false, true, kStart, 30},
           {2, false, false, kStart.AddTicks(1234567), 0},
           {3, true, false, DateTime(), 0},
           {4, false, false, DateTime(), 0}});
    const std::string saved = Prefs::GetString(kKey);
    Open()->Save();
    EXPECT_EQ(Prefs::GetString(kKey), saved);
    EXPECT_FALSE(Prefs::HasKey(StorageJsonDataManager::corruptKey));
}

TEST_F(ItemStorageTest, FirstRunWithoutACatalogueStartsEmptyWithALogLine) {
    // With neither a save nor a catalogue there is nothing to build records from; the storage
    // still works and answers a random unlock with -1.
    ItemStorage storage(std::make_unique<StorageJsonDataManager>(nullptr));
    EXPECT_EQ(storage.itemsCount(), 0);
    EXPECT_TRUE(log.Contains("No item catalogue for the first-run storage; starting empty"));
    EXPECT_EQ(storage.OpenRandomTemporary(5), -1);
}
