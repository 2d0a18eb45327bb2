/*
 * Describes the simple loose props as data: a name, a mass and a function that adds the parts.
 * Everything passes through Cuttable, which attaches the cutting step and hands the description to
 * RegisterConstruction. The shape functions are stored and run again for each object and each
 * ghost, so they must give the same parts every time and keep no reference to a caller's locals.
 */
#include "content/templates/Blocks.h"

#include "content/templates/ConstructionTemplate.h"
#include "content/templates/Cuttable.h"

namespace content {

namespace {
using engine::Color;

const Color orange{0.95f, 0.55f, 0.2f, 1};
const Color teal{0.2f, 0.65f, 0.7f, 1};
const Color purple{0.55f, 0.35f, 0.75f, 1};
const Color planks{0.78f, 0.6f, 0.38f, 1};
const Color crateWood{0.72f, 0.5f, 0.26f, 1};
const Color crateEdge{0.45f, 0.3f, 0.15f, 1};

// Blocks, planks, balls and crates can be cut by the katana (their solid parts; stripes are not cut).
void Cuttable(ConstructionTemplate definition) {
    // Replaces any behaviour already in the definition. BuildObject runs it after the shape, so
    // the solid parts exist by then; ghosts never run it.
    definition.behaviour = [](engine::GameObject& root) {
        MakeCuttable(root, true);
    };
    RegisterConstruction(std::move(definition));
}

void Block(const char* name, float size, float mass, Color color) {
    // The captures are copies because the function outlives this call. Lifting the centre by half
    // the size rests the block on y = 0: BigCube, 2 high, has its centre at 1 and spans 0 to 2.
    Cuttable({name, mass, [=](Parts& p) {
                  p.SetSurface(Surface::Plastic).Box(color, {0, size / 2, 0}, {size, size, size});
              }});
}

void Plank(const char* name, float length, float mass) {
    Cuttable({name, mass, [=](Parts& p) {
                  p.SetSurface(Surface::Boards).Box(planks, {0, 0.1f, 0}, {length, 0.2f, 0.6f});
              }});
}

void Ball(const char* name, float diameter, float mass, Color color) {
    Cuttable({name, mass, [=](Parts& p) {
                  p.SetSurface(Surface::Plastic).Ball(color, {0, diameter / 2, 0}, diameter);
              }});
}

void CrateShape(Parts& p) {
    const float s = 1.2f;
    p.SetSurface(Surface::Crate).Box(crateWood, {0, s / 2, 0}, {s, s, s});
    // A surface stays set until the next SetSurface, so without this the slats would take the
    // crate's.
    p.SetSurface(Surface::Plain);
    // Dark slats across the four sides, drawn only.
    const float out = s / 2 + 0.005f;
    // With s = 1.2 a slat's centre lies at 0.605 and it is 0.01 thick, so it reaches from the
    // crate's face at 0.6 out to 0.61 and is not hidden in the wood.
    p.Decals(crateEdge, {{{0, s / 2, -out}, {s, 0.15f, 0.01f}, {0, 0, 45}},
                         {{-out, s / 2, 0}, {0.01f, 0.15f, s}, {45, 0, 0}},
                         {{0, s / 2, out}, {s, 0.15f, 0.01f}, {0, 0, 45}},
                         {{out, s / 2, 0}, {0.01f, 0.15f, s}, {45, 0, 0}}});
}

void RampShape(Parts& p) {
    p.SetSurface(Surface::Tiles).Wedge({0.62f, 0.62f, 0.68f, 1}, {0, 0.5f, 0}, {2, 1, 3});
}

void LogShape(Parts& p) {
    // Turned 90 degrees about z, the cylinder lies along x; its centre height of 0.25 is half its
    // 0.5 diameter, so it rests on the ground.
    p.SetSurface(Surface::Crate).Cylinder({0.5f, 0.33f, 0.18f, 1}, {0, 0.25f, 0}, 0.5f, 3, {0, 0, 90});
}

void ConeShape(Parts& p) {
    p.Cone({0.95f, 0.45f, 0.15f, 1}, {0, 0.6f, 0}, 1, 1.2f);
    p.Decal({0.95f, 0.95f, 0.95f, 1}, {0, 0.55f, 0}, {0.58f, 0.12f, 0.58f});
}
} // namespace

// These names are also the keys in CatalogueEntries, so a rename has to be made in both places.
void RegisterBlockTemplates() {
    Block("SmallCube", 0.5f, 5, orange);
    Block("Cube", 1, 20, teal);
    Block("BigCube", 2, 120, purple);
    Plank("Plank", 3, 12);
    Plank("LongPlank", 6, 24);
    Ball("Ball", 0.8f, 6, {0.9f, 0.25f, 0.3f, 1});
    Ball("BigBall", 2, 60, {0.25f, 0.5f, 0.95f, 1});
    Cuttable({"Crate", 25, CrateShape});
    Cuttable({"Ramp", 80, RampShape});
    Cuttable({"Log", 30, LogShape});
    Cuttable({"Cone", 10, ConeShape});
}

} // namespace content
