/*
 * Makes MovingObject and Character ignore each other, and Preview ignore every layer from 0 to 31.
 */
#include "content/Layers.h"

#include "engine/physics/Physics.h"

namespace content::Layers {

void SetupCollisionMatrix() {
    engine::Physics::IgnoreLayerCollision(MovingObject, Character);
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(Preview, layer);
}

} // namespace content::Layers
