/*
 * Refuses every connection and leaves the other three overrides empty, so calling them changes
 * nothing.
 */
#include "game/sandbox/DeleteObject.h"

namespace ConstructionSystem {

bool DeleteObject::OnBeginConnect() {
    return false;
}

void DeleteObject::ChangeFreezeState() {}

void DeleteObject::MoveToPosition(engine::Vector3) {}

void DeleteObject::Turn(engine::Vector3) {}

} // namespace ConstructionSystem
