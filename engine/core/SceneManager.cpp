#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <map>

namespace engine {

Event<Scene&> SceneManager::onSceneLoaded;

namespace {
std::map<int, SceneDefinition>& Definitions() {
    static std::map<int, SceneDefinition> definitions;
    return definitions;
}
} // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    Definitions()[buildIndex] = SceneDefinition{buildIndex, std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) {
    return Definitions().count(buildIndex) > 0;
}

const SceneDefinition* FindSceneDefinition(int buildIndex) {
    auto it = Definitions().find(buildIndex);
    return it == Definitions().end() ? nullptr : &it->second;
}

const SceneDefinition* FindSceneDefinition(std::string_view name) {
    for (auto& [index, def] : Definitions())
        if (def.name == name)
            return &def;
    return nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!FindSceneDefinition(buildIndex)) {
        Log::Error("Scene {0} is not registered", buildIndex);
        return;
    }
    Engine::current().RequestLoad(buildIndex);
}

void SceneManager::LoadScene(std::string_view name) {
    if (auto* def = FindSceneDefinition(name))
        Engine::current().RequestLoad(def->buildIndex);
    else
        Log::Error("Scene \"{0}\" is not registered", name);
}

Scene& SceneManager::GetActiveScene() {
    return Engine::current().activeScene();
}

bool SceneManager::loadPending() {
    return Engine::current().loadPending();
}

} // namespace engine
