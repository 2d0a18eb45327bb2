#pragma once
// Finds the customisable object the camera looks at from close by: every frame (while the settings panel
// is closed) a short ray from the main camera gathers all hits, and the first hit object that carries an
// ICustomObject wins.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/customization/ICustomObject.h"

namespace ObjectCustomSystem {

class SettingsVisualizer;

class SettingsInteractor : public engine::Behaviour {
public:
    // Scene data.
    int _targetLayers = ~0;
    engine::Ref<SettingsVisualizer> _visualizer;
    float _maxDistance = 3; // metres

    ICustomObject* customObject() const;
    bool isSeeCustomObject() const { return customObject() != nullptr; }

    void Update() override;

private:
    engine::Transform* CameraTransform();

    // The seen object's component: a weak handle, so a destroyed object reads as none.
    engine::Ref<engine::Component> _customObject;
};

} // namespace ObjectCustomSystem
