#pragma once
// The base of the five customisable objects (its name starts with a Cyrillic capital Es, U+0421, as the
// game's design names it). Created: an empty list of settings, which each kind fills with its defaults;
// started: every setting is applied 0.2 s later; each menu change applies them all again.
#include "engine/core/Behaviour.h"
#include "game/customization/ICustomObject.h"

namespace ObjectCustomSystem {

class СustomizableObject : public engine::Behaviour, public ICustomObject {
public:
    static constexpr float firstApplyDelay = 0.2f; // seconds of game time after the start

    ObjectSettings settings;

    ObjectSettings& GetSettings() override { return settings; }

    void Awake() override { settings.clear(); }
    void Start() override;
};

} // namespace ObjectCustomSystem
