/*
 * Compares the entering collider with the tag list in order; the first match sets the flag before
 * the object is switched, so later entries return at once.
 */
#include "game/missions/SetObjectActiveTrigger.h"

#include "engine/physics/Collider.h"

namespace Levels {

void SetObjectActiveTrigger::OnTriggerEnter(engine::Collider& other) {
    if (_isTargetEnter)
        return;
    for (const std::string& tag : _targetLayers) {
        if (!other.CompareTag(tag))
            continue;
        _isTargetEnter = true;
        if (_targetObject)
            _targetObject->SetActive(_objectTargetState);
        return;
    }
}

} // namespace Levels
