#pragma once
// The icon a menu tile shows for a kit item.
#include "engine/ui/Sprite.h"

namespace kit {
class HoldableItem;
}

namespace UI {

engine::SpritePtr IconOf(const kit::HoldableItem& item);

} // namespace UI
