/*
 * Pairs each MenuButton under the content strip with the strip position that brings it into place,
 * then each frame picks the closest pair and eases the strip towards it. Awake collects the
 * buttons and Start their positions in the same order, so one index serves both lists. Update
 * selects first and moves second, so the glide heads for the button chosen in that frame.
 */
#include "game/ui/MenuButtonsScroll.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>

namespace UI {

void MenuButtonsScroll::Awake() {
    if (!_contentRTF) {
        engine::Log::Warning("MenuButtonsScroll on {0} has no content strip", gameObject().name());
        return;
    }
    for (auto* button : _contentRTF->gameObject().GetComponentsInChildren<MenuButton>())
        _buttons.push_back(button);
}

// The buttons' places are final only after the scene's first layout pass, which runs between the scene's
// creation and the first Start; the glide targets are read here for that reason.
void MenuButtonsScroll::Start() {
    for (auto& button : _buttons) {
        auto local = button->transform().localPosition();
        // Negated because the strip moves opposite to the button it reveals: a button at local x
        // 300 is reached when the strip stands at x -300.
        _buttonsPosition.push_back({-local.x, -local.y});
    }
}

void MenuButtonsScroll::Update() {
    // An empty position list must stop here, since index 0 is used below without a range check.
    if (!_contentRTF || _buttonsPosition.empty())
        return;
    UpdateButtonsSelection();
    UpdateContentPosition();
}

void MenuButtonsScroll::UpdateButtonsSelection() {
    const float p = _contentRTF->anchoredPosition.x;
    float best = std::numeric_limits<float>::max();
    int nearest = _nearestButtonId;
    for (int i = 0; i < static_cast<int>(_buttonsPosition.size()); ++i) {
        float distance = std::fabs(p - _buttonsPosition[i].x);
        if (distance <= best) { // ties go to the later button
            best = distance;
            nearest = i;
        }
    }
    if (nearest == _nearestButtonId)
        return;
    if (_buttons[_nearestButtonId])
        _buttons[_nearestButtonId]->SetSelected(false);
    _nearestButtonId = nearest;
    if (_buttons[_nearestButtonId])
        _buttons[_nearestButtonId]->SetSelected(true);
}

void MenuButtonsScroll::UpdateContentPosition() {
    if (_isScrolling)
        return;
    // The clamp keeps the weight within 0 to 1, so a long frame lands on the target instead of
    // passing it.
    const float t = engine::Mathf::Clamp01(_snapSpeed * engine::Time::deltaTime());
    // Smoothstep of t: at speed 8 and a 0.025 s frame, t is 0.2 and s is 0.12 - 0.016 = 0.104, so
    // the strip covers about a tenth of the remaining distance.
    const float s = 3 * t * t - 2 * t * t * t;
    const float p = _contentRTF->anchoredPosition.x;
    _contentTargetPosition.x = _buttonsPosition[_nearestButtonId].x * s + p * (1 - s);
    _contentRTF->anchoredPosition = {_contentTargetPosition.x, _contentTargetPosition.y};
}

} // namespace UI
