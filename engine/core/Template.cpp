#include "engine/core/Template.h"

#include "engine/core/Scene.h"

#include <map>

namespace engine {

// Prototypes live in a scene of their own that is never loaded, updated or searched.
Scene& PrototypeScene() {
    static Scene scene("Templates", -2);
    return scene;
}

namespace {
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> registry;
    return registry;
}
} // namespace

Template& Template::Register(std::string name, Builder builder) {
    auto& slot = Registry()[name];
    if (slot) {
        // Keep the Template's address (references to it stay valid); rebuild its prototype on next use.
        slot->_builder = std::move(builder);
        slot->_prototype = nullptr; // the old prototype stays in the prototype scene, unused
    } else {
        slot = std::make_unique<Template>(name, std::move(builder));
    }
    return *slot;
}

Template* Template::Get(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second.get();
}

GameObject& Template::prototype() const {
    if (!_prototype) {
        auto& scene = PrototypeScene();
        scene._objects.push_back(std::unique_ptr<GameObject>(new GameObject(_name, &scene)));
        _prototype = scene._objects.back().get();
        _prototype->_prototype = true;
        _prototype->_sourceTemplate = this;
        _builder(*_prototype);
    }
    return *_prototype;
}

} // namespace engine
