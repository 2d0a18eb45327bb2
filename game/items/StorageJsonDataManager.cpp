/*
 * Loads the unlock records from the preference store and writes them back under the same key. Load
 * takes the stored text through StorageItemsText::Read into a StorageItemMap, then fills in
 * catalogue entries the save lacks; with no stored value it builds the whole list from the
 * catalogue. A value that does not read whole is copied to another key first, because the next
 * Save overwrites the original.
 */
#include "game/items/StorageJsonDataManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/items/StorageItemsText.h"

namespace Items::DataManagement {

namespace {
// The id is the entry's position in the catalogue, so inserting or reordering entries would attach
// stored unlocks to other items.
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

    // A value of another kind reads as the default whatever default is asked for.
    const std::string text = engine::Prefs::GetString(key, "");
    // Asking again with another default tells a stored empty text, which reads the same both
    // times, from a value of another kind, which follows the default.
    const bool isText = !text.empty() || engine::Prefs::GetString(key, "-") == "";
    StorageItemsText::ReadResult read = StorageItemsText::Read(isText ? text : "");
    if (!isText)
        read.error = "not a text";
    if (!read.valid || !read.skipped.empty()) {
        const std::string aside = KeepAside(isText ? &text : nullptr);
        if (!read.valid)
            engine::Log::Error(
                "Stored items are unreadable ({0}); kept under {1}, starting from the catalogue", read.error,
                aside);
        else
            engine::Log::Error(
                "Stored items are partly unreadable; kept under {0}, {1} of their records read", aside,
                read.items.size());
    }
    for (const std::string& line : read.skipped)
        engine::Log::Warning("{0}", line);
    // After an unreadable save read.items is empty, so the next two calls rebuild the first-run
    // list.
    StorageItemMap items = ConvertToStorageData(read.items);
    AddMissingCatalogueItems(items);
    return items;
}

// The first free key of "StorageItemsCorrupt", "StorageItemsCorrupt-2", ... takes the stored value as it is,
// of whatever kind, so no earlier copy is overwritten; the same text already kept is not copied again.
std::string StorageJsonDataManager::KeepAside(const std::string* text) const {
    for (int i = 1;; ++i) {
        const std::string aside = i == 1 ? corruptKey : fmt::format("{}-{}", corruptKey, i);
        if (!engine::Prefs::HasKey(aside)) {
            if (!engine::Prefs::CopyValue(key, aside))
                engine::Log::Error("Stored items could not be kept under {0}", aside);
            return aside;
        }
        // Without a text there is nothing to compare, so such a value goes on to the next free
        // key.
        if (text && engine::Prefs::GetString(aside, "-") == *text)
            return aside;
    }
}

void StorageJsonDataManager::Save(const StorageItemMap& items) {
    std::vector<DataItem> records;
    records.reserve(static_cast<size_t>(items.size()));
    // GetData has no field for a scene unlock, which is how those stay out of the save.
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
    // Of two records with one id, the earlier stays and the later is dropped.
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
    // With ids 0 to 4 stored and seven entries, ids 5 and 6 are appended; a gap, such as a skipped
    // record 2, is filled too, but at the end of the order.
    for (size_t i = 0; i < entries.size(); ++i) {
        const int id = static_cast<int>(i);
        if (!items.Contains(id) && items.TryAdd(StorageItem(FirstRunRecord(id, entries[i]))))
            ++added;
    }
    if (added > 0)
        engine::Log::Info("New catalogue items added to the storage: {0}", added);
}

} // namespace Items::DataManagement
