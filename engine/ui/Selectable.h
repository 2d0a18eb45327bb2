#pragma once
// The shared part of buttons and sliders: an interactable flag and colour feedback on a target graphic
// (normal, pressed, disabled tints). A disabled component, or one that is not interactable, takes no input.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // The graphic tinted to show the state; the object's own Graphic when none is set.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // True while enabled, active and interactable.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool pressed() const { return _pressed; }
    // The tint the target graphic's colour is multiplied by right now.
    Color currentTint() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override;

private:
    bool _pressed = false;
};

} // namespace engine
