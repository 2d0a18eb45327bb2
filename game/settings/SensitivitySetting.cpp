#include "game/settings/SensitivitySetting.h"

#include "game/settings/SettingsManager.h"

namespace GameSettings {

void SensitivitySetting::OnEnable() {
    if (!_slider)
        return;
    // Setting the value notifies the slider's listeners, which store the same value again: harmless.
    _slider->SetValue(SettingsManager::sensitivity().value_or(SettingsManager::defaultSensitivity));
}

void SensitivitySetting::OnChangeValue() {
    if (_slider)
        SettingsManager::UpdateSensitivity(_slider->value());
}

} // namespace GameSettings
