#pragma once
#include "game/items/IItemHandler.h"

#include <vector>

namespace Items {

// The item catalogue asset. Its entries are content data, fixed once built.
class ItemHandler : public DataManagement::IItemHandler {
public:
    ItemHandler() = default;
    explicit ItemHandler(std::vector<HandlerItem> items) : _items(std::move(items)) {}

    const std::vector<HandlerItem>& items() const { return _items; }

    const std::vector<HandlerItem>& GetItems() const override { return _items; }
    int GetItemId(const engine::Component* objectItem) const override;
    bool TryGetObjectItem(int id, HandlerItem& item) const override;

private:
    std::vector<HandlerItem> _items;
};

} // namespace Items
