#pragma once
// A registered scene: its build index, name and builder. The registry is global, so content registers
// once at start-up (through SceneManager::Register) and every Engine sees it.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct SceneDefinition {
    using Builder = std::function<void()>;
    int buildIndex;
    std::string name;
    Builder builder;
};

// Adds or replaces the scene of that build index.
void RegisterSceneDefinition(SceneDefinition definition);
const SceneDefinition* FindSceneDefinition(int buildIndex); // none when not registered
const SceneDefinition* FindSceneDefinition(std::string_view name);

} // namespace engine
