#pragma once
// A collect zone: every collectable construction object that enters is counted and removed; when the
// count reaches targetCount, onCollectAll, once. Other colliders are left alone.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Levels {

class CollectTrigger : public engine::Behaviour {
public:
    // Level data: objects to collect; 0 or less completes at the first one.
    int _targetCount = 3;

    engine::Event<> onChangeCount; // after each counted object, the last one included
    engine::Event<> onCollectAll;  // once, right after the count that reached the target

    int targetCount() const { return _targetCount; }
    int currentCount() const { return _currentCount; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ChangeCount();

    int _currentCount = 0;
    bool _isCollectAll = false;
};

} // namespace Levels
