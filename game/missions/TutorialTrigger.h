#pragma once
// A step of the tutorial course: a trigger volume that fires once, at the first entry of a collider tagged
// "Player". It reports the step ("tutorial" with "step" = the step's name) and runs the step's own action.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string_view>

class TutorialTrigger : public engine::Behaviour {
public:
    // The steps in course order; the name is what analytics receives.
    enum class TutorialStep : int { spawn = 0, shoot, delete_, moveObjects, moveToCar, sitInCar, complete };
    static std::string_view StepName(TutorialStep step);

    // Scene data.
    TutorialStep _tutorialStep = TutorialStep::spawn;
    engine::Ref<engine::GameObject> hiddenCollision; // an invisible blocker; only the shoot step uses it

    bool isPlayerEnter() const { return _isPlayerEnter; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    virtual void OnPlayerEnter() = 0;

private:
    bool _isPlayerEnter = false;
};
