#pragma once
// One big button of the main menu's carousel: it grows when the carousel selects it, shrinks back when
// deselected, and bounces on a tap.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace UI {

class MenuButton : public engine::Behaviour {
public:
    // Scene data: uniform scales and the select tween's length in seconds.
    float _defaultScale = 1.0f;
    float _selectedScale = 1.2f;
    float _changeScaleDuration = 0.4f;

    void SetSelected(bool state);
    bool isSelected() const { return _isSelected; }

    void Awake() override;

private:
    float StateScale() const { return _isSelected ? _selectedScale : _defaultScale; }
    void OnPress();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Button> _button;
    bool _isSelected = false;
};

} // namespace UI
