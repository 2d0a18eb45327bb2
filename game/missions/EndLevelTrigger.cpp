/*
 * Turns the player's first entry into one event; the flag is set before any listener runs.
 */
#include "game/missions/EndLevelTrigger.h"

#include "engine/physics/Collider.h"

namespace Levels {

void EndLevelTrigger::OnTriggerEnter(engine::Collider& other) {
    if (_isPlyerTouched || !other.CompareTag(_playerTag))
        return;
    _isPlyerTouched = true;
    onPlayerTouchEvent.Raise();
}

} // namespace Levels
