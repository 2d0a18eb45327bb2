/*
 * Turns two settings into the engine's thrust and its on/off state. The casts rely on the order of
 * the pushes in Awake: index 0 is the force, index 1 the lever.
 */
#include "game/customization/CustomizableRocketEngine.h"

#include "engine/core/Mathf.h"
#include "game/customization/LeverSetting.h"
#include "game/customization/SetValueWithRangeSetting.h"

#include <memory>

namespace ObjectCustomSystem {

void CustomizableRocketEngine::Awake() {
    СustomizableObject::Awake();
    _rocketEngine = GetComponent<Items::SpawnObjects::RocketEngine>();
    settings.push_back(
        std::make_shared<SetValueWithRangeSetting>(_startForce, _minForce, _maxForce, 1.0f, "Engine Force"));
    settings.push_back(std::make_shared<LeverSetting>(false, "ON/OFF"));
}

void CustomizableRocketEngine::UpdateSettingsDependencies() {
    if (!_rocketEngine)
        return;
    const float force = static_cast<const SetValueWithRangeSetting&>(*settings[0]).value();
    // The force's place in its range, from 0 to 1: 20 within 15 to 50 gives 5 / 35, about 0.14.
    // Equal limits would divide by zero, so they give 0.
    const float forceRange =
        _maxForce == _minForce ? 0.0f : engine::Mathf::Clamp01((force - _minForce) / (_maxForce - _minForce));
    _rocketEngine->SetForce(force, forceRange);
    _rocketEngine->SetEngineState(static_cast<const LeverSetting&>(*settings[1]).state());
}

} // namespace ObjectCustomSystem
