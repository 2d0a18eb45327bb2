#pragma once
// The delete step: the tool book comes into the hand (switch id 1) with no object chosen, `_hideObjs` go,
// and the change-action button shows; its first press steps the book to Destroy (see
// ChangeActionTutorial).
#include "game/missions/ChangeActionTutorial.h"

class DeleteTutorial : public ChangeActionTutorial {
public:
    static constexpr int kBookSwitchId = 1;

    // Scene data.
    TutorialHints::ObjectList _hideObjs;

protected:
    void OnPlayerEnter() override;
};
