/*
 * Compares the height with the limit at every physics step and returns the object to the position
 * stored in Start.
 */
#include "game/sandbox/OutOfMapGuard.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "kit/character/Health.h"

void OutOfMapGuard::Start() {
    _startPosition = transform().position();
}

void OutOfMapGuard::FixedUpdate() {
    if (transform().position().y >= _fallHeight)
        return;
    // Moving the transform teleports the body at the next step.
    transform().SetPosition(_startPosition);
    // Without this the body would keep its falling speed after the teleport.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetVelocity({});
    if (auto* health = GetComponent<kit::Health>(); health && !health->isDead())
        health->DoDamage(health->currentHealth, _startPosition, &gameObject());
}
