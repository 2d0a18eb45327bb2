/*
 * Spawns a copy of each construction object in the catalogue on a grid and checks later that the
 * copies have settled. SpawnStep stores what it spawned in the static list behind LastHeap, and
 * RestingStep hands that list to HeapProblem, so the spawn step must come first. HeapProblem sees
 * only the moment it is called, so the objects need time to fall and settle between the two steps.
 */
#include "content/scenario/CatalogueHeap.h"

#include "content/templates/Catalogue.h"
#include "engine/app/ScriptVerbs.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/sandbox/ConstructionObject.h"

#include <charconv>

namespace content {

namespace {
constexpr int kColumns = 6;
constexpr float kSpacing = 5; // metres between grid spots
constexpr float kDropHeight = 0.5f;
constexpr float kRestingSpeed = 0.5f; // m/s
constexpr float kFloorTolerance = 0.05f;

std::vector<HeapObject>& LastHeap() {
    static std::vector<HeapObject> heap;
    return heap;
}

// from_chars stops at the first character it can't use, so the end check is what rejects input
// such as "5m"; a leading plus sign or space fails too.
bool Number(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

engine::StepResult SpawnStep(engine::StepContext& c) {
    float x = 0, z = 0;
    if (!Number(c.args[0], x) || !Number(c.args[1], z))
        return c.Fail("spawn-catalogue wants X Z in metres");
    LastHeap() = SpawnCatalogueHeap({x, 0, z});
    return LastHeap().empty() ? c.Fail("the catalogue has no construction objects")
                              : engine::StepResult::Done;
}

engine::StepResult RestingStep(engine::StepContext& c) {
    if (LastHeap().empty())
        return c.Fail("nothing was spawned by spawn-catalogue");
    std::string problem = HeapProblem(LastHeap());
    return problem.empty() ? engine::StepResult::Done : c.Fail(problem);
}
} // namespace

std::vector<HeapObject> SpawnCatalogueHeap(engine::Vector3 corner) {
    std::vector<HeapObject> heap;
    for (const auto& item : ItemCatalogue().GetItems()) {
        auto* object = dynamic_cast<ConstructionSystem::ConstructionObject*>(item.objectItem);
        if (!object)
            continue;
        // Counting the heap rather than the catalogue items keeps skipped items from leaving
        // holes. Slot 7 is column 1 of row 1: 5 m towards +x and 5 m towards -z.
        const int slot = static_cast<int>(heap.size());
        engine::Vector3 at =
            corner + engine::Vector3{kSpacing * static_cast<float>(slot % kColumns), kDropHeight,
                                     -kSpacing * static_cast<float>(slot / kColumns)};
        heap.push_back(
            {object->gameObject().name(), engine::Instantiate(object, at, engine::Quaternion::identity())});
    }
    return heap;
}

std::string HeapProblem(const std::vector<HeapObject>& heap) {
    for (const auto& entry : heap) {
        // The name was copied at spawn, so it can still be reported once the object no longer
        // exists.
        if (!entry.object)
            return entry.name + " is gone";
        float y = entry.object->transform().position().y;
        if (y < -kFloorTolerance)
            return entry.name + " sank to y = " + std::to_string(y);
        auto* body = entry.object->rigidBody();
        // An object without a rigid body counts as resting.
        if (body && body->velocity().magnitude() > kRestingSpeed)
            return entry.name + " still moves at " + std::to_string(body->velocity().magnitude()) + " m/s";
    }
    return {};
}

void InstallCatalogueHeapSteps() {
    engine::AddScriptVerb({"spawn-catalogue", 2, SpawnStep});
    engine::AddScriptVerb({"expect-resting", 0, RestingStep});
}

} // namespace content
