#pragma once
// The finish of a race: the first collider with `_playerTag` that enters raises onPlayerTouchEvent, once.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace Levels {

class EndLevelTrigger : public engine::Behaviour {
public:
    // Level data.
    std::string _playerTag = "Player";

    engine::Event<> onPlayerTouchEvent;

    bool isPlayerTouched() const { return _isPlyerTouched; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _isPlyerTouched = false;
};

} // namespace Levels
