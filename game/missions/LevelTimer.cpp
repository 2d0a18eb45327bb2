#include "game/missions/LevelTimer.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/ui/UITimer.h"

namespace Levels {

void LevelTimer::Awake() {
    // The scene's display counts down by itself from here on; a scene without one shows no countdown.
    if (auto* display = engine::FindObjectOfType<UI::UITimer>(true))
        display->SetTime(_duration);
    _currentTime = _duration;
}

void LevelTimer::Update() {
    if (_isTimerEnd)
        return;
    _currentTime -= engine::Time::deltaTime();
    if (_currentTime <= 0) {
        _isTimerEnd = true;
        onTimerEndEvent.Raise();
    }
}

} // namespace Levels
