#pragma once
#include "game/items/IItemHandler.h"
#include "game/items/IStorageDataManager.h"
#include "game/items/StorageItemMap.h"

#include <memory>
#include <vector>

namespace Items {

// The unlock state of every catalogue item for one play scene. Loads once on construction; unlocks for
// good and temporary unlocks are saved at once, scene unlocks never.
class ItemStorage {
public:
    // With a catalogue, records whose id it does not hold (left by another version of the game) stay in the
    // save as they are, but no closed list or random unlock offers them.
    explicit ItemStorage(std::unique_ptr<DataManagement::IStorageDataManager> dataManager,
                         const DataManagement::IItemHandler* catalogue = nullptr);

    int itemsCount() const { return _items.size(); }

    // The item's record, or null (with a log line) for an id the storage does not hold.
    StorageItem* GetItem(int itemId);
    bool IsAbleToUse(int itemId);
    void OpenItem(int itemId);
    void OpenAllItemsForScene();
    void OpenItemTemporary(int itemId, int openDuration);
    // The id unlocked for `openDuration` minutes, picked at random among the closed ones; -1 when none is.
    int OpenRandomTemporary(int openDuration);
    // Ids of the items not unlocked in any way, in storage order; a new list on every call.
    std::vector<int> GetAllClosedItems();
    bool IsAbleToOpenTemporary();
    void Save();

private:
    void LoadItems();
    bool InCatalogue(int itemId) const;

    StorageItemMap _items;
    std::unique_ptr<DataManagement::IStorageDataManager> _dataManager;
    const DataManagement::IItemHandler* _catalogue; // not owned; none: every record counts
};

} // namespace Items
