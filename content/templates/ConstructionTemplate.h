#pragma once
// How a spawnable object's template is made: one definition gives the object template (a construction
// object of the right kind on a rigid body, with its solid parts, outline, connect lines and icon) and its
// preview ghost template "<name>Preview" (translucent parts, no colliders, on the preview layer).
#include "content/templates/Parts.h"
#include "game/sandbox/ConstructionObject.h"

#include <functional>
#include <string>

namespace content {

enum class ConstructionKind { Object, Bot, Collect, Delete };

struct ConstructionTemplate {
    using Shape = std::function<void(Parts&)>;
    ConstructionTemplate(
        std::string name, float mass, Shape shape,
        ConstructionSystem::ConstructionType type = ConstructionSystem::ConstructionType::Dynamic)
        : name(std::move(name)), mass(mass), shape(std::move(shape)), type(type) {}

    std::string name; // the template's name, its objects' name and the tile's text
    float mass;       // kg
    Shape shape;      // the parts, built for the object, its ghost and its icon alike
    ConstructionSystem::ConstructionType type;
    ConstructionKind kind = ConstructionKind::Object;
    // Components that make the object do something (a car, a character, a gadget's behaviour), added to the
    // object's root after its parts; none for plain blocks.
    std::function<void(engine::GameObject&)> behaviour;
    bool kinematic = false; // static buildings stay where they are put
    int layer = 0;
};

void RegisterConstruction(ConstructionTemplate definition);
// The construction object on a template's prototype; none (logged) when there is no such template.
ConstructionSystem::ConstructionObject* ConstructionPrototype(const std::string& templateName);

} // namespace content
