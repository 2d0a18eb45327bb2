#include "kit/controls/TouchButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kit {

TouchButton& TouchButton::Create(std::string name, engine::RectTransform& parent, engine::Vector2 anchor,
                                 engine::Vector2 position, float size, const std::string& label) {
    auto& rect = engine::RectTransform::Create(name, &parent);
    rect.SetAnchor(anchor, {size, size}, position);
    rect.gameObject().AddComponent<engine::Image>().color = {1, 1, 1, 0.35f};
    if (!label.empty()) {
        auto& labelRect = engine::RectTransform::Create(name + "Label", &rect);
        labelRect.Stretch();
        auto& text = labelRect.gameObject().AddComponent<engine::Text>();
        text.text = label;
        text.fontSize = static_cast<int>(size * 0.22f);
        text.alignment = engine::TextAnchor::MiddleCenter;
        text.raycastTarget = false; // the button under it takes the touch
    }
    return rect.gameObject().AddComponent<TouchButton>();
}

void TouchButton::OnPointerDown(const engine::PointerEventData& data) {
    if (!isActiveAndEnabled() || pressed())
        return;
    _pointer = data.pointerId;
    _downPending = true;
    onTouchDown.Raise();
}

bool TouchButton::KeyDown() {
    if (!isActiveAndEnabled())
        return false;
    onTouchDown.Raise();
    return true;
}

void TouchButton::OnPointerUp(const engine::PointerEventData& data) {
    if (data.pointerId == _pointer)
        Release();
}

void TouchButton::OnDisable() {
    _downPending = false;
    Release();
}

void TouchButton::Release() {
    if (!pressed())
        return;
    _pointer = kNoPointer;
    onTouchUp.Raise();
}

} // namespace kit
