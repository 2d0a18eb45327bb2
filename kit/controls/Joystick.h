#pragma once
// The on-screen movement stick. A pointer going down on its area raises onTouchDown and takes the stick;
// dragging moves the knob up to `radius` canvas pixels from the centre; `value` is the knob's offset
// scaled to -1..1 on each axis (length at most 1), zero when released. Disabled, it ignores touches.
// The move keys stand in for it: their first press raises onTouchDown too (KeyDown).
// Round, with a knob that lights up while held.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

#include <string>

namespace engine {
class RectTransform;
}

namespace kit {

class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    static Joystick& Create(std::string name, engine::RectTransform& parent, engine::Vector2 anchor,
                            engine::Vector2 position, float size = 320.0f);

    float radius = 120.0f; // canvas pixels of knob travel for a full push
    engine::Ref<engine::RectTransform> knob;
    engine::Event<> onTouchDown;

    engine::Vector2 value() const { return _value; }
    bool pressed() const { return _pointer != kNoPointer; }
    // A move key went down: raises onTouchDown as a touch would, unless the stick is hidden or disabled.
    void KeyDown();

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    bool useDragThreshold() const override { return false; }
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    static constexpr int kNoPointer = -1000;
    void MoveTo(engine::Vector2 screenPosition);
    void Release();
    void ShowHeld(bool held);
    int _pointer = kNoPointer;
    engine::Vector2 _value;
};

} // namespace kit
