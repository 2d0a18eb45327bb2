/*
 * Defines the gadgets' looks and pairs each with its behaviour and mass for registration. Shapes
 * are plain functions over a parts builder, so the same function serves the object, its ghost and
 * its icon. Behaviours rely on part names and measurements set here, so a change to a shape may
 * need a matching change there.
 */
#include "content/templates/Gadgets.h"

#include "content/templates/ConstructionTemplate.h"
#include "content/templates/Effects.h"
#include "content/templates/GadgetBehaviours.h"

namespace content {

namespace {
using engine::Color;
const Color dark{0.18f, 0.18f, 0.2f, 1};
const Color steel{0.55f, 0.57f, 0.6f, 1};

void BarrelShape(Parts& p) {
    p.SetSurface(Surface::Metal).Cylinder({0.85f, 0.15f, 0.12f, 1}, {0, 0.6f, 0}, 0.8f, 1.2f);
    // The surface stays in force for later parts, so it is reset or the stripe would be metal too.
    p.SetSurface(Surface::Plain);
    p.Decal({0.98f, 0.85f, 0.1f, 1}, {0, 0.6f, 0}, {0.82f, 0.18f, 0.82f});
}

void MineShape(Parts& p) {
    p.Cylinder({0.3f, 0.35f, 0.25f, 1}, {0, 0.06f, 0}, 0.6f, 0.12f);
    // Its top is at 0.165, just under the pressure zone, which MineBehaviour starts at 0.18.
    p.Decal({0.9f, 0.1f, 0.1f, 1}, {0, 0.14f, 0}, {0.14f, 0.05f, 0.14f});
}

// Stands on its base and flies along its up axis.
void FireworkShape(Parts& p) {
    // The pieces stack without gaps: base 0 to 0.1, tube 0.1 to 0.9, tip 0.9 to 1.2.
    p.Box({0.35f, 0.25f, 0.2f, 1}, {0, 0.05f, 0}, {0.4f, 0.1f, 0.4f});
    p.Cylinder({0.9f, 0.2f, 0.55f, 1}, {0, 0.5f, 0}, 0.25f, 0.8f);
    p.Cone({0.98f, 0.85f, 0.2f, 1}, {0, 1.05f, 0}, 0.27f, 0.3f);
}

void TrampolineShape(Parts& p) {
    p.Cylinder(dark, {0, 0.3f, 0}, 2.2f, 0.12f);
    // Lies on the bed, whose top is at 0.36, and has no collider, so it doesn't alter the landing
    // surface.
    p.Decal({0.2f, 0.55f, 0.95f, 1}, {0, 0.37f, 0}, {1.9f, 0.02f, 1.9f}, {}, engine::PrimitiveType::Cylinder);
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.7f, 0.7f})
            p.Box(steel, {x, 0.12f, z}, {0.1f, 0.24f, 0.1f});
}

// Thrusts along its -x axis; the nozzle is at +x.
void RocketEngineShape(Parts& p) {
    p.Cylinder({0.85f, 0.85f, 0.88f, 1}, {0, 0.25f, 0}, 0.5f, 1.2f, {0, 0, 90});
    // Continues the body, which ends at x = 0.6, as far as 0.9, where RocketEngineBehaviour places
    // the flame. Move both together.
    p.Cone(dark, {0.75f, 0.25f, 0}, 0.45f, 0.3f, {0, 0, -90});
    p.Decal({0.9f, 0.2f, 0.15f, 1}, {-0.3f, 0.25f, 0}, {0.12f, 0.52f, 0.52f});
}

void NeonLightShape(Parts& p) {
    p.Box(dark, {0, 0.05f, 0}, {1.2f, 0.1f, 0.2f});
    // NeonLightBehaviour finds the tube by the name "Decal", which every decal gets, so a second
    // decal here would make that lookup ambiguous.
    p.Decal({0.4f, 1.0f, 0.9f, 1}, {0, 0.13f, 0}, {1.1f, 0.06f, 0.1f});
}

// The head (the part named "Head" is what turns) on a fixed stand; the barrel points along +z.
void TurretShape(Parts& p) {
    p.Box(dark, {0, 0.15f, 0}, {1, 0.3f, 1});
    p.Cylinder(steel, {0, 0.6f, 0}, 0.3f, 0.6f);
    auto& head = p.Box({0.35f, 0.45f, 0.3f, 1}, {0, 1.05f, 0}, {0.6f, 0.35f, 0.7f});
    // TurretBehaviour finds both named parts and moves them under a pivot at the same height,
    // 1.05. The gun reaches z = 0.9, and its muzzle point sits just beyond, at 0.95.
    head.SetName("Head");
    p.Cylinder(dark, {0, 1.05f, 0.6f}, 0.1f, 0.6f, {90, 0, 0}).SetName("Gun");
}

// A gadget: its shape, and what it does (GadgetBehaviours.cpp).
ConstructionTemplate Gadget(const char* name, float mass, ConstructionTemplate::Shape shape,
                            void (*behaviour)(engine::GameObject&)) {
    ConstructionTemplate gadget{name, mass, std::move(shape)};
    gadget.behaviour = behaviour;
    return gadget;
}
} // namespace

void RegisterGadgetTemplates() {
    // Sounds and effects come before the gadgets, whose behaviours look up templates such as
    // "Blast" by name.
    SynthesiseGadgetSounds();
    RegisterEffectTemplates();
    RegisterConstruction(Gadget("ExplosiveBarrel", 30, BarrelShape, ExplosiveBarrelBehaviour));
    RegisterConstruction(Gadget("Mine", 3, MineShape, MineBehaviour));
    RegisterConstruction(Gadget("Firework", 2, FireworkShape, FireworkBehaviour));
    RegisterConstruction(Gadget("Trampoline", 20, TrampolineShape, TrampolineBehaviour));
    RegisterConstruction(Gadget("RocketEngine", 8, RocketEngineShape, RocketEngineBehaviour));
    RegisterConstruction(Gadget("NeonLight", 2, NeonLightShape, NeonLightBehaviour));
    RegisterConstruction(Gadget("Turret", 60, TurretShape, TurretBehaviour));
}

} // namespace content
