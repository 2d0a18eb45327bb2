#pragma once
// Builds an object template's visible parts, each a child drawing one shape in one colour, sized in metres.
// Solid parts also get a collider of their shape; visual parts (weapons, icons) have none; ghost parts (the
// tool book's preview) are translucent and have none, so one shape function gives the object, its ghost and
// its icon.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {
class Material;
}

namespace content {

enum class PartMode { Solid, Visual, Ghost };

class Parts {
public:
    Parts(engine::GameObject& root, PartMode mode) : _root(root), _mode(mode) {}

    engine::GameObject& root() const { return _root; }
    bool ghost() const { return _mode == PartMode::Ghost; }
    bool solid() const { return _mode == PartMode::Solid; }

    // `center` in the root's space; `euler` turns the part about its centre (degrees).
    engine::GameObject& Box(engine::Color color, engine::Vector3 center, engine::Vector3 size,
                            engine::Vector3 euler = {});
    engine::GameObject& Ball(engine::Color color, engine::Vector3 center, float diameter);
    // Upright along the part's y axis.
    engine::GameObject& Cylinder(engine::Color color, engine::Vector3 center, float diameter, float height,
                                 engine::Vector3 euler = {});
    engine::GameObject& Cone(engine::Color color, engine::Vector3 center, float diameter, float height,
                             engine::Vector3 euler = {});
    // A ramp's wedge: full height at -z, rising from the ground at +z.
    engine::GameObject& Wedge(engine::Color color, engine::Vector3 center, engine::Vector3 size,
                              engine::Vector3 euler = {});
    // A part that is only drawn (stripes, lamps, a character's body), never collides; `size` is the shape's
    // bounding box in metres.
    engine::GameObject& Decal(engine::Color color, engine::Vector3 center, engine::Vector3 size,
                              engine::Vector3 euler = {},
                              engine::PrimitiveType shape = engine::PrimitiveType::Box);

private:
    engine::GameObject& Part(const char* name, engine::Color color, engine::Vector3 center,
                             engine::Vector3 scale, engine::Vector3 euler, int shape, bool collides = true);

    engine::GameObject& _root;
    PartMode _mode;
};

// One shared material per colour, so objects of one colour batch together.
const std::shared_ptr<engine::Material>& SharedMaterial(engine::Color color);

} // namespace content
