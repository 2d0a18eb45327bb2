#pragma once
// The trampoline's setting: "Jump force".
#include "engine/core/Ref.h"
#include "game/customization/CustomizableObject.h"
#include "game/sandbox/TrampolineTrigger.h"

namespace ObjectCustomSystem {

class CustomizableTrampoline : public СustomizableObject {
public:
    // Template data: the trigger to drive, and the force's range and step.
    engine::Ref<Items::SpawnObjects::TrampolineTrigger> _trampolineTrigger;
    int _minForce = 1;
    int _maxForce = 6;
    int _startForce = 3;
    int _forceStep = 1;

    void Awake() override;
    void UpdateSettingsDependencies() override;
};

} // namespace ObjectCustomSystem
