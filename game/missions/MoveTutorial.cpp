/*
 * Runs the joystick and jump lessons in sequence, each handler removing itself before the next
 * step begins.
 */
#include "game/missions/MoveTutorial.h"

#include "game/analytics/GameAnalitycs.h"
#include "kit/controls/Joystick.h"
#include "kit/controls/TouchButton.h"

using TutorialHints::SetShown;

namespace {
constexpr float kJumpHintDelay = 2;
} // namespace

void MoveTutorial::Start() {
    // Both hints are put away first, so the lesson starts with only hint 0 whatever state the
    // scene left them in.
    SetShown(_handTutorials, 0, false);
    SetShown(_handTutorials, 1, false);
    SetShown(_handTutorials, 0, true);
    if (_joystick)
        _joystick->onTouchDown.Add(this, &MoveTutorial::OnTouchJoystick);
    if (auto* analytics = GameAnalitycs::instance())
        analytics->LogEvent("tutorialStarted");
}

void MoveTutorial::OnTouchJoystick() {
    // Without this, each further touch of the joystick would start another delayed jump hint.
    if (_joystick)
        _joystick->onTouchDown.Remove(this, &MoveTutorial::OnTouchJoystick);
    SetShown(_handTutorials, 0, false);
    StartRoutine(ShowJumpLater());
}

engine::Routine MoveTutorial::ShowJumpLater() {
    co_await engine::WaitForSeconds{kJumpHintDelay};
    if (_jumpBtn)
        _jumpBtn->gameObject().SetActive(true);
    SetShown(_handTutorials, 1, true);
    // Subscribed only once the hint is up, so a jump made during the delay does not count as
    // following it.
    if (_jumpBtn)
        _jumpBtn->onTouchDown.Add(this, &MoveTutorial::OnTouchJump);
}

void MoveTutorial::OnTouchJump() {
    if (_jumpBtn)
        _jumpBtn->onTouchDown.Remove(this, &MoveTutorial::OnTouchJump);
    SetShown(_handTutorials, 1, false);
}
