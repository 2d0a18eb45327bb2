#pragma once
// The neon light's setting: "Neon Color", a choice among the template's colours.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/customization/CustomizableObject.h"
#include "game/sandbox/Neon.h"

#include <vector>

namespace ObjectCustomSystem {

class CustomizableNeon : public СustomizableObject {
public:
    // Template data: at least one colour (an empty list keeps the neon's own colour, logged once).
    std::vector<engine::Color> _colors;

    void Awake() override;
    void UpdateSettingsDependencies() override;

private:
    engine::Ref<Items::SpawnObjects::Neon> _neon;
};

} // namespace ObjectCustomSystem
