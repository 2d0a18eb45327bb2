#pragma once
// The last step: stores "Tutorial" = 1, so later launches open the main menu.
#include "game/missions/TutorialTrigger.h"

class TutorialComplete : public TutorialTrigger {
protected:
    void OnPlayerEnter() override;
};
