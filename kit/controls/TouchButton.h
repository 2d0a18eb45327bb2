#pragma once
// An on-screen button of the control rig ("JumpButton", "ShootButton", ...). It raises onTouchDown the
// moment a pointer goes down on it and onTouchUp when that pointer is lifted; while its component is
// disabled it ignores touches. `pressed` holds between the two. The UI routes touches after the frame
// update, so readers polling in Update take each touch once with TakeDown (a tap shorter than a frame too).
// A key standing in for the button (Space for jump, E for the car) goes through KeyDown, so listeners of
// onTouchDown hear the key as they hear a finger.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

#include <string>
#include <utility>

namespace engine {
class RectTransform;
}

namespace kit {

class TouchButton : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    // A button object with an image and a label under `parent`, at `position` (canvas pixels from the
    // anchor).
    static TouchButton& Create(std::string name, engine::RectTransform& parent, engine::Vector2 anchor,
                               engine::Vector2 position, float size = 160.0f, const std::string& label = "");

    engine::Event<> onTouchDown;
    engine::Event<> onTouchUp;

    bool pressed() const { return _pointer != kNoPointer; }
    bool TakeDown() { return std::exchange(_downPending, false); }
    // The button's key went down: raises onTouchDown as a touch would and answers true; answers false and
    // raises nothing while the button is hidden or disabled.
    bool KeyDown();

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    static constexpr int kNoPointer = -1000;
    void Release();
    int _pointer = kNoPointer;
    bool _downPending = false;
};

} // namespace kit
