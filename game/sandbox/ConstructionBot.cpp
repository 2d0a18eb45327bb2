/*
 * Refuses connections and ignores freezing; deletion stays as inherited.
 */
#include "game/sandbox/ConstructionBot.h"

namespace ConstructionSystem {

bool ConstructionBot::OnBeginConnect() {
    return false;
}

void ConstructionBot::ChangeFreezeState() {}

} // namespace ConstructionSystem
