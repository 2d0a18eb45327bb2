#pragma once
// A value between minValue and maxValue, set from code or by pressing and dragging along the slider from
// left to right. The value is always clamped to the range (and rounded with wholeNumbers); onValueChanged
// is raised only when the value actually changes.
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // The filled part (its right anchor follows the value) and the handle (both anchors follow it).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    Event<float> onValueChanged;

    // The stored value, clamped to the current range.
    float value() const { return Clamp(_value); }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& data);
    void UpdateVisuals();
    float _value = 0.0f;
};

} // namespace engine
