/*
 * Looks up catalogue entries by object or by id, where an id is a position in the list.
 */
#include "game/items/ItemHandler.h"

#include "engine/core/Log.h"

namespace Items {

int ItemHandler::GetItemId(const engine::Component* objectItem) const {
    if (!objectItem)
        return -1;
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].objectItem == objectItem)
            return static_cast<int>(i);
    return -1;
}

bool ItemHandler::TryGetObjectItem(int id, HandlerItem& item) const {
    // With three entries, ids 0 to 2 pass, while -1 and 3 fail and overwrite the caller's item
    // with an empty record.
    if (id < 0 || static_cast<size_t>(id) >= _items.size()) {
        engine::Log::Info("Handler not contain item with id like this {0}", id);
        item = HandlerItem{};
        return false;
    }
    item = _items[static_cast<size_t>(id)];
    return true;
}

} // namespace Items
