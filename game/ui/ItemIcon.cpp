#include "game/ui/ItemIcon.h"

#include "kit/items/HoldableItem.h"

namespace UI {

engine::SpritePtr IconOf(const kit::HoldableItem&) {
    return nullptr; // items have no sprites yet: the tile shows the name alone
}

} // namespace UI
