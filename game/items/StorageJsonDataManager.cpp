#include "game/items/StorageJsonDataManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/items/StorageItemsText.h"

namespace Items::DataManagement {

namespace {
DataItem FirstRunRecord(int id, const HandlerItem& entry) {
    DataItem record;
    record.uniqueId = id;
    record.isOpened = entry.openByDefault;
    return record;
}
} // namespace

StorageItemMap StorageJsonDataManager::Load() {
    if (!engine::Prefs::HasKey(key))
        return ConvertToStorageData(FirstRunList());

    const std::string text = engine::Prefs::GetString(key);
    StorageItemsText::ReadResult read = StorageItemsText::Read(text);
    if (!read.valid) {
        engine::Log::Error("Stored items are unreadable ({0}); kept under {1}, starting from the catalogue",
                           read.error, corruptKey);
        engine::Prefs::SetString(corruptKey, text);
        return ConvertToStorageData(FirstRunList());
    }
    for (const std::string& line : read.skipped)
        engine::Log::Warning("{0}", line);
    StorageItemMap items = ConvertToStorageData(read.items);
    AddMissingCatalogueItems(items);
    return items;
}

void StorageJsonDataManager::Save(const StorageItemMap& items) {
    std::vector<DataItem> records;
    records.reserve(static_cast<size_t>(items.size()));
    for (const StorageItem& item : items)
        records.push_back(item.GetData());
    engine::Prefs::SetString(key, StorageItemsText::Write(records));
    engine::Log::Info("Storage items Saved");
}

std::vector<DataItem> StorageJsonDataManager::FirstRunList() const {
    std::vector<DataItem> records;
    if (!_catalogue) {
        engine::Log::Error("No item catalogue for the first-run storage; starting empty");
        return records;
    }
    const auto& entries = _catalogue->GetItems();
    for (size_t i = 0; i < entries.size(); ++i)
        records.push_back(FirstRunRecord(static_cast<int>(i), entries[i]));
    return records;
}

StorageItemMap StorageJsonDataManager::ConvertToStorageData(const std::vector<DataItem>& items) const {
    StorageItemMap map;
    for (const DataItem& record : items)
        if (!map.TryAdd(StorageItem(record)))
            engine::Log::Info("Same ids in loaded items and storage items");
    return map;
}

// A save from a shorter catalogue: later entries get their first-run record; stored ones stay as they are.
void StorageJsonDataManager::AddMissingCatalogueItems(StorageItemMap& items) const {
    if (!_catalogue)
        return;
    const auto& entries = _catalogue->GetItems();
    int added = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int id = static_cast<int>(i);
        if (!items.Contains(id) && items.TryAdd(StorageItem(FirstRunRecord(id, entries[i]))))
            ++added;
    }
    if (added > 0)
        engine::Log::Info("New catalogue items added to the storage: {0}", added);
}

} // namespace Items::DataManagement
