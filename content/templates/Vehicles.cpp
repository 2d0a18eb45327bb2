#include "content/templates/Vehicles.h"

#include "content/templates/ConstructionTemplate.h"
#include "kit/vehicles/Car.h"

namespace content {

namespace {
using ConstructionSystem::ConstructionType;
using engine::Color;
const Color tyre{0.1f, 0.1f, 0.1f, 1};

// The wheels hold the origin on the ground (the car rides on rays), so the body sits a little above it.
void Wheels(Parts& p, float halfTrack, float halfBase, float diameter) {
    for (float x : {-halfTrack, halfTrack})
        for (float z : {-halfBase, halfBase})
            p.Decal(tyre, {x, diameter / 2, z}, {diameter, 0.25f, diameter}, {0, 0, 90},
                    engine::PrimitiveType::Cylinder);
}

void CarShape(Parts& p) {
    p.Box({0.8f, 0.15f, 0.15f, 1}, {0, 0.75f, 0}, {1.8f, 0.7f, 4.0f});
    p.Box({0.55f, 0.75f, 0.9f, 1}, {0, 1.35f, -0.3f}, {1.6f, 0.5f, 2.0f});
    Wheels(p, 0.9f, 1.3f, 0.8f);
}

void TruckShape(Parts& p) {
    p.Box({0.95f, 0.75f, 0.15f, 1}, {0, 1.0f, 1.8f}, {2.2f, 1.4f, 1.6f});
    p.Box({0.4f, 0.4f, 0.42f, 1}, {0, 0.75f, -0.8f}, {2.2f, 0.5f, 3.6f});
    p.Box({0.3f, 0.3f, 0.32f, 1}, {0, 1.25f, -0.8f}, {2.2f, 0.5f, 0.1f});
    Wheels(p, 1.1f, 1.8f, 1.0f);
}

void CartShape(Parts& p) {
    p.Box({0.3f, 0.7f, 0.35f, 1}, {0, 0.5f, 0}, {1.3f, 0.3f, 2.0f});
    p.Box({0.9f, 0.9f, 0.9f, 1}, {0, 0.85f, -0.4f}, {0.9f, 0.4f, 0.5f});
    Wheels(p, 0.65f, 0.75f, 0.5f);
}

void Vehicle(const char* name, ConstructionTemplate::Shape shape, float mass, float maxSpeed,
             float seatHeight) {
    ConstructionTemplate vehicle(name, mass, std::move(shape), ConstructionType::Vehicle);
    vehicle.behaviour = [=](engine::GameObject& root) {
        auto& car = root.AddComponent<kit::Car>();
        car.mass = mass;
        car.maxSpeed = maxSpeed;
        car.seatOffset = {0, seatHeight, -0.2f};
    };
    RegisterConstruction(std::move(vehicle));
}
} // namespace

void RegisterVehicleTemplates() {
    Vehicle("Car", CarShape, 1200, 18, 0.6f);
    Vehicle("Truck", TruckShape, 3000, 12, 0.9f);
    Vehicle("Cart", CartShape, 400, 10, 0.4f);
}

} // namespace content
