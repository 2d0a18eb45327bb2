#pragma once
// An item tile of the blocks and weapon menus and of the roulette strip: name, icon, a lock image for a
// locked item, a countdown for an item unlocked for a limited time, a selected look (its own scale), a
// pop-in shake on its first frame and an optional shrink when it goes. The caller decides what it shows.
#include "engine/core/Behaviour.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace UI {

class ItemButton : public engine::Behaviour {
public:
    // Template data.
    engine::Ref<engine::Button> _button;
    float _animationsDuration = 0.5f; // seconds: pop-in and selection; half of it for an animated destroy
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _timerObject;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::GameObject> _closedImage;
    float _selectedScale = 1.0f;
    float _defaultScale = 1.0f;

    // The tap target; the menus attach their pick action to its click event.
    engine::Button* button() const { return _button.get(); }
    float animationsDuration() const { return _animationsDuration; }
    bool isSelected() const { return _isSelected; }

    // Shows the name and icon; the lock image exactly when the item is not open. Without an icon the
    // name alone fills the tile.
    void SetVisual(const std::string& name, engine::SpritePtr icon, bool isOpened);
    // Starts (or restarts) the countdown at `time` seconds; its text comes on the next frame.
    void AddTemporaryTimer(float time);
    void SetSelected(bool isSelected, bool useAnimation);
    // Animated: a shrink over half the animation time, then the object goes.
    void Destroy(bool useAnimation);

    void Start() override;
    void Update() override;

private:
    bool _isSelected = false;
    bool _isDeleting = false;
    bool _isTimerVisible = false;
    engine::TimeSpan _timer;
};

} // namespace UI
