/*
 * Holds the current sensitivity in memory and mirrors each change to the kit's camera, with the
 * preference store as the lasting copy.
 */
#include "game/settings/SettingsManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "kit/character/CameraController.h"

#include <cmath>

namespace GameSettings {

void SettingsManager::InitSettings() {
    float stored = engine::Prefs::GetFloat(sensitivityKey, defaultSensitivity);
    // Must be tested before the range: comparisons with NaN are false, so NaN would pass as in
    // range.
    if (!std::isfinite(stored)) {
        engine::Log::Warning("Stored sensitivity is not a number, using {0}", defaultSensitivity);
        stored = defaultSensitivity;
    } else if (stored < minSensitivity || stored > maxSensitivity) {
        engine::Log::Warning("Stored sensitivity {0} is outside {1} to {2}, using {3}", stored,
                             minSensitivity, maxSensitivity, defaultSensitivity);
        stored = defaultSensitivity;
    }
    _sensitivity = stored;
    kit::CameraController::sensitivity = _sensitivity; // the kit's camera turns by it
}

void SettingsManager::UpdateSensitivity(float sens) {
    _sensitivity = sens;
    kit::CameraController::sensitivity = _sensitivity;
    engine::Prefs::SetFloat(sensitivityKey, sens);
}

// Empties only the values in memory; the stored preference stays, and the next InitSettings reads
// it back.
void SettingsManager::ClearSettings() {
    _sensitivity.reset();
    kit::CameraController::sensitivity.reset();
}

} // namespace GameSettings
