#pragma once
// A loaded scene: the objects it owns, in creation order. The scene named "DontDestroyOnLoad" holds the
// objects that survive scene loads.
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; } // -1 for the survivors' scene
    // Root objects in order (destroyed ones are gone at the end of their frame).
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Template;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

} // namespace engine
