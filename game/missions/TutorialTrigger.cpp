/*
 * Turns the player's first entry into one analytics event and one call of the derived step's
 * OnPlayerEnter.
 */
#include "game/missions/TutorialTrigger.h"

#include "engine/physics/Collider.h"
#include "game/analytics/GameAnalitycs.h"

std::string_view TutorialTrigger::StepName(TutorialStep step) {
    switch (step) {
    case TutorialStep::spawn:
        return "spawn";
    case TutorialStep::shoot:
        return "shoot";
    case TutorialStep::delete_:
        return "delete";
    case TutorialStep::moveObjects:
        return "moveObjects";
    case TutorialStep::moveToCar:
        return "moveToCar";
    case TutorialStep::sitInCar:
        return "sitInCar";
    case TutorialStep::complete:
        return "complete";
    }
    // Reached only by a number outside the enum, such as a bad value in scene data.
    return "unknown";
}

void TutorialTrigger::OnTriggerEnter(engine::Collider& other) {
    if (_isPlayerEnter || !other.CompareTag("Player"))
        return;
    // Set before the step's action runs, so a further entry cannot start it again.
    _isPlayerEnter = true;
    if (auto* analytics = GameAnalitycs::instance())
        analytics->LogEvent("tutorial", "step", StepName(_tutorialStep));
    OnPlayerEnter();
}
