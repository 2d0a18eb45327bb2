#pragma once
#include "game/items/StorageItem.h"

#include <unordered_map>
#include <vector>

namespace Items {

// Item records keyed by id, walked in insertion order (id order for every list the game writes).
class StorageItemMap {
public:
    // Adds the record unless its id is already held; answers whether it was added.
    bool TryAdd(const StorageItem& item);
    StorageItem* Find(int itemId);
    const StorageItem* Find(int itemId) const;
    bool Contains(int itemId) const { return _index.count(itemId) != 0; }
    int size() const { return static_cast<int>(_items.size()); }

    std::vector<StorageItem>::iterator begin() { return _items.begin(); }
    std::vector<StorageItem>::iterator end() { return _items.end(); }
    std::vector<StorageItem>::const_iterator begin() const { return _items.begin(); }
    std::vector<StorageItem>::const_iterator end() const { return _items.end(); }

private:
    std::vector<StorageItem> _items;
    std::unordered_map<int, size_t> _index;
};

} // namespace Items
