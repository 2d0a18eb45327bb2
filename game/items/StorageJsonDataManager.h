#pragma once
#include "game/items/IItemHandler.h"
#include "game/items/IStorageDataManager.h"

namespace Items::DataManagement {

// Keeps every unlock record as one indented JSON array in the preference store.
class StorageJsonDataManager : public IStorageDataManager {
public:
    static constexpr const char* key = "StorageItems";
    // Where a stored value that could not be read whole is kept (then "StorageItemsCorrupt-2", -3, ...),
    // so a bad save never loses the player's unlocks.
    static constexpr const char* corruptKey = "StorageItemsCorrupt";

    // `catalogue` (not owned, may be null) gives the first-run list and records for items added since
    // the last save; the hub passes its published catalogue.
    explicit StorageJsonDataManager(const IItemHandler* catalogue) : _catalogue(catalogue) {}

    StorageItemMap Load() override;
    void Save(const StorageItemMap& items) override;

private:
    std::vector<DataItem> FirstRunList() const;
    std::string KeepAside(const std::string* text) const;
    StorageItemMap ConvertToStorageData(const std::vector<DataItem>& items) const;
    void AddMissingCatalogueItems(StorageItemMap& items) const;

    const IItemHandler* _catalogue;
};

} // namespace Items::DataManagement
