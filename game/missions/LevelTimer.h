#pragma once
// The level countdown: from `_duration` seconds down to zero in scaled game time (it stands still while an
// ad holds the time scale at 0), then onTimerEndEvent, once. At creation it starts the scene's HUD display.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Levels {

class LevelTimer : public engine::Behaviour {
public:
    // Level data: the countdown's length in seconds; 0 or less ends it at the first frame.
    float _duration = 0;

    engine::Event<> onTimerEndEvent;

    float currentTime() const { return _currentTime; } // seconds left
    bool isTimerEnd() const { return _isTimerEnd; }

    void Awake() override;
    void Update() override;

private:
    float _currentTime = 0;
    bool _isTimerEnd = false;
};

} // namespace Levels
