#pragma once
// The text display of a mission countdown: started once with the level's duration, it counts down in game
// time by itself and shows minutes and seconds ("2:5"), stopping at "0:0".
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace UI {

class UITimer : public engine::Behaviour {
public:
    // Scene data: the text; its object is shown by SetTime.
    engine::Ref<engine::Text> _timer;

    bool isRunning() const { return _isHaveTime; }
    float currentTime() const { return _currentTime; }

    // Starts (or restarts) the countdown; the text is first written on the next frame.
    void SetTime(float duration);

    void Update() override;

private:
    void UpdateTimeText();

    bool _isHaveTime = false;
    float _currentTime = 0;
};

} // namespace UI
