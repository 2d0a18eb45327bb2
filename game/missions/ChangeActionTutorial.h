#pragma once
// What the delete and moveObjects steps share: they wait for the first press of the tool book's
// change-action button (the book steps its action by the button's own function), then disable that button
// again, give the use button back and show hint 1 for 3 s.
#include "game/missions/TutorialHints.h"
#include "game/missions/TutorialTrigger.h"

namespace engine {
class Button;
}
namespace kit {
class TouchButton;
}

class ChangeActionTutorial : public TutorialTrigger {
public:
    // Scene data.
    TutorialHints::ObjectList _handTutorials;
    engine::Ref<engine::Button> _changeActionButton;
    engine::Ref<kit::TouchButton> _shootButton;

protected:
    // Shows hint 0 and the change-action button, takes the use button away and waits for the press.
    void AwaitChangeAction();

private:
    void OnChangeAction();
};
