/*
 * Describes the fixed structures and registers them as kinematic construction objects of the
 * Static type. Building wraps every shape function so that it starts on the concrete surface, and
 * a shape that wants another one sets it itself. Shapes are laid out with their base at y = 0.
 */
#include "content/templates/Buildings.h"

#include "content/templates/ConstructionTemplate.h"

namespace content {

namespace {
using ConstructionSystem::ConstructionType;
using engine::Color;
const Color brick{0.72f, 0.38f, 0.3f, 1};
const Color concrete{0.7f, 0.7f, 0.72f, 1};
const Color timber{0.6f, 0.45f, 0.3f, 1};

void Building(const char* name, float mass, std::function<void(Parts&)> shape) {
    ConstructionTemplate building(
        name, mass,
        [shape = std::move(shape)](Parts& p) {
            p.SetSurface(Surface::Concrete);
            shape(p);
        },
        ConstructionType::Static);
    building.kind = ConstructionKind::Delete;
    building.kinematic = true;
    RegisterConstruction(std::move(building));
}

void StairsShape(Parts& p) {
    const int steps = 5;
    for (int i = 0; i < steps; ++i) {
        // Each step is a full column from the ground, so there is no gap beneath it: the first is
        // 0.3 high at z = 0, the last 1.5 high at z = -2.
        float height = 0.3f * (i + 1);
        p.Box(concrete, {0, height / 2, -0.5f * i}, {2, height, 0.5f}); // climbing towards -z
    }
}

void PlatformShape(Parts& p) {
    // The deck spans 1.5 to 1.8 in height and the legs end at 1.5, so they meet exactly; change
    // one and the other must follow.
    p.SetSurface(Surface::Boards).Box(timber, {0, 1.65f, 0}, {3, 0.3f, 3});
    p.SetSurface(Surface::Concrete);
    for (float x : {-1.3f, 1.3f})
        for (float z : {-1.3f, 1.3f})
            p.Box(concrete, {x, 0.75f, z}, {0.25f, 1.5f, 0.25f});
}
} // namespace

void RegisterBuildingTemplates() {
    Building("Wall", 400, [](Parts& p) { p.Box(brick, {0, 1.5f, 0}, {4, 3, 0.3f}); });
    Building("LongWall", 800, [](Parts& p) { p.Box(brick, {0, 1.5f, 0}, {8, 3, 0.3f}); });
    Building("Floor", 300, [](Parts& p) { p.Box(concrete, {0, 0.1f, 0}, {4, 0.2f, 4}); });
    Building("Stairs", 500, StairsShape);
    Building("Platform", 400, PlatformShape);
    Building("Pillar", 200, [](Parts& p) { p.Cylinder(concrete, {0, 1.5f, 0}, 0.6f, 3); });
}

} // namespace content
