#pragma once
// A pale streak behind a melee weapon's tip while it swings, so the strike reads at a glance: the tip's
// last `kPoints` positions drawn as a see-through line, gone a moment after the swing. Beside the
// MeleeWeapon on its object; the line is made once and reused.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
}

namespace kit {

class MeleeWeapon;

class SwingTrail : public engine::Behaviour {
public:
    static constexpr int kPoints = 10;

    engine::Vector3 tip{0, 0, 1}; // local to this object: the end of the blade
    engine::Color color{1, 1, 1, 0.55f};
    float width = 0.15f; // metres

    // The trail's line while it shows, else none.
    engine::LineRenderer* shown() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Ref<MeleeWeapon> _weapon;
    engine::Ref<engine::LineRenderer> _line;
    int _recorded = 0;
};

} // namespace kit
