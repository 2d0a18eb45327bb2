/*
 * Keeps the items' unlock records in memory and answers which are usable. The constructor loads
 * them through the data manager; unlocking a single item changes its record and saves the whole
 * map at once. A random unlock picks from the closed items and then takes the same path as a
 * chosen one.
 */
#include "game/items/ItemStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Items {

ItemStorage::ItemStorage(std::unique_ptr<DataManagement::IStorageDataManager> dataManager,
                         const DataManagement::IItemHandler* catalogue)
    : _dataManager(std::move(dataManager)), _catalogue(catalogue) {
    LoadItems();
}

void ItemStorage::LoadItems() {
    // Starting from an empty map keeps records of an earlier load from mixing with the new ones.
    _items = StorageItemMap();
    if (_dataManager)
        for (const StorageItem& item : _dataManager->Load())
            _items.TryAdd(item);
    engine::Log::Info("Loaded {0} items", _items.size());
}

// Gives the stored record itself, so a change made through the pointer is part of the next Save;
// null for an unknown id.
StorageItem* ItemStorage::GetItem(int itemId) {
    StorageItem* item = _items.Find(itemId);
    if (!item)
        engine::Log::Info("Storage not contain item with id like this {0}", itemId);
    return item;
}

bool ItemStorage::IsAbleToUse(int itemId) {
    StorageItem* item = GetItem(itemId);
    return item && item->isOpened();
}

void ItemStorage::OpenItem(int itemId) {
    if (StorageItem* item = GetItem(itemId)) {
        item->Open();
        Save();
    }
}

// Unlike the single-item unlocks, this does not call Save.
void ItemStorage::OpenAllItemsForScene() {
    for (StorageItem& item : _items)
        item.OpenForScene();
}

void ItemStorage::OpenItemTemporary(int itemId, int openDuration) {
    StorageItem* item = GetItem(itemId);
    if (!item)
        return;
    engine::Log::Info("Open temp: {0}", itemId);
    item->OpenTemporary(openDuration);
    Save();
}

int ItemStorage::OpenRandomTemporary(int openDuration) {
    if (!IsAbleToOpenTemporary())
        return -1;
    const std::vector<int> closed = GetAllClosedItems();
    // The check above guarantees at least one entry, so last is not negative and the clamp bounds
    // are valid. With three closed items, last is 2 and the pick is 0, 1 or 2.
    const int last = static_cast<int>(closed.size()) - 1;
    // Kept in range even if a test's fixed source hands out an index beyond the list.
    const int pick = std::clamp(engine::Random::Range(0, last + 1), 0, last);
    const int id = closed[static_cast<size_t>(pick)];
    OpenItemTemporary(id, openDuration);
    return id;
}

std::vector<int> ItemStorage::GetAllClosedItems() {
    std::vector<int> closed;
    for (StorageItem& item : _items)
        if (!item.isOpened() && InCatalogue(item.uniqueId()))
            closed.push_back(item.uniqueId());
    return closed;
}

bool ItemStorage::InCatalogue(int itemId) const {
    // Without a catalogue every id passes; with five entries only 0 to 4 do, which keeps random
    // unlocks off records the catalogue has no entry for.
    return !_catalogue || (itemId >= 0 && itemId < static_cast<int>(_catalogue->GetItems().size()));
}

bool ItemStorage::IsAbleToOpenTemporary() {
    return !GetAllClosedItems().empty();
}

void ItemStorage::Save() {
    // With no data manager the storage works in memory only.
    if (_dataManager)
        _dataManager->Save(_items);
}

} // namespace Items
