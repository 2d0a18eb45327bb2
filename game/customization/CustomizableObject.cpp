/*
 * Schedules the first call of each kind's own UpdateSettingsDependencies, firstApplyDelay after
 * Start.
 */
#include "game/customization/CustomizableObject.h"

namespace ObjectCustomSystem {

void СustomizableObject::Start() {
    Invoke("UpdateSettingsDependencies", firstApplyDelay, [this] { UpdateSettingsDependencies(); });
}

} // namespace ObjectCustomSystem
