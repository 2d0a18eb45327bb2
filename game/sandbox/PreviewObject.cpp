/*
 * Writes the given position and Euler angles straight to the transform, each call replacing the
 * previous value.
 */
#include "game/sandbox/PreviewObject.h"

#include "engine/core/Transform.h"

namespace ConstructionSystem {

void PreviewObject::MoveToPosition(engine::Vector3 position) {
    transform().SetPosition(position);
}

void PreviewObject::Turn(engine::Vector3 eulerRotation) {
    transform().SetRotation(engine::Quaternion::Euler(eulerRotation));
}

} // namespace ConstructionSystem
