#pragma once
// The sitInCar step, a chain over five on-screen buttons (enter vehicle, gas, brake, right, left): each
// hint waits for the first touch of its button, then the next one shows; entering the car also hides
// `_hideObjs`. The last touch hides the last hint.
#include "game/missions/TutorialHints.h"
#include "game/missions/TutorialTrigger.h"

#include <vector>

namespace kit {
class TouchButton;
}

class EnterCarTutorial : public TutorialTrigger {
public:
    enum Button : size_t { enterVehicle = 0, gas, brake, right, left, buttonCount };

    // Scene data.
    TutorialHints::ObjectList _hideObjs;
    TutorialHints::ObjectList _handTutorials;
    std::vector<engine::Ref<kit::TouchButton>> _buttons; // in the order of Button

protected:
    void OnPlayerEnter() override;

private:
    void OnEnterCar();
    void OnGas();
    void OnBrake();
    void OnRight();
    void OnLeft();
    // Stops listening to `done`, moves the hint on from it and, unless it was the last, listens to the next
    // button with `next`.
    void Advance(Button done, void (EnterCarTutorial::*next)());
    void Listen(Button button, void (EnterCarTutorial::*handler)(), bool add);
};
