#pragma once
// The main menu's carousel: each frame the button resting nearest to the strip's position is selected,
// and while the player is not dragging the strip it glides to that button (an ease of the remaining
// distance, no overshoot). The scene binds the start and end of a drag of the strip to SetIsScrolling.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MenuButton.h"

#include <vector>

namespace UI {

class MenuButtonsScroll : public engine::Behaviour {
public:
    // Scene data: the strip that holds the buttons, and the glide's speed factor per second.
    engine::Ref<engine::RectTransform> _contentRTF;
    float _snapSpeed = 8.0f;

    void SetIsScrolling(bool state) { _isScrolling = state; }

    int nearestButtonId() const { return _nearestButtonId; }
    int buttonCount() const { return static_cast<int>(_buttons.size()); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateButtonsSelection();
    void UpdateContentPosition();

    engine::Vector2 _contentTargetPosition;
    std::vector<engine::Ref<MenuButton>> _buttons;
    std::vector<engine::Vector2> _buttonsPosition;
    int _nearestButtonId = 0;
    bool _isScrolling = false;
};

} // namespace UI
