/*
 * Teaches the car controls as a chain of one-shot touch handlers. Each handler drops its own
 * subscription, then Advance swaps the hint and subscribes the handler of the next button.
 */
#include "game/missions/EnterCarTutorial.h"

#include "kit/controls/TouchButton.h"

namespace {
using Handler = void (EnterCarTutorial::*)();
} // namespace

void EnterCarTutorial::OnPlayerEnter() {
    TutorialHints::SetShown(_handTutorials, enterVehicle, true);
    Listen(enterVehicle, &EnterCarTutorial::OnEnterCar, true);
}

void EnterCarTutorial::OnEnterCar() {
    TutorialHints::SetAllShown(_hideObjs, false);
    Listen(enterVehicle, &EnterCarTutorial::OnEnterCar, false);
    Advance(enterVehicle, &EnterCarTutorial::OnGas);
}

void EnterCarTutorial::OnGas() {
    Listen(gas, &EnterCarTutorial::OnGas, false);
    Advance(gas, &EnterCarTutorial::OnBrake);
}

void EnterCarTutorial::OnBrake() {
    Listen(brake, &EnterCarTutorial::OnBrake, false);
    Advance(brake, &EnterCarTutorial::OnRight);
}

void EnterCarTutorial::OnRight() {
    Listen(right, &EnterCarTutorial::OnRight, false);
    Advance(right, &EnterCarTutorial::OnLeft);
}

void EnterCarTutorial::OnLeft() {
    Listen(left, &EnterCarTutorial::OnLeft, false);
    TutorialHints::SetShown(_handTutorials, left, false);
}

void EnterCarTutorial::Advance(Button done, Handler next) {
    // Relies on consecutive Button values: gas (1) gives brake (2), which indexes both the hints
    // and the buttons. OnLeft does not call this, since left has no successor among the buttons.
    const auto following = static_cast<Button>(done + 1);
    TutorialHints::Swap(_handTutorials, done, following);
    Listen(following, next, true);
}

void EnterCarTutorial::Listen(Button button, Handler handler, bool add) {
    // A button that is not in the list or not assigned is passed over, so its handler never fires
    // and the chain waits there.
    if (button >= _buttons.size() || !_buttons[button])
        return;
    auto& touch = _buttons[button]->onTouchDown;
    if (add)
        touch.Add(this, handler);
    else
        touch.Remove(this, handler);
}
