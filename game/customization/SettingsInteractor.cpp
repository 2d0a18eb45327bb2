/*
 * Casts a ray from the main camera each frame and remembers a customisable object that it hits.
 * Others read the result through customObject. While the visualizer's panel is open, the search is
 * suspended.
 */
#include "game/customization/SettingsInteractor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/customization/SettingsVisualizer.h"

namespace ObjectCustomSystem {

namespace {
// The component of `object` itself (not its parents or children) that is a customisable object.
engine::Component* CustomObjectOn(engine::GameObject& object) {
    // ICustomObject is not an engine component, so each component is cast across to test for it.
    for (auto* component : object.GetComponents<engine::Component>())
        if (dynamic_cast<ICustomObject*>(component))
            return component;
    return nullptr;
}
} // namespace

ICustomObject* SettingsInteractor::customObject() const {
    return _customObject ? dynamic_cast<ICustomObject*>(_customObject.get()) : nullptr;
}

engine::Transform* SettingsInteractor::CameraTransform() {
    auto* camera = engine::Camera::main();
    return camera ? &camera->transform() : nullptr;
}

void SettingsInteractor::Update() {
    if (_visualizer && _visualizer->isOpened())
        return; // the open panel stays bound to its object
    // Cleared before the search, so a missing camera or a ray without a match leaves nothing
    // selected.
    _customObject.Reset();
    auto* eye = CameraTransform();
    if (!eye)
        return;
    auto hits = engine::Physics::RaycastAll(eye->position(), eye->forward(), _maxDistance, _targetLayers,
                                            engine::QueryTriggerInteraction::Ignore);
    // A hit without a customisable object does not end the search; a later one in the list can
    // still be chosen.
    for (const auto& hit : hits) {
        if (!hit.transform)
            continue;
        if (auto* found = CustomObjectOn(hit.transform->gameObject())) {
            _customObject = found;
            return;
        }
    }
}

} // namespace ObjectCustomSystem
