// PhysicsWorld: drawn poses of interpolated bodies between the last two steps.
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PairFilter.h"
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
namespace engine::physics_detail {

// The simulated pose times the inverse of the shown one. With the body simulated at x = 5 but
// drawn at 4.5, a point read at 4.7 maps to 5.2.
btTransform PhysicsWorld::DrawnOffset(const Rigidbody* r) {
    const BodyState* b = r ? r->_state.get() : nullptr;
    if (!b || !b->body || !b->drawPending)
        return btTransform::getIdentity();
    const Transform& t = r->transform();
    // A transform written from outside already shows where the body will go, so it needs no
    // correction.
    if (t.version() != b->version)
        return btTransform::getIdentity();
    Vector3 p;
    Quaternion q;
    BodyPose(*b, p, q);
    return ToBt(p, q) * ToBt(t.position(), t.rotation()).inverse();
}

// Both ends take the pose shown now, so the next step, which shifts `to` into `from`, blends from
// here.
void PhysicsWorld::StartDrawnPose(BodyState& b, const Transform& t) {
    b.fromPosition = b.toPosition = t.position();
    b.fromRotation = b.toRotation = t.rotation();
    b.blending = b.drawPending = false;
}

void PhysicsWorld::WriteDrawnPoses(float fraction) {
    if (!_steppedSinceDrawn && fraction == _drawnFraction)
        return; // paused, or no time passed: the transforms already show this
    _steppedSinceDrawn = false;
    _drawnFraction = fraction;
    for (auto* b : _live) {
        if (!b->drawPending || !b->inWorld)
            continue;
        Transform& t = b->owner->transform();
        if (t.version() != b->version)
            continue;      // moved from outside: the next step teleports the body there
        if (b->blending) { // a normalised lerp: a step turns a body by 45 degrees at most
            // From x = 2 to x = 4, a fraction of 0.25 shows 2.5. `drawPending` stays set, as the
            // pose is still short of `to`.
            t.SetPositionAndRotation(Vector3::LerpUnclamped(b->fromPosition, b->toPosition, fraction),
                                     Quaternion::Lerp(b->fromRotation, b->toRotation, fraction));
        } else {
            // SyncOut found the body still, so one exact write finishes the blend and lets a
            // sleeping body leave the live list.
            t.SetPositionAndRotation(b->toPosition, b->toRotation);
            b->drawPending = false;
        }
        // Without this, SyncIn would take the drawn pose for a teleport and pull the body back to
        // it.
        b->version = t.version();
    }
}

void PhysicsWorld::SettleDrawnPose(BodyState& b) {
    if (!b.body || !b.drawPending)
        return;
    Transform& t = b.owner->transform();
    if (t.version() == b.version) {
        Vector3 position;
        Quaternion rotation;
        BodyPose(b, position, rotation);
        t.SetPositionAndRotation(position, rotation);
        b.version = t.version();
    }
    // Also runs after an outside move, where the blend ends at the pose the transform was given.
    StartDrawnPose(b, t);
}

} // namespace engine::physics_detail
