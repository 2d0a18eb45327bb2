/*
 * Drives the look of one tile: callers set its visuals, selection and timer, Start plays the
 * pop-in and Update runs the countdown. Selection, pop-in and removal all animate the scale of the
 * same transform, so _isDeleting keeps the first two from disturbing a shrink that has begun.
 */
#include "game/ui/ItemButton.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CountdownText.h"

#include <algorithm>

namespace UI {

void ItemButton::SetVisual(const std::string& name, engine::SpritePtr icon, bool isOpened) {
    if (auto* text = _name.get())
        text->text = name;
    if (auto* image = _icon.get()) {
        image->sprite = icon;
        image->gameObject().SetActive(icon != nullptr);
    }
    if (auto* closed = _closedImage.get())
        closed->SetActive(!isOpened);
}

void ItemButton::AddTemporaryTimer(float time) {
    if (auto* timer = _timerObject.get())
        timer->SetActive(true);
    _isTimerVisible = true;
    _timer = WholeMilliseconds(time);
}

void ItemButton::SetSelected(bool isSelected, bool useAnimation) {
    // An unchanged state returns early, so a repeated call does not restart the animation.
    if (isSelected == _isSelected || _isDeleting)
        return;
    // A tween still running would go on writing the scale over the new one.
    engine::Tweens::Kill(transform());
    _isSelected = isSelected;
    const float target = isSelected ? _selectedScale : _defaultScale;
    if (useAnimation)
        engine::Tweens::Scale(transform(), target, _animationsDuration).SetEase(engine::Ease::OutElastic);
    else
        transform().SetLocalScale({target, target, target});
}

void ItemButton::Destroy(bool useAnimation) {
    _isDeleting = true;
    if (!useAnimation) {
        engine::Destroy(gameObject());
        return;
    }
    // The shrink ends after this call has returned, and the object may be gone by then, so the
    // callback checks a Ref instead of using a raw pointer.
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::Tweens::Scale(transform(), 0, _animationsDuration / 2)
        .SetEase(engine::Ease::OutElastic)
        .OnComplete([self] {
            if (auto* object = self.get())
                engine::Destroy(object);
        });
}

void ItemButton::Start() {
    if (_isDeleting)
        return;
    engine::Tweens::ShakeScale(transform(), _animationsDuration, 0.5f, 7, 90, true)
        .SetEase(engine::Ease::OutElastic);
}

void ItemButton::Update() {
    if (!_isTimerVisible)
        return;
    // The remainder can fall below zero: 10 ms left minus a 17 ms frame gives -7 ms, which the
    // clamp below shows as 0:0.
    _timer = _timer - WholeMilliseconds(engine::Time::deltaTime());
    if (auto* text = _timerText.get())
        text->text = CountdownText(std::max(_timer, engine::TimeSpan::Zero()));
    if (_timer.ticks() <= 0) {
        _isTimerVisible = false;
        if (auto* timer = _timerObject.get())
            timer->SetActive(false);
        if (auto* closed = _closedImage.get())
            closed->SetActive(true);
    }
}

} // namespace UI
