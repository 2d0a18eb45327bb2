/*
 * Remembers whether a press began while the control was interactable, and picks the tint from
 * that, with the disabled colour taking precedence.
 */
#include "engine/ui/Selectable.h"

namespace engine {

Color Selectable::currentTint() const {
    if (!IsInteractable())
        return disabledColor;
    return _pressed ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _pressed = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
}

void Selectable::OnDisable() {
    _pressed = false;
}

} // namespace engine
