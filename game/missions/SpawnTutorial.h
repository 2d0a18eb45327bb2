#pragma once
// The spawn step: open the blocks menu (its button shows for this and hides for good once pressed), pick
// item 15 (the menu's exit stays disabled until then, other picks are ignored), leave the menu, and press
// the use button to put the object down; half a second later the right hand goes back to item 0.
#include "game/missions/TutorialHints.h"
#include "game/missions/TutorialTrigger.h"

namespace engine {
class Button;
}
namespace kit {
class TouchButton;
}

class SpawnTutorial : public TutorialTrigger {
public:
    static constexpr int kItemToPick = 15;

    // Scene data.
    TutorialHints::ObjectList _handTutorials;
    engine::Ref<engine::Button> _itemsMenuButton;
    engine::Ref<engine::Button> _blocksMenuExitButton;
    engine::Ref<kit::TouchButton> _shootButton;

    bool isPickItem() const { return _isPickItem; }

    void OnDestroy() override;

protected:
    void OnPlayerEnter() override;

private:
    void OnOpenMenu();
    void OnPickItem(int itemId);
    void OnExitMenu();
    void OnShoot();
    void SwitchToHands();

    bool _isPickItem = false;
};
