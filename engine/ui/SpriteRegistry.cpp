/*
 * Keeps two tables for the whole process, sprites by name and names already reported as missing; a
 * registered name leaves the second one.
 */
#include "engine/ui/SpriteRegistry.h"

#include "engine/core/Log.h"

#include <map>
#include <set>
#include <string>

namespace engine {

namespace {
std::map<std::string, SpritePtr, std::less<>>& Sprites() {
    static std::map<std::string, SpritePtr, std::less<>> sprites;
    return sprites;
}
std::set<std::string, std::less<>>& Missing() {
    static std::set<std::string, std::less<>> missing;
    return missing;
}
} // namespace

void SpriteRegistry::Register(SpritePtr sprite) {
    if (!sprite)
        return;
    Missing().erase(sprite->name());
    // The key is read before the pointer is emptied, because std::move is only a cast and the
    // assignment does the moving.
    Sprites()[sprite->name()] = std::move(sprite);
}

SpritePtr SpriteRegistry::Get(std::string_view name) {
    auto found = Sprites().find(name);
    if (found != Sprites().end())
        return found->second;
    // The emplace succeeds only the first time a name is missed, which limits the warning to one.
    if (Missing().emplace(name).second)
        Log::Warning("There is no sprite named {0}", name);
    return nullptr;
}

bool SpriteRegistry::Contains(std::string_view name) {
    return Sprites().find(name) != Sprites().end();
}

void SpriteRegistry::Clear() {
    Sprites().clear();
    Missing().clear();
}

} // namespace engine
