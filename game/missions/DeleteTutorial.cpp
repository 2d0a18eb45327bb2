/*
 * Prepares the book and the scene first, then leaves the wait for the press to the base's
 * AwaitChangeAction.
 */
#include "game/missions/DeleteTutorial.h"

#include "engine/core/Object.h"
#include "game/sandbox/ToolBook.h"

void DeleteTutorial::OnPlayerEnter() {
    TutorialHints::SwitchPlayerHand(kBookSwitchId);
    if (auto* book = engine::FindObjectOfType<Items::Tools::ToolBook>())
        book->SetConstructionObject(nullptr);
    TutorialHints::SetAllShown(_hideObjs, false);
    AwaitChangeAction();
}
