#pragma once
// Connects the settings panel's slider with the stored look sensitivity.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace GameSettings {

class SensitivitySetting : public engine::Behaviour {
public:
    // Scene data: the panel's slider (its range and step are the slider's own scene data).
    engine::Ref<engine::Slider> _slider;

    // When the panel is shown, the slider shows the current sensitivity.
    void OnEnable() override;
    // Bound in the scene to the slider's value-changed event.
    void OnChangeValue();
};

} // namespace GameSettings
