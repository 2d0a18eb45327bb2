/*
 * Builds a round button from a face, a rim and an optional icon, and tracks the one pointer
 * holding it. A press sets both _pointer, which lasts until Release, and _downPending, which lasts
 * until TakeDown reads it or the button is disabled. Lifting the pointer and disabling the button
 * both end a press through Release, so onTouchUp is raised once for a press.
 */
#include "kit/controls/TouchButton.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/controls/ControlIcons.h"

namespace kit {

namespace {
// A picture over the whole of `parent` (or `size` across in its middle) that lets touches through.
engine::Image& Layer(engine::RectTransform& parent, const std::string& name, engine::SpritePtr sprite,
                     engine::Color color, float size = 0) {
    auto& rect = engine::RectTransform::Create(name, &parent);
    if (size > 0)
        rect.SetAnchor({0.5f, 0.5f}, {size, size});
    else
        rect.Stretch();
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.preserveAspect = true;
    image.raycastTarget = false; // the button under it takes the touch
    return image;
}
} // namespace

TouchButton& TouchButton::Create(std::string name, engine::RectTransform& parent, engine::Vector2 anchor,
                                 engine::Vector2 position, float size, engine::SpritePtr icon) {
    auto& rect = engine::RectTransform::Create(name, &parent);
    rect.SetAnchor(anchor, {size, size}, position);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = ControlIcons::Disc();
    auto& button = rect.gameObject().AddComponent<TouchButton>();
    button.face = &image;
    image.color = button.normalColor;
    button.rim = &Layer(rect, rect.name() + "Rim", ControlIcons::Rim(), button.rimColor);
    // Without an icon the reference stays empty, and ShowEnabled skips it. At the default size of
    // 160 the icon is 80 across.
    if (icon)
        button.icon = &Layer(rect, rect.name() + "Icon", std::move(icon), button.iconColor, size * 0.5f);
    return button;
}

void TouchButton::OnPointerDown(const engine::PointerEventData& data) {
    if (!isActiveAndEnabled() || pressed())
        return;
    _pointer = data.pointerId;
    _downPending = true;
    ShowPressed(true);
    if (auto* audio = engine::AudioSystem::Existing())
        audio->PlayOneShot(engine::AudioClip::Click(), 0.5f);
    onTouchDown.Raise();
}

// Sets neither _pointer nor _downPending, so pressed() and TakeDown() do not report a key, and no
// onTouchUp follows.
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

void TouchButton::OnEnable() {
    ShowEnabled(true);
}

void TouchButton::OnDisable() {
    // A tap not yet taken is dropped, so it cannot fire after the button is enabled again.
    _downPending = false;
    Release();
    // Has to come after Release, which puts the face back to its untinted normalColor.
    ShowEnabled(false);
}

void TouchButton::Release() {
    if (!pressed())
        return;
    // Cleared before the event, so listeners of onTouchUp already see pressed() as false.
    _pointer = kNoPointer;
    ShowPressed(false);
    onTouchUp.Raise();
}

void TouchButton::ShowPressed(bool pressed) {
    if (face)
        face->color = pressed ? pressedColor : normalColor;
    const float scale = pressed ? kPressedScale : 1.0f;
    transform().SetLocalScale({scale, scale, 1});
}

void TouchButton::ShowEnabled(bool enabled) {
    const engine::Color tint = enabled ? engine::Color::white() : disabledTint;
    // The tint is applied to the stored base colours and not to the current ones, so repeated
    // disabling does not fade the button further.
    if (face)
        face->color = normalColor * tint;
    if (rim)
        rim->color = rimColor * tint;
    if (icon)
        icon->color = iconColor * tint;
}

} // namespace kit
