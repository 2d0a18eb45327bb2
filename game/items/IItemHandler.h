#pragma once
#include "game/items/HandlerItem.h"

#include <vector>

namespace Items::DataManagement {

// The item catalogue as the rest of the game sees it.
class IItemHandler {
public:
    virtual ~IItemHandler() = default;

    // The catalogue itself, in id order.
    virtual const std::vector<HandlerItem>& GetItems() const = 0;
    // Index of the first entry holding this object; -1 for null or an object not in the catalogue.
    virtual int GetItemId(const engine::Component* objectItem) const = 0;
    // The entry with this id; otherwise logs, gives the empty record and false.
    virtual bool TryGetObjectItem(int id, HandlerItem& item) const = 0;
};

} // namespace Items::DataManagement
