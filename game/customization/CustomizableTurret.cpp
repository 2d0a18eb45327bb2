/*
 * Gives a turret three editable settings and copies their values back onto it. Awake fills the
 * shared settings list, taking damage and rate from the template numbers and the team from the
 * turret itself. UpdateSettingsDependencies later walks that list and writes the values to the
 * turret component that Awake found.
 */
#include "game/customization/CustomizableTurret.h"

#include "game/customization/SetTurretTargetSetting.h"
#include "game/customization/SetValueWithRangeSetting.h"

#include <memory>

namespace ObjectCustomSystem {

using Items::SpawnObjects::TurretTarget;

void CustomizableTurret::Awake() {
    СustomizableObject::Awake();
    _turret = GetComponent<Items::SpawnObjects::Turret>();
    // With the default numbers, damage 3 goes up to 6; down, it reaches 0 and is clamped to 1,
    // from where the next increase gives 4.
    settings.push_back(std::make_shared<SetValueWithRangeSetting>(_startDamage, _minDamage, _maxDamage,
                                                                  _changeDamageStep, damageName));
    settings.push_back(std::make_shared<SetValueWithRangeSetting>(_startRate, _minRate, _maxRate,
                                                                  _changeRateStep, rateName));
    const int team = _turret ? static_cast<int>(_turret->target()) : 0;
    settings.push_back(std::make_shared<SetTurretTargetSetting>(targetName, team));
}

void CustomizableTurret::UpdateSettingsDependencies() {
    if (!_turret)
        return;
    for (auto& setting : settings) {
        // The type decides before the name, so the team is never routed by its label.
        if (setting->type() == SettingType::TurretTarget) {
            const auto team =
                static_cast<TurretTarget>(static_cast<const SetTurretTargetSetting&>(*setting).targetId());
            if (team != _turret->target())
                _turret->SetTarget(team);
        } else if (setting->type() == SettingType::Range) {
            const float value = static_cast<const SetValueWithRangeSetting&>(*setting).value();
            // Damage and rate share the Range type, so their labels alone tell them apart and must
            // match those given in Awake.
            if (setting->name() == damageName)
                _turret->damage = value;
            else if (setting->name() == rateName)
                _turret->attackRate = value;
        }
    }
}

} // namespace ObjectCustomSystem
