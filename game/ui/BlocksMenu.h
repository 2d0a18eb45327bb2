#pragma once
// The blocks menu: the catalogue's construction objects by category, handed to the tool book on a pick.
#include "engine/core/Event.h"

namespace UI {

class BlocksMenu {
public:
    // Raised when the menu opens, before it takes the in-menu flag and shows its panel.
    static inline engine::Event<> onOpen;
    // Raised on a tile pick with the item's catalogue id, before the tool book gets the object.
    static inline engine::Event<int> onPickItem;
};

} // namespace UI
