#pragma once
// A tile of the mission grid: the mission number (or "soon" past the last mission) on a background that
// shows whether the mission is open.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

class LevelButton : public engine::Behaviour {
public:
    // Template data.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Image> _levelBG;
    engine::Color _openedLevelBGColor{0.2f, 0.6f, 0.3f, 1};
    engine::Color _closedLevelBGColor{0.3f, 0.3f, 0.35f, 1};

    engine::Button* button() const { return _button.get(); }

    void SetVisual(int levelNumber, bool isOpened, bool isExist);
};

} // namespace UI
