#pragma once
// A perspective camera looking down its transform's forward (+Z). Screen points are pixels from the
// bottom-left corner of the Screen, with z the distance in front of the camera in metres.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Ray.h"

namespace engine {

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.49f, 0.69f, 0.92f, 1.0f}; // sky

    // The first enabled camera (in the order they were enabled) whose object is tagged "MainCamera", else
    // the first enabled camera; none without a running engine.
    static Camera* main();

    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;

    // Keep the list of enabled cameras that main() reads.
    void OnEnable() final { _listed.Join(*this); }
    void OnDisable() final { _listed.Leave(); }

private:
    EnabledList<Camera>::Entry _listed;
};

} // namespace engine
