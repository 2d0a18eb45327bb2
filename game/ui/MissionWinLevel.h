#pragma once
// The win screen of the mission and tutorial scenes. A won level calls ShowWinMenu: the screen claims the
// player's in-menu flag for the rest of the scene, waits 3 s while an interstitial is about to start
// (outside the tutorial), shows its panel over the in-level panels and lays out one prize tile per prize,
// one every _showPrizesRate seconds. Its buttons are bound to the hub's navigation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace UI {

class MissionWinLevel : public engine::Behaviour {
public:
    // Scene data.
    const engine::Template* _prizeTemplate = nullptr; // a tile whose root carries PrizeUI
    engine::Ref<engine::GameObject> _prizeContainer;  // the tiles' parent, in prize order
    float _showPrizesRate = 0.25f;                    // seconds after each tile
    engine::Ref<engine::GameObject> _winMenu;
    std::vector<engine::Ref<engine::GameObject>> _otherMenus; // hidden when the panel opens
    engine::Ref<engine::GameObject> _goNextLevelButton;

    // Returns at the first wait; the rest runs on the main loop. waitForAds is not consulted.
    void ShowWinMenu(std::vector<int> prizeIds, bool waitForAds);

private:
    engine::Routine Show(std::vector<int> prizeIds);
    // The prize's name and icon from the catalogue; false for an id outside it.
    static bool Describe(int id, std::string& name, engine::SpritePtr& icon);
};

} // namespace UI
