#pragma once
// The shoot step: open the weapon menu (its button shows for this and stays), pick any weapon (the menu's
// exit stays disabled until then) and leave the menu; that opens the way on (the blocker `hiddenCollision`
// goes) and the last hint shows for 3 s.
#include "game/missions/TutorialHints.h"
#include "game/missions/TutorialTrigger.h"

namespace engine {
class Button;
}

class ShootTutorial : public TutorialTrigger {
public:
    // Scene data.
    TutorialHints::ObjectList _handTutorials;
    engine::Ref<engine::Button> _weaponMenuBtn;
    engine::Ref<engine::Button> _weaponExitBtn;

    bool isPickWeapon() const { return _isPickWeapon; }

    void OnDestroy() override;

protected:
    void OnPlayerEnter() override;

private:
    void OnOpenMenu();
    void OnPickWeapon();
    void OnExitMenu();

    bool _isPickWeapon = false;
};
