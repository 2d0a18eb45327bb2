#include "content/templates/Vehicles.h"

#include "content/templates/ConstructionTemplate.h"
#include "kit/vehicles/Car.h"

namespace content {

namespace {
using ConstructionSystem::ConstructionType;
using engine::Color;
using engine::Vector3;
const Color tyre{0.1f, 0.1f, 0.1f, 1};
const Color hub{0.7f, 0.72f, 0.75f, 1};
const Color trim{0.16f, 0.16f, 0.18f, 1};
const Color glass{0.55f, 0.75f, 0.9f, 0.35f}; // see-through: the driver shows inside
const Color headlight{1, 0.97f, 0.8f, 1};
const Color taillight{0.9f, 0.1f, 0.1f, 1};

// The wheels hold the origin on the ground (the car rides on rays), so the body sits a little above it.
void Wheels(Parts& p, float halfTrack, float halfBase, float diameter) {
    p.SetSurface(Surface::Plain);
    for (float x : {-halfTrack, halfTrack})
        for (float z : {-halfBase, halfBase}) {
            p.Decal(tyre, {x, diameter / 2, z}, {diameter, 0.25f, diameter}, {0, 0, 90},
                    engine::PrimitiveType::Cylinder);
            p.Decal(hub, {x, diameter / 2, z}, {diameter * 0.55f, 0.27f, diameter * 0.55f}, {0, 0, 90},
                    engine::PrimitiveType::Cylinder);
        }
}

// Lamps and bumpers at both ends of a body `width` wide whose ends are at z = +-halfLength.
void Ends(Parts& p, float width, float halfLength, float height) {
    for (float end : {-1.0f, 1.0f}) {
        p.Decal(trim, {0, height - 0.2f, end * (halfLength + 0.04f)}, {width + 0.04f, 0.16f, 0.1f});
        for (float side : {-1.0f, 1.0f})
            p.Decal(end > 0 ? headlight : taillight,
                    {side * (width / 2 - 0.28f), height + 0.02f, end * (halfLength + 0.01f)},
                    {0.32f, 0.13f, 0.02f});
    }
}

// A cabin of glass between four pillars under a roof.
void Cabin(Parts& p, Color paint, Vector3 centre, Vector3 size) {
    p.Box(glass, centre, size);
    p.Box(paint, centre + Vector3{0, size.y / 2 + 0.035f, 0}, {size.x + 0.02f, 0.07f, size.z + 0.02f});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            p.Decal(paint, centre + Vector3{x * size.x / 2, 0, z * size.z / 2}, {0.08f, size.y, 0.08f});
}

void CarShape(Parts& p) {
    const Color paint{0.8f, 0.15f, 0.15f, 1};
    p.Box(paint, {0, 0.62f, 0}, {1.8f, 0.5f, 4.0f});
    Cabin(p, paint, {0, 1.22f, -0.25f}, {1.64f, 0.7f, 2.1f});
    Ends(p, 1.8f, 2.0f, 0.62f);
    Wheels(p, 0.9f, 1.3f, 0.8f);
}

void TruckShape(Parts& p) {
    const Color paint{0.95f, 0.75f, 0.15f, 1};
    p.Box(paint, {0, 0.85f, 1.8f}, {2.2f, 1.1f, 1.6f});
    Cabin(p, paint, {0, 1.7f, 1.85f}, {2.1f, 0.6f, 1.4f});
    p.SetSurface(Surface::Metal);
    p.Box({0.4f, 0.4f, 0.42f, 1}, {0, 0.75f, -0.8f}, {2.2f, 0.5f, 3.6f});
    p.Box({0.3f, 0.3f, 0.32f, 1}, {0, 1.25f, -0.8f}, {2.2f, 0.5f, 0.1f});
    p.SetSurface(Surface::Plain);
    Ends(p, 2.2f, 2.6f, 0.7f);
    Wheels(p, 1.1f, 1.8f, 1.0f);
}

void CartShape(Parts& p) {
    p.Box({0.3f, 0.7f, 0.35f, 1}, {0, 0.5f, 0}, {1.3f, 0.3f, 2.0f});
    p.Box({0.9f, 0.9f, 0.9f, 1}, {0, 0.85f, -0.55f}, {0.9f, 0.4f, 0.3f}); // the seat's back
    p.Decal(trim, {0, 1.0f, 0.75f}, {0.4f, 0.05f, 0.4f}, {-30, 0, 0}, engine::PrimitiveType::Cylinder);
    Wheels(p, 0.65f, 0.75f, 0.5f);
}

// `seat`: where the driver's feet go in car space; the seated figure's hips ride 0.45 m above it.
void Vehicle(const char* name, ConstructionTemplate::Shape shape, float mass, float maxSpeed, Vector3 seat) {
    ConstructionTemplate vehicle(name, mass, std::move(shape), ConstructionType::Vehicle);
    vehicle.behaviour = [=](engine::GameObject& root) {
        auto& car = root.AddComponent<kit::Car>();
        car.mass = mass;
        car.maxSpeed = maxSpeed;
        car.seatOffset = seat;
    };
    RegisterConstruction(std::move(vehicle));
}
} // namespace

void RegisterVehicleTemplates() {
    Vehicle("Car", CarShape, 1200, 18, {-0.4f, 0.15f, -0.1f});
    Vehicle("Truck", TruckShape, 3000, 12, {-0.45f, 0.55f, 1.5f});
    Vehicle("Cart", CartShape, 400, 10, {0, 0.25f, -0.15f});
}

} // namespace content
