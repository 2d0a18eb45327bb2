#pragma once
// A trigger volume that shows or hides one object the first time a collider with one of its tags enters.
// It fires at most once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Levels {

class SetObjectActiveTrigger : public engine::Behaviour {
public:
    // Level data: the object, the state to give it, and the tags that fire the trigger (compared as tags,
    // whatever the field's name says).
    engine::Ref<engine::GameObject> _targetObject;
    bool _objectTargetState = true;
    std::vector<std::string> _targetLayers;

    bool isTargetEnter() const { return _isTargetEnter; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isTargetEnter = false;
};

} // namespace Levels
