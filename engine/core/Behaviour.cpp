/*
 * Changes the enabled flag and lets the engine react, doing nothing when the value is unchanged.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/internal/EngineAccess.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    // Stored before the refresh, so enabled() already answers the new value there. On a prototype
    // only the flag changes.
    _enabled = enabled;
    if (auto* e = Engine::currentOrNull(); e && !gameObject().isPrototype())
        detail::EngineAccess(*e).RefreshEnabled(*this);
}

} // namespace engine
