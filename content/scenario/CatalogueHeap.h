#pragma once
// Every construction object of the catalogue at once, for scenarios and screenshots: spawned on a grid, then
// checked to be still there and resting on or above the floor. Scripts reach it through two steps:
//   spawn-catalogue X Z    every construction object, in id order, on a grid of six columns from (X, 0, Z)
//                          towards +x, row after row towards -z
//   expect-resting         every object the last spawn-catalogue made is there, above the floor, at rest
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace ConstructionSystem {
class ConstructionObject;
}

namespace content {

struct HeapObject {
    std::string name;
    engine::Ref<ConstructionSystem::ConstructionObject> object;
};

// Five metres apart, dropped from half a metre above the ground.
std::vector<HeapObject> SpawnCatalogueHeap(engine::Vector3 corner);
// Empty when every object is there, resting (slower than 0.5 m/s) with its origin above y = -0.05; else
// what is wrong with the first that is not.
std::string HeapProblem(const std::vector<HeapObject>& heap);
void InstallCatalogueHeapSteps();

} // namespace content
