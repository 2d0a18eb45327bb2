/*
 * Checks load requests against the global scene registry and forwards only the build index to the
 * running engine. An unknown scene is logged and dropped here, so the engine is never asked for
 * one that is absent.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/internal/EngineAccess.h"

namespace engine {

// A static member, so its handlers are shared by every Engine in the process.
Event<Scene&> SceneManager::onSceneLoaded;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    RegisterSceneDefinition(SceneDefinition{buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(int buildIndex) {
    return FindSceneDefinition(buildIndex) != nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!FindSceneDefinition(buildIndex)) {
        Log::Error("Scene {0} is not registered", buildIndex);
        return;
    }
    detail::Internals().RequestLoad(buildIndex);
}

void SceneManager::LoadScene(std::string_view name) {
    // The name serves only for this lookup; from here on both overloads make the same request by
    // index.
    if (auto* def = FindSceneDefinition(name))
        detail::Internals().RequestLoad(def->buildIndex);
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
