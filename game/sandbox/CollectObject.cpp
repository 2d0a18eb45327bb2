/*
 * Turns connecting, freezing and deleting into actions that do nothing.
 */
#include "game/sandbox/CollectObject.h"

namespace ConstructionSystem {

bool CollectObject::OnBeginConnect() {
    return false;
}

void CollectObject::ChangeFreezeState() {}

void CollectObject::Destroy() {}

} // namespace ConstructionSystem
