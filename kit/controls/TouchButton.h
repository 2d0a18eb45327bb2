#pragma once
// An on-screen button of the control rig ("JumpButton", "ShootButton", ...). It raises onTouchDown the
// moment a pointer goes down on it and onTouchUp when that pointer is lifted; while its component is
// disabled it ignores touches. `pressed` holds between the two. The UI routes touches after the frame
// update, so readers polling in Update take each touch once with TakeDown (a tap shorter than a frame too).
// A key standing in for the button (Space for jump, E for the car) goes through KeyDown, so listeners of
// onTouchDown hear the key as they hear a finger.
// It shows its press as the engine's buttons do: its face darker and the whole button a little smaller,
// with a click. While its component is disabled it fades as the engine's disabled buttons do: face, rim and
// icon tinted by `disabledTint`.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <utility>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace kit {

class TouchButton : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    static constexpr float kPressedScale = 0.9f;

    // A round button under `parent` at `position` (canvas pixels from the anchor), `size` across, with
    // `icon` (white on clear) in its middle.
    static TouchButton& Create(std::string name, engine::RectTransform& parent, engine::Vector2 anchor,
                               engine::Vector2 position, float size = 160.0f,
                               engine::SpritePtr icon = nullptr);

    engine::Event<> onTouchDown;
    engine::Event<> onTouchUp;

    engine::Ref<engine::Image> face; // tinted while pressed
    engine::Ref<engine::Image> rim;
    engine::Ref<engine::Image> icon;
    engine::Color normalColor{0.08f, 0.1f, 0.18f, 0.45f};
    engine::Color pressedColor{0.02f, 0.03f, 0.07f, 0.7f};
    engine::Color rimColor{1, 1, 1, 0.7f};
    engine::Color iconColor{1, 1, 1, 0.95f};
    engine::Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool pressed() const { return _pointer != kNoPointer; }
    bool TakeDown() { return std::exchange(_downPending, false); }
    // The button's key went down: raises onTouchDown as a touch would and answers true; answers false and
    // raises nothing while the button is hidden or disabled.
    bool KeyDown();

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kNoPointer = -1000;
    void Release();
    void ShowPressed(bool pressed);
    void ShowEnabled(bool enabled);
    int _pointer = kNoPointer;
    bool _downPending = false;
};

} // namespace kit
