#pragma once
// The broadphase pair filter: the layer matrix, and the pairs that can never matter. Internal to
// engine/physics.
#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Layer and trigger flag kept in the collision object's second user index, so the broadphase filter, which
// runs for every overlapping pair of every step, need not reach the states.
int FilterBits(int layer, bool trigger);

// Decides which pairs the broadphase keeps: the layer matrix, and the pairs that can never matter.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

} // namespace engine::physics_detail
