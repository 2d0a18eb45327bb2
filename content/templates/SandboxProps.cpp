#include "content/templates/SandboxProps.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kit/ai/ZombieAI.h"

namespace content {

namespace {
// Props stand as roots of the scene, as spawned objects do, so the katana judges their own position.
engine::GameObject* Place(const char* templateName, engine::Vector3 position, float yaw = 0) {
    auto* tmpl = engine::Template::Get(templateName);
    if (!tmpl) {
        engine::Log::Warning("The sandbox map has no template {0}", templateName);
        return nullptr;
    }
    return engine::Instantiate(*tmpl, position, engine::Quaternion::Euler(0, yaw, 0));
}

} // namespace

void PlaceSandboxProps() {
    Place("Firecrackers", {5, 0, -4}, 20);
    Place("FireworkRocket", {6, 0, -3.5f});
    // A practice crate and zombie for the katana, named apart from what the player spawns.
    if (auto* crate = Place("Crate", {0, 0, 14}))
        crate->SetName("PracticeCrate");
    if (auto* zombie = Place("Zombie", {0, 0, 17}, 180)) {
        zombie->SetName("PracticeZombie");
        // It stands still until the player comes within a few steps.
        if (auto* ai = zombie->GetComponent<kit::ZombieAI>())
            ai->sightDistance = 4;
    }
}

} // namespace content
