/*
 * Finds the camera to draw with and converts points between world and screen through its matrices.
 * These are computed afresh on each call from the transform, the public fields and the Screen
 * size, so changes count at once.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {

Camera* Camera::main() {
    Engine* engine = Engine::currentOrNull();
    if (!engine)
        return nullptr;
    auto& cameras = EnabledList<Camera>::Of(*engine);
    if (Camera* tagged = cameras.Find([](const Camera& c) { return c.CompareTag("MainCamera"); }))
        return tagged;
    return cameras.Find([](const Camera&) { return true; });
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    auto& t = transform();
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint(world);
    Vector3 ndc = projectionMatrix().MultiplyPoint(view);
    // Maps -1..1 to pixels: x = 0 on a 1280 wide screen gives 640. The depth is taken from view
    // space, before projection.
    return {(ndc.x + 1) * 0.5f * Screen::width(), (ndc.y + 1) * 0.5f * Screen::height(), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // The screen point at view depth z: scale the near-plane direction so its forward part is z.
    Ray ray = ScreenPointToRay(screen);
    Vector3 forward = transform().forward();
    float along = Vector3::Dot(ray.direction, forward);
    Vector3 eye = transform().position();
    // Starts at the eye, not at the ray's near-plane origin, because screen.z counts from the eye.
    // With a unit direction 60 degrees off forward, along is 0.5, so depth 10 needs 20 units.
    return along > 0 ? eye + ray.direction * (screen.z / along) : eye;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    float ndcX = screen.x / Screen::width() * 2 - 1, ndcY = screen.y / Screen::height() * 2 - 1;
    Matrix4x4 inverse = (projectionMatrix() * worldToCameraMatrix()).Inverse();
    Vector3 nearPoint = inverse.MultiplyPoint({ndcX, ndcY, -1});
    Vector3 farPoint = inverse.MultiplyPoint({ndcX, ndcY, 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

} // namespace engine
