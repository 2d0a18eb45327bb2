#pragma once
// The turret's settings: "Turret Damage", "Turret Attack Rate" and the team it shoots at.
#include "engine/core/Ref.h"
#include "game/customization/CustomizableObject.h"
#include "game/sandbox/Turret.h"

namespace ObjectCustomSystem {

class CustomizableTurret : public СustomizableObject {
public:
    static constexpr const char* damageName = "Turret Damage";
    static constexpr const char* rateName = "Turret Attack Rate";
    static constexpr const char* targetName = "Target team";

    // Template data.
    float _minDamage = 1, _maxDamage = 6, _startDamage = 3, _changeDamageStep = 3;
    float _minRate = 1, _maxRate = 6, _startRate = 3, _changeRateStep = 0.1f;

    void Awake() override;
    void UpdateSettingsDependencies() override;

private:
    engine::Ref<Items::SpawnObjects::Turret> _turret;
};

} // namespace ObjectCustomSystem
