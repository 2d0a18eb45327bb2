/*
 * Ties each level's template name to its builder function in two fixed tables, one for missions
 * and one for daily levels. Registration and the level lists both read these tables, so a level
 * added to one gets registered and listed together. RegisterLevelTemplates has to run before the
 * lists are asked for, since they look the templates up by name.
 */
#include "content/levels/Levels.h"

#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "engine/core/Template.h"

#include <string>
#include <utility>

namespace content::levels {

namespace {
using Builder = void (*)(engine::GameObject&);

// Missions in play order: the three kinds in turn, each round a little harder.
const std::vector<std::pair<std::string, Builder>>& MissionEntries() {
    // The order here is the order of play, so inserting or moving an entry shifts the index of
    // those after it.
    static const std::vector<std::pair<std::string, Builder>> entries{
        {"MissionRaceSprint", RaceSprint},
        {"MissionShootFirstZombies", ShootFirstZombies},
        {"MissionCollectFirstCrates", CollectFirstCrates},
        {"MissionRaceSlalom", RaceSlalom},
        {"MissionShootCrossroads", ShootCrossroads},
        {"MissionCollectCourtyard", CollectCourtyard},
        {"MissionRaceRamps", RaceRamps},
        {"MissionShootYard", ShootYard},
        {"MissionCollectUpTheSteps", CollectUpTheSteps},
        {"MissionRaceRoad", RaceRoad},
        {"MissionShootSiege", ShootSiege},
        {"MissionCollectBehindWalls", CollectBehindWalls},
    };
    return entries;
}

const std::vector<std::pair<std::string, Builder>>& DailyEntries() {
    static const std::vector<std::pair<std::string, Builder>> entries{
        {"DailyDash", DailyDash},
        {"DailyDelivery", DailyDelivery},
        {"DailyHorde", DailyHorde},
    };
    return entries;
}

// Keeps one slot per entry, in table order, so index i in the list is entry i in the table.
std::vector<const engine::Template*> Lookup(const std::vector<std::pair<std::string, Builder>>& entries) {
    std::vector<const engine::Template*> list;
    for (const auto& [name, builder] : entries)
        list.push_back(engine::Template::Get(name));
    return list;
}
} // namespace

void RegisterLevelTemplates() {
    // Levels with crates find this template by name when their builders run.
    RegisterCollectCrate();
    for (const auto& [name, builder] : MissionEntries())
        engine::Template::Register(name, builder);
    for (const auto& [name, builder] : DailyEntries())
        engine::Template::Register(name, builder);
}

std::vector<const engine::Template*> MissionLevels() {
    return Lookup(MissionEntries());
}

std::vector<const engine::Template*> DailyLevels() {
    return Lookup(DailyEntries());
}

} // namespace content::levels
