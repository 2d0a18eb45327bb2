/*
 * Subtracts frame time from a running countdown and rewrites the text each frame until it reaches
 * zero.
 */
#include "game/ui/UITimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/CountdownText.h"

namespace UI {

void UITimer::SetTime(float duration) {
    _isHaveTime = true;
    _currentTime = duration;
    if (auto* text = _timer.get())
        text->gameObject().SetActive(true);
}

void UITimer::Update() {
    if (!_isHaveTime)
        return;
    _currentTime -= engine::Time::deltaTime();
    // Clamped before the text is written, so the last frame shows zero and not a negative time:
    // 0.01 s left minus a 0.016 s frame becomes 0.
    if (_currentTime <= 0) {
        _currentTime = 0;
        _isHaveTime = false;
    }
    UpdateTimeText();
}

void UITimer::UpdateTimeText() {
    if (auto* text = _timer.get())
        text->text = CountdownText(WholeMilliseconds(_currentTime));
}

} // namespace UI
