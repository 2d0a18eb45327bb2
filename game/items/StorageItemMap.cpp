/*
 * Keeps records in a vector and an id-to-position index beside it, which both Find versions read.
 */
#include "game/items/StorageItemMap.h"

namespace Items {

bool StorageItemMap::TryAdd(const StorageItem& item) {
    // The size before the append is the position push_back fills next.
    if (!_index.emplace(item.uniqueId(), _items.size()).second)
        return false;
    _items.push_back(item);
    return true;
}

StorageItem* StorageItemMap::Find(int itemId) {
    auto found = _index.find(itemId);
    return found == _index.end() ? nullptr : &_items[found->second];
}

const StorageItem* StorageItemMap::Find(int itemId) const {
    auto found = _index.find(itemId);
    return found == _index.end() ? nullptr : &_items[found->second];
}

} // namespace Items
