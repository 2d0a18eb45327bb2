#pragma once
// The moveToCar step: item 0 back into the right hand, `_showObjs` shown, then `_hideObjs` hidden.
#include "game/missions/TutorialHints.h"
#include "game/missions/TutorialTrigger.h"

class MoveToCarTutorial : public TutorialTrigger {
public:
    // Scene data.
    TutorialHints::ObjectList _showObjs;
    TutorialHints::ObjectList _hideObjs;

protected:
    void OnPlayerEnter() override;
};
