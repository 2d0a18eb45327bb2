#pragma once
// The tool book's HUD panel: shown while the book is in the hands, with the change-action button.
#include "engine/core/Event.h"

namespace UI {

class ToolBookUI {
public:
    // Raised by the change-action button, before the icon is updated.
    static inline engine::Event<> onPressChangeActionButton;
};

} // namespace UI
