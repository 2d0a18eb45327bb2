/*
 * Filters what enters the zone, counts it, and announces progress and completion through two
 * events.
 */
#include "game/missions/CollectTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/sandbox/CollectObject.h"

namespace Levels {

void CollectTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().GetComponent<ConstructionSystem::CollectObject>())
        return;
    ChangeCount();
    engine::Destroy(other.gameObject()); // also once the target was reached, uncounted
}

void CollectTrigger::ChangeCount() {
    if (_isCollectAll)
        return;
    ++_currentCount;
    // Raised before the target check, so with a target of 3 listeners see 3 before onCollectAll
    // follows.
    onChangeCount.Raise();
    if (_currentCount >= _targetCount) {
        _isCollectAll = true;
        onCollectAll.Raise();
    }
}

} // namespace Levels
