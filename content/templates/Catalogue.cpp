/*
 * Gathers the templates of the whole game and derives from them the lists that the rest of the
 * code reads. RegisterTemplates has to run first, because the item and level lists are built on
 * first use and then kept. A row's position in the entry table becomes its position in the item
 * catalogue, so both share the same ids.
 */
#include "content/templates/Catalogue.h"

#include "content/levels/Levels.h"
#include "content/maps/SandboxMaps.h"
#include "content/templates/Blocks.h"
#include "content/templates/Bots.h"
#include "content/templates/Buildings.h"
#include "content/templates/Characters.h"
#include "content/templates/ConstructionTemplate.h"
#include "content/templates/FireworkProps.h"
#include "content/templates/Gadgets.h"
#include "content/templates/Player.h"
#include "content/templates/Shapes.h"
#include "content/templates/ToolBookTemplate.h"
#include "content/templates/Vehicles.h"
#include "content/templates/Weapons.h"
#include "content/ui/ItemTile.h"
#include "content/ui/MissionHud.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace content {

// A template missing here when ItemCatalogue is first called is not picked up later, since the
// lookup happens once.
void RegisterTemplates() {
    RegisterWeaponTemplates();
    RegisterToolBookTemplate();
    RegisterPlayerTemplate();
    RegisterBlockTemplates();
    RegisterGadgetTemplates();
    RegisterBuildingTemplates();
    RegisterBotTemplates();
    RegisterVehicleTemplates();
    RegisterCharacterTemplates();
    ui::RegisterItemTileTemplate();
    RegisterFireworkPropTemplates();
    RegisterSandboxMaps();
    ui::RegisterWinScreenTemplates();
    levels::RegisterLevelTemplates();
}

// The player's bot walks this table too, so a firearm added here also reaches its inventory.
const std::vector<CatalogueEntry>& CatalogueEntries() {
    using Items::ItemType;
    constexpr auto W = ItemType::Weapon;
    constexpr auto S = ItemType::spawnObject;
    // The index is the item id, kept in saves: append new items, never reorder. Item 4 (the remembered
    // weapon's default) is the pistol, item 15 (the tutorial's spawn) the crate.
    static const std::vector<CatalogueEntry> entries{
        {"Rifle", W, false},        {"Shotgun", W, true},      {"Grenade", W, true},
        {"Katana", W, true},        {"Pistol", W, true},       {"Revolver", W, false},
        {"SniperRifle", W, false},  {"DoubleBarrel", W, true}, {"SmallCube", S, true},
        {"Cube", S, true},          {"BigCube", S, false},     {"Plank", S, true},
        {"LongPlank", S, false},    {"Ball", S, true},         {"BigBall", S, false},
        {"Crate", S, true},         {"Ramp", S, true},         {"ExplosiveBarrel", S, true},
        {"Mine", S, false},         {"Firework", S, true},     {"Trampoline", S, true},
        {"RocketEngine", S, false}, {"NeonLight", S, true},    {"Turret", S, false},
        {"Wall", S, true},          {"LongWall", S, false},    {"Floor", S, true},
        {"Stairs", S, true},        {"Platform", S, false},    {"Pillar", S, true},
        {"Bot", S, true},           {"SoldierBot", S, false},  {"ZombieBot", S, true},
        {"Car", S, true},           {"Truck", S, false},       {"Cart", S, true},
        {"Log", S, true},           {"Cone", S, false},
    };
    return entries;
}

const Items::ItemHandler& ItemCatalogue() {
    // Code that runs inside this initializer must not call ItemCatalogue() itself, as re-entering
    // a static's initialization is undefined behaviour. The bot template reads CatalogueEntries()
    // instead.
    static const Items::ItemHandler catalogue = [] {
        std::vector<Items::HandlerItem> items;
        for (const auto& entry : CatalogueEntries()) {
            engine::Component* objectItem = nullptr;
            // The two kinds have separate lookups: id 4, the Pistol, goes to WeaponPrototype and
            // id 15, the Crate, to ConstructionPrototype.
            if (entry.type == Items::ItemType::Weapon)
                objectItem = WeaponPrototype(entry.templateName);
            else
                objectItem = ConstructionPrototype(entry.templateName);
            // Added even when the lookup gave null, because skipping a row would shift the id of
            // every later item.
            items.push_back({entry.openByDefault, entry.type, objectItem});
        }
        return Items::ItemHandler(std::move(items));
    }();
    return catalogue;
}

const Management::LevelsHandler& Levels() {
    // Before "::" only namespaces and types are looked up, so levels:: below still means the
    // namespace although this variable has the same name. The lists go in by position: sandbox
    // maps, missions, daily levels.
    static const Management::LevelsHandler levels{
        SandboxMapTemplates(),
        levels::MissionLevels(),
        levels::DailyLevels(),
    };
    return levels;
}

} // namespace content
