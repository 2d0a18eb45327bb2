/*
 * Hides after showing, so an object in both lists ends hidden.
 */
#include "game/missions/MoveToCarTutorial.h"

void MoveToCarTutorial::OnPlayerEnter() {
    TutorialHints::SwitchPlayerHand(0);
    TutorialHints::SetAllShown(_showObjs, true);
    TutorialHints::SetAllShown(_hideObjs, false);
}
