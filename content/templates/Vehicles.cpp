#include "content/templates/Vehicles.h"

#include "content/templates/Shapes.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "kit/vehicles/Car.h"

namespace content {

namespace {
using engine::PrimitiveType;

void Car(engine::GameObject& root) {
    root.AddComponent<engine::Rigidbody>();
    // The wheels hold the origin on the ground, so the collider sits a little above it.
    auto& shape = root.AddComponent<engine::BoxCollider>();
    shape.SetSize({1.8f, 1.0f, 4.0f});
    shape.SetCenter({0, 0.75f, 0});
    auto& car = root.AddComponent<kit::Car>();
    car.seatOffset = {0, 0.6f, -0.2f};
    AddShape(root, "Body", PrimitiveType::Box, {0.8f, 0.15f, 0.15f, 1}, {0, 0.7f, 0}, {1.8f, 0.6f, 4.0f});
    AddShape(root, "Cabin", PrimitiveType::Box, {0.55f, 0.75f, 0.9f, 1}, {0, 1.25f, -0.3f},
             {1.6f, 0.55f, 2.0f});
    const engine::Color tyre{0.1f, 0.1f, 0.1f, 1};
    for (float x : {-0.9f, 0.9f}) {
        for (float z : {-1.3f, 1.3f}) {
            auto& wheel =
                AddShape(root, "Wheel", PrimitiveType::Cylinder, tyre, {x, 0.4f, z}, {0.8f, 0.25f, 0.8f});
            wheel.transform().SetLocalEulerAngles({0, 0, 90});
        }
    }
}
} // namespace

void RegisterVehicleTemplates() {
    engine::Template::Register("Car", Car);
}

} // namespace content
