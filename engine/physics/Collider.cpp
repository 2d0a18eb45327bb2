/*
 * Links a component to a physics world through a ColliderState, created on the first enable and
 * kept for later ones. Enabling adds it to the world, disabling or destroying removes it, and in
 * between the setters mark it pending through ShapeChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

// The body runs before _state is freed, so the world is handed a state that still exists.
Collider::~Collider() {
    if (_state && _state->world)
        _state->world->RemoveCollider(*_state);
}

void Collider::OnEnable() {
    auto* system = PhysicsSystem::current();
    if (!system)
        return;
    if (!_state)
        _state = std::make_unique<physics_detail::ColliderState>(*this);
    // A state that already has a world is not added twice.
    if (!_state->world)
        system->WorldFor(gameObject()).AddCollider(*_state);
}

void Collider::OnDisable() {
    if (_state && _state->world)
        _state->world->RemoveCollider(*_state);
}

void Collider::OnDestroy() {
    OnDisable();
}

void Collider::ShapeChanged() {
    // Outside a world there is nothing to mark; the new value just stays in its field.
    if (_state && _state->world)
        _state->world->MarkPending(*_state);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == _isTrigger)
        return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
    if (!Vector3::IsFinite(center)) {
        Log::Warning("Collider on {0}: ignored a non-finite centre", gameObject().name());
        return;
    }
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object, so the nearest active body wins and disabled ones are
    // passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled())
            return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    if (!_state || !_state->world || !_state->shape)
        return {transform().position(), Vector3::zero()};
    btVector3 lo, hi;
    // Through the body's simulated pose, which its transform may be drawn behind.
    const btTransform pose =
        physics_detail::PhysicsWorld::DrawnOffset(_state->attached) *
        physics_detail::ToBt(transform().TransformPoint(_center), transform().rotation());
    _state->shape->getAabb(pose, lo, hi);
    // Corners (0, 0, 0) and (2, 4, 6) give centre and extents both (1, 2, 3).
    return {physics_detail::FromBt((lo + hi) * 0.5f), physics_detail::FromBt((hi - lo) * 0.5f)};
}

} // namespace engine
