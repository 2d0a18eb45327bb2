#pragma once
// A clickable element. onClick runs its scene bindings, then its code listeners, when a press and release
// land on the button; a disabled Button component or one that is not interactable ignores the pointer.
#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    BoundEvent onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace engine
