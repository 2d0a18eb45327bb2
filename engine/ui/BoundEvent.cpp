/*
 * Logs the warning for bindings that AddBinding drops for a null target.
 */
#include "engine/ui/BoundEvent.h"

#include "engine/core/Log.h"

namespace engine {

void BoundEvent::WarnNoTarget() {
    Log::Warning("UI binding without a target object ignored");
}

} // namespace engine
