#pragma once
// The moveObjects step: the change-action button is enabled again; its first press steps the book to Move
// (see ChangeActionTutorial).
#include "game/missions/ChangeActionTutorial.h"

class MoveObjectsTutorial : public ChangeActionTutorial {
protected:
    void OnPlayerEnter() override { AwaitChangeAction(); }
};
