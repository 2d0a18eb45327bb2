/*
 * Swaps the use button for the change-action button until its first press, then swaps them back;
 * OnChangeAction undoes what AwaitChangeAction set up.
 */
#include "game/missions/ChangeActionTutorial.h"

#include "engine/ui/Button.h"
#include "kit/controls/TouchButton.h"

namespace {
constexpr float kLastHintSeconds = 3;
} // namespace

void ChangeActionTutorial::AwaitChangeAction() {
    if (_shootButton)
        _shootButton->SetEnabled(false);
    TutorialHints::SetShown(_handTutorials, 0, true);
    if (auto* button = _changeActionButton.get()) {
        button->gameObject().SetActive(true);
        button->SetEnabled(true);
        button->onClick.Add(this, &ChangeActionTutorial::OnChangeAction);
    }
}

void ChangeActionTutorial::OnChangeAction() {
    if (auto* button = _changeActionButton.get()) {
        // Dropping the subscription makes the lesson one-shot: later presses cannot swap the hints
        // again or start another timed hide.
        button->onClick.Remove(this, &ChangeActionTutorial::OnChangeAction);
        button->SetEnabled(false);
    }
    TutorialHints::Swap(_handTutorials, 0, 1);
    // Given back before the timed hide starts, so the player can shoot while hint 1 is still
    // showing.
    if (_shootButton)
        _shootButton->SetEnabled(true);
    StartRoutine(TutorialHints::HideAfter(_handTutorials, 1, kLastHintSeconds));
}
