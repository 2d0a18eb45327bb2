#pragma once
// The tutorial's first lesson, from the scene's start: hint 0 points at the joystick; its first touch
// hides it and, 2 s of game time later, shows the jump button with hint 1, which its first touch hides.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/missions/TutorialHints.h"

namespace kit {
class Joystick;
class TouchButton;
} // namespace kit

class MoveTutorial : public engine::Behaviour {
public:
    // Scene data.
    TutorialHints::ObjectList _handTutorials;
    engine::Ref<kit::Joystick> _joystick;
    engine::Ref<kit::TouchButton> _jumpBtn;

    void Start() override;

private:
    void OnTouchJoystick();
    void OnTouchJump();
    engine::Routine ShowJumpLater();
};
