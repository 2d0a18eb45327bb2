/*
 * Turns one pointer's position into a stick value and moves the knob to match. OnPointerDown
 * claims the pointer by its id, and drags and lifts with another id are ignored until Release
 * gives it up. MoveTo is the one place that computes a push, while Release resets value, knob and
 * colour together.
 */
#include "kit/controls/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/controls/ControlIcons.h"

namespace kit {

using engine::RectTransform;
using engine::Vector2;

namespace {
constexpr engine::Color kKnobColor{1, 1, 1, 0.55f}, kHeldKnobColor{1, 1, 1, 0.9f};
}

Joystick& Joystick::Create(std::string name, RectTransform& parent, Vector2 anchor, Vector2 position,
                           float size) {
    auto& rect = RectTransform::Create(std::move(name), &parent);
    rect.SetAnchor(anchor, {size, size}, position);
    auto& base = rect.gameObject().AddComponent<engine::Image>();
    base.sprite = ControlIcons::Disc();
    base.color = {0.08f, 0.1f, 0.18f, 0.35f};
    auto& rim = RectTransform::Create("Rim", &rect);
    rim.Stretch();
    auto& rimImage = rim.gameObject().AddComponent<engine::Image>();
    rimImage.sprite = ControlIcons::Rim();
    rimImage.color = {1, 1, 1, 0.5f};
    // Rim and knob let touches through, so the base disc under them is what a finger hits.
    rimImage.raycastTarget = false;
    auto& knob = RectTransform::Create("Knob", &rect);
    knob.SetAnchor({0.5f, 0.5f}, {size * 0.4f, size * 0.4f});
    auto& knobImage = knob.gameObject().AddComponent<engine::Image>();
    knobImage.sprite = ControlIcons::Disc();
    knobImage.color = kKnobColor;
    knobImage.raycastTarget = false;
    auto& stick = rect.gameObject().AddComponent<Joystick>();
    stick.knob = &knob;
    // At the default size of 320 this gives a travel of 120, with a knob 128 across.
    stick.radius = size * 0.375f;
    return stick;
}

void Joystick::OnPointerDown(const engine::PointerEventData& data) {
    if (!isActiveAndEnabled() || pressed())
        return;
    _pointer = data.pointerId;
    ShowHeld(true);
    onTouchDown.Raise();
    // Placing the knob at once means a touch off centre already pushes, without a drag. It follows
    // the event, so listeners of onTouchDown still read a value of zero.
    MoveTo(data.position);
}

// Leaves _pointer and _value alone: a key neither makes pressed() true nor blocks a finger from
// taking the stick.
void Joystick::KeyDown() {
    if (isActiveAndEnabled())
        onTouchDown.Raise();
}

void Joystick::OnDrag(const engine::PointerEventData& data) {
    if (data.pointerId == _pointer)
        MoveTo(data.position);
}

void Joystick::OnPointerUp(const engine::PointerEventData& data) {
    if (data.pointerId == _pointer)
        Release();
}

void Joystick::OnDisable() {
    // Without this a stick disabled in mid-push would keep its last value and go on counting as
    // pressed.
    Release();
}

void Joystick::MoveTo(Vector2 screenPosition) {
    auto* rect = GetComponent<RectTransform>();
    auto* canvas = rect ? rect->rootCanvas() : nullptr;
    if (!rect || radius <= 0.0f)
        return;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Radius is in canvas pixels and the pointer in screen pixels, hence the scale. With radius
    // 120 and scale 2 a full push is 240 screen pixels, so a finger 120 to the right gives 0.5 and
    // the knob moves 60 canvas pixels.
    const Vector2 offset = (screenPosition - rect->screenRect().center()) / (radius * scale);
    // Only longer offsets are cut to length 1; shorter ones keep their strength.
    _value = offset.magnitude() > 1.0f ? offset.normalized() : offset;
    if (knob)
        knob->anchoredPosition = _value * radius;
}

void Joystick::Release() {
    _pointer = kNoPointer;
    _value = {};
    if (knob)
        knob->anchoredPosition = {};
    ShowHeld(false);
}

// The knob lights up while a finger holds it.
void Joystick::ShowHeld(bool held) {
    if (auto* image = knob ? knob->GetComponent<engine::Image>() : nullptr)
        image->color = held ? kHeldKnobColor : kKnobColor;
}

} // namespace kit
