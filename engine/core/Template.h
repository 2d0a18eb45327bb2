#pragma once
// Object templates. A template is a named builder function; instantiating runs the builder on a fresh
// object. Each template also keeps one prototype, built once and never awakened, so menus and catalogues
// can read a template's components (names, icons, kinds) without putting it into a scene. A pointer to a
// prototype component stands for "the template" and is stable for the whole run.
#include "engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Template {
public:
    using Builder = std::function<void(GameObject&)>;

    // Registers a template; registering a name again replaces the builder (tests use their own).
    static Template& Register(std::string name, Builder builder);
    static Template* Get(std::string_view name);

    const std::string& name() const { return _name; }
    // The never-awakened prototype, built on first use.
    GameObject& prototype() const;
    template <class T> T* Prototype() const { return prototype().GetComponent<T>(); }
    void Build(GameObject& root) const { _builder(root); }

    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

private:
    std::string _name;
    Builder _builder;
    mutable GameObject* _prototype = nullptr; // owned by the prototype scene
};

} // namespace engine
