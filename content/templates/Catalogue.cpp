#include "content/templates/Catalogue.h"

#include "content/templates/Characters.h"
#include "content/templates/Player.h"
#include "content/templates/Shapes.h"
#include "content/templates/Vehicles.h"
#include "content/templates/Weapons.h"
#include "content/ui/ItemTile.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace content {

namespace {
using engine::PrimitiveType;

// Placeholder maps and levels: a few props on the ground until the real maps and missions are built.
void SandboxMap(engine::GameObject& root) {
    for (int i = 0; i < 6; ++i)
        AddShape(root, "Crate", PrimitiveType::Box, {0.75f, 0.55f, 0.3f, 1}, {-6.0f + 2.4f * i, 0.5f, 8},
                 {1, 1, 1});
    AddShape(root, "Ramp", PrimitiveType::Box, {0.6f, 0.6f, 0.65f, 1}, {6, 0.6f, 4}, {4, 0.4f, 6});
    if (auto* car = engine::Template::Get("Car"))
        engine::Instantiate(*car, {-5, 0.05f, 3}, engine::Quaternion::Euler(0, 30, 0), &root.transform());
    AddZombieRing(root, {60, 0.05f, 60}, 4, 6);
}

void MissionLevel(engine::GameObject& root) {
    AddShape(root, "Finish", PrimitiveType::Cylinder, {0.2f, 0.85f, 0.35f, 1}, {0, 0.05f, 15}, {4, 0.1f, 4});
    AddShape(root, "Gate", PrimitiveType::Box, {0.9f, 0.3f, 0.2f, 1}, {0, 2, 15}, {6, 0.3f, 0.3f});
}

void DailyLevel(engine::GameObject& root) {
    for (int i = 0; i < 4; ++i)
        AddShape(root, "Pillar", PrimitiveType::Cylinder, {0.95f, 0.75f, 0.1f, 1},
                 {-6.0f + 4.0f * i, 1.5f, 10}, {1, 3, 1});
}
} // namespace

void RegisterTemplates() {
    RegisterWeaponTemplates();
    RegisterPlayerTemplate();
    RegisterVehicleTemplates();
    RegisterCharacterTemplates();
    ui::RegisterItemTileTemplate();
    engine::Template::Register("SandboxMap0", SandboxMap);
    engine::Template::Register("Mission0", MissionLevel);
    engine::Template::Register("Daily0", DailyLevel);
}

const Items::ItemHandler& ItemCatalogue() {
    static const Items::ItemHandler catalogue = [] {
        std::vector<Items::HandlerItem> items;
        // Item id 4 is a weapon: the default of the last chosen weapon.
        for (const auto& weapon : WeaponCatalogue())
            items.push_back(
                {weapon.openByDefault, Items::ItemType::Weapon, WeaponPrototype(weapon.templateName)});
        return Items::ItemHandler(std::move(items));
    }();
    return catalogue;
}

const Management::LevelsHandler& Levels() {
    static const Management::LevelsHandler levels{
        {engine::Template::Get("SandboxMap0")},
        {engine::Template::Get("Mission0")},
        {engine::Template::Get("Daily0")},
    };
    return levels;
}

} // namespace content
