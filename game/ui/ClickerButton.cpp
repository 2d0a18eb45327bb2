/*
 * Turns one pointer click into an onTap event, a restarted clip and a spawned effect, skipping
 * whichever of these has no listener or reference.
 */
#include "game/ui/ClickerButton.h"

#include "engine/core/Object.h"

void ClickerButton::Awake() {
    _animation = GetComponent<engine::ClipPlayer>();
}

void ClickerButton::OnPointerClick(const engine::PointerEventData&) {
    if (onTap.Count() > 0)
        onTap.Raise();
    if (_animation) {
        if (_animation->isPlaying())
            _animation->Stop();
        _animation->Play();
    }
    if (_effectTemplate && _parentRectTF)
        engine::Instantiate(*_effectTemplate, &_parentRectTF->transform());
}
