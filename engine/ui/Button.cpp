/*
 * Routes pointer clicks through Click, so both share the interactable check.
 */
#include "engine/ui/Button.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::Click() {
    if (!IsInteractable())
        return;
    // Without a clip or audio system, onClick still runs.
    if (clickSound)
        if (auto* audio = AudioSystem::Existing())
            audio->PlayOneShot(clickSound, clickVolume);
    onClick.Invoke();
}

} // namespace engine
