#pragma once
// The rocket engine's settings: "Engine Force" (its thrust) and "ON/OFF".
#include "engine/core/Ref.h"
#include "game/customization/CustomizableObject.h"
#include "game/sandbox/RocketEngine.h"

namespace ObjectCustomSystem {

class CustomizableRocketEngine : public СustomizableObject {
public:
    // Template data.
    float _startForce = 20;
    float _minForce = 15;
    float _maxForce = 50;

    void Awake() override;
    void UpdateSettingsDependencies() override;

private:
    engine::Ref<Items::SpawnObjects::RocketEngine> _rocketEngine;
};

} // namespace ObjectCustomSystem
