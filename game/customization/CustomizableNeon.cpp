/*
 * Offers the template's colours as one setting and passes the choice to the neon. The base Awake
 * clears the list, so it must run before the push that makes settings[0] the colour.
 */
#include "game/customization/CustomizableNeon.h"

#include "game/customization/SetColorWithRangeSetting.h"

#include <memory>

namespace ObjectCustomSystem {

void CustomizableNeon::Awake() {
    СustomizableObject::Awake();
    _neon = GetComponent<Items::SpawnObjects::Neon>();
    settings.push_back(std::make_shared<SetColorWithRangeSetting>(0, _colors, "Neon Color"));
}

void CustomizableNeon::UpdateSettingsDependencies() {
    if (!_neon)
        return;
    const auto& colour = static_cast<const SetColorWithRangeSetting&>(*settings[0]);
    _neon->SetColorFrom(_colors, colour.currentColor());
}

} // namespace ObjectCustomSystem
