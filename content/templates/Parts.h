#pragma once
// Builds an object template's visible parts, each a child drawing one shape in one colour, sized in metres.
// Solid parts also get a collider of their shape; visual parts (weapons, icons) have none; ghost parts (the
// tool book's preview) are translucent and have none, so one shape function gives the object, its ghost and
// its icon.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

#include <initializer_list>
#include <memory>

namespace engine {
class Material;
}

namespace content {

enum class PartMode { Solid, Visual, Ghost };

// How a part's surface reads: a procedural texture over its colour, or none.
enum class Surface {
    Plain,
    Ground,   // a grid of two-metre squares
    Concrete, // mottled, for walls, buildings, stone and pavement
    Grass,    // mottled, larger
    Boards,   // wooden boards laid along the part's x, 0.6 m wide each
    Crate,    // wooden boards, one set per face
    Metal,    // brushed, ribbed round a cylinder (barrels, wheels, car bodies)
    Tiles,    // a checker of half-metre tiles (ramps)
    Plastic,  // faintly mottled (toy blocks and balls)
};

class Parts {
public:
    Parts(engine::GameObject& root, PartMode mode) : _root(root), _mode(mode) {}

    engine::GameObject& root() const { return _root; }
    bool ghost() const { return _mode == PartMode::Ghost; }
    bool solid() const { return _mode == PartMode::Solid; }
    // The surface of the parts added from now on (Plain at first).
    Parts& SetSurface(Surface surface) {
        _surface = surface;
        return *this;
    }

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
    // Several drawn-only boxes of one colour as a single part: one child drawing one mesh in the root's
    // space, the same mesh for every object built with the same boxes, so a crate's slats cost one renderer.
    struct Piece {
        engine::Vector3 center, size, euler;
    };
    engine::GameObject& Decals(engine::Color color, std::initializer_list<Piece> pieces);

private:
    engine::GameObject& Part(const char* name, engine::Color color, engine::Vector3 center,
                             engine::Vector3 scale, engine::Vector3 euler, int shape, bool collides = true);

    engine::GameObject& _root;
    PartMode _mode;
    Surface _surface = Surface::Plain;
};

// One shared material per colour and surface, so objects of one look batch together; the textures are
// the engine's shared procedural ones.
const std::shared_ptr<engine::Material>& SharedMaterial(engine::Color color,
                                                        Surface surface = Surface::Plain);

} // namespace content
