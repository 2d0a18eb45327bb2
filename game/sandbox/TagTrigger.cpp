/*
 * Tests the tag of the collider's own object, not its parents'.
 */
#include "game/sandbox/TagTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void TagTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(_tag))
        onEnter.Raise();
}
