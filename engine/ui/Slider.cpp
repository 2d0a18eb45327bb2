/*
 * Turns values and pointer positions into one number within the range and moves the fill and
 * handle anchors to match. Each setter ends in Set, which stores the value and updates the visuals
 * before raising the event, so listeners see a finished slider.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
    if (!std::isfinite(v))
        v = minValue; // a broken input keeps the slider usable
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) {
        // Rounding may leave the range (a maximum of 0.8 rounds 0.7 up to 1): step back inside.
        float r = std::round(v);
        if (r > hi)
            r = std::floor(hi);
        if (r < lo)
            r = std::ceil(lo);
        // For a range of 0.2 to 0.8, an input of 0.7 rounds to 1, drops to 0, then rises to 1,
        // which is still outside, so 0.7 stays.
        if (r >= lo && r <= hi)
            v = r; // a range with no whole number in it keeps the clamped value
    }
    return v;
}

void Slider::Set(float v, bool notify) {
    float before = value();
    _value = Clamp(v);
    UpdateVisuals();
    if (notify && _value != before)
        onValueChanged.Raise(_value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // The equality test prevents a division by zero. A reversed range works too: from 10 to 0, the
    // value 8 gives -2 / -10 = 0.2.
    return maxValue == minValue ? 0.0f : std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFromPointer(const PointerEventData& data) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || !IsInteractable())
        return;
    Rect r = rt->screenRect();
    if (r.width > 0)
        SetNormalizedValue((data.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (auto* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (auto* handle = handleRect.get())
        handle->anchorMin.x = handle->anchorMax.x = t;
}

} // namespace engine
