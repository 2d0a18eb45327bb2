#pragma once
// A clickable element. onClick runs its scene bindings, then its code listeners, when a press and release
// land on the button; a disabled Button component or one that is not interactable ignores the pointer.
// Each click plays `clickSound` (a short tick unless the button is given another, or none).
// A key `shortcut` clicks it too, as a tap at its centre would: only when nothing covers it there, and of
// several buttons on the same key the topmost (Escape on a menu's close button before the scene's back).
#include "engine/audio/AudioClip.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

#include <memory>

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    BoundEvent onClick;
    KeyCode shortcut = KeyCode::None;
    std::shared_ptr<const AudioClip> clickSound = AudioClip::Click();
    float clickVolume = 0.6f; // 0..1

    // What a tap or the shortcut does: the click sound, then onClick (nothing when not interactable).
    void Click();
    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace engine
