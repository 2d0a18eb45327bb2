/*
 * Animates a menu button's scale: SetSelected eases it to the scale of its state, and a press
 * shrinks it briefly and brings it back. Both kill a running tween first, so that two do not write
 * the same scale.
 */
#include "game/ui/MenuButton.h"

#include "engine/anim/Easing.h"
#include "engine/anim/Tweens.h"

namespace UI {

using engine::Tweens;

void MenuButton::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    _button = GetComponent<engine::Button>();
    if (_button)
        _button->onClick.Add(this, "menu button press", [this] { OnPress(); });
}

void MenuButton::SetSelected(bool state) {
    if (!_rectTransform)
        return;
    auto& target = _rectTransform->transform();
    if (Tweens::IsTweening(target))
        Tweens::Kill(target);
    _isSelected = state;
    Tweens::Scale(target, StateScale(), _changeScaleDuration).SetEase(engine::Ease::OutElastic);
}

void MenuButton::OnPress() {
    if (!_rectTransform)
        return;
    auto& target = _rectTransform->transform();
    if (Tweens::IsTweening(target))
        Tweens::Kill(target);
    // The callback runs later, hence the checked Ref. It reads StateScale() anew: a state scale of
    // 1 goes to 0.8 and back to 1.
    engine::Ref<MenuButton> self = this;
    // Killed before it completes (a new selection), the bounce never starts its way back.
    Tweens::Scale(target, StateScale() - 0.2f, 0.08f).OnComplete([self] {
        if (self && self->_rectTransform)
            Tweens::Scale(self->_rectTransform->transform(), self->StateScale(), 0.08f);
    });
}

} // namespace UI
