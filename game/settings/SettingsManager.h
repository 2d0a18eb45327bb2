#pragma once
#include <optional>

namespace GameSettings {

// The look sensitivity for the whole run, read once from the preference store and written on each change.
class SettingsManager {
public:
    SettingsManager() = delete;

    static constexpr const char* sensitivityKey = "Sensitivity";
    static constexpr float defaultSensitivity = 0.5f;
    // The slider's range; a stored value outside it reads as the default.
    static constexpr float minSensitivity = 0.1f;
    static constexpr float maxSensitivity = 1.0f;

    // None until InitSettings has run and after ClearSettings.
    static std::optional<float> sensitivity() { return _sensitivity; }

    static void InitSettings();
    static void UpdateSensitivity(float sens);
    static void ClearSettings();

private:
    static inline std::optional<float> _sensitivity;
};

} // namespace GameSettings
