/*
 * Builds the two firework props from simple shapes on one rigid body each and registers them as
 * templates. Each builder first adds the body, its box and its thrust, then the visible shapes,
 * and last the timers, which are handed the body and the thrust.
 */
#include "content/templates/FireworkProps.h"

#include "content/templates/Shapes.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "game/sandbox/PropTimers.h"

#include <string>

namespace content {

namespace {
using engine::PrimitiveType;
const engine::Color flame{1.0f, 0.62f, 0.12f, 1};

// A prop body with a thrust lighter than its weight, so it trembles on the ground while it burns.
void PropBody(engine::GameObject& root, engine::Vector3 size) {
    // The thrust of 6 compares with a weight of about 9.8 for mass 1 under earth gravity. Raising
    // it past the weight, or lowering the mass below about 0.6, would lift the prop off the
    // ground.
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(1);
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    // Half the height up, so the box's bottom is at the root's origin and the prop stands where it
    // is placed.
    box.SetCenter({0, size.y / 2, 0});
    root.AddComponent<engine::ConstantForce>().force = {0, 6, 0};
}

// Call after PropBody: the timer's pointers are looked up here once and would be null without its
// components.
template <class Timer> void AddTimer(engine::GameObject& root) {
    auto& timer = root.AddComponent<Timer>();
    timer.rig = root.GetComponent<engine::Rigidbody>();
    timer.cf = root.GetComponent<engine::ConstantForce>();
}

void Firecrackers(engine::GameObject& root) {
    PropBody(root, {0.9f, 0.5f, 0.3f});
    AddShape(root, "Base", PrimitiveType::Box, {0.55f, 0.12f, 0.1f, 1}, {0, 0.1f, 0}, {0.9f, 0.2f, 0.3f});
    for (int i = 0; i < 3; ++i) {
        // Gives x = -0.3, 0 and 0.3, with names numbered from 1 to 3.
        float x = -0.3f + 0.3f * i;
        AddShape(root, "Tube" + std::to_string(i + 1), PrimitiveType::Cylinder, {0.85f, 0.15f, 0.15f, 1},
                 {x, 0.35f, 0}, {0.14f, 0.15f, 0.14f});
        AddShape(root, "MeshRenderer" + std::to_string(i + 1), PrimitiveType::Cone, flame, {x, 0.62f, 0},
                 {0.12f, 0.25f, 0.12f});
    }
    // All three timers hold the same body and the same thrust, since the battery is one object.
    AddTimer<Firecracker1>(root);
    AddTimer<Firecracker2>(root);
    AddTimer<Firecracker3>(root);
}

void FireworkRocket(engine::GameObject& root) {
    PropBody(root, {0.3f, 1.2f, 0.3f});
    AddShape(root, "Stand", PrimitiveType::Box, {0.3f, 0.3f, 0.32f, 1}, {0, 0.05f, 0}, {0.3f, 0.1f, 0.3f});
    AddShape(root, "Body", PrimitiveType::Cylinder, {0.2f, 0.35f, 0.85f, 1}, {0, 0.6f, 0},
             {0.16f, 0.35f, 0.16f});
    AddShape(root, "Tip", PrimitiveType::Cone, {0.9f, 0.9f, 0.95f, 1}, {0, 1.05f, 0}, {0.16f, 0.2f, 0.16f});
    auto& jet =
        AddShape(root, "MeshRenderer", PrimitiveType::Cone, flame, {0, 0.2f, 0}, {0.12f, 0.2f, 0.12f});
    jet.transform().SetLocalEulerAngles({180, 0, 0}); // points down from the rocket's tail
    AddTimer<Rocket1>(root);
}
} // namespace

void RegisterFireworkPropTemplates() {
    engine::Template::Register("Firecrackers", Firecrackers);
    engine::Template::Register("FireworkRocket", FireworkRocket);
}

} // namespace content
