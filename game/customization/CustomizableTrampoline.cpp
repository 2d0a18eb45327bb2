/*
 * Builds one range setting from the template's whole numbers and copies its value to the trigger's
 * jump force.
 */
#include "game/customization/CustomizableTrampoline.h"

#include "game/customization/SetValueWithRangeSetting.h"

#include <memory>

namespace ObjectCustomSystem {

void CustomizableTrampoline::Awake() {
    СustomizableObject::Awake();
    settings.push_back(std::make_shared<SetValueWithRangeSetting>(
        static_cast<float>(_startForce), static_cast<float>(_minForce), static_cast<float>(_maxForce),
        static_cast<float>(_forceStep), "Jump force"));
}

void CustomizableTrampoline::UpdateSettingsDependencies() {
    if (!_trampolineTrigger)
        return;
    // The setting is found by its type, not its position, and that type test is what the cast
    // relies on.
    for (auto& setting : settings)
        if (setting->type() == SettingType::Range)
            _trampolineTrigger->jumpForce = static_cast<const SetValueWithRangeSetting&>(*setting).value();
}

} // namespace ObjectCustomSystem
