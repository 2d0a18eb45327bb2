/*
 * Turns simple calls for boxes, balls, cylinders and the like into child objects with a mesh, a
 * material and, where wanted, a collider. The shape methods convert real sizes into scales and all
 * pass through one method, which applies the builder's mode: ghosts become translucent, and
 * colliders are added for solid builds alone. Meshes made here and materials are cached for the
 * whole run and shared between objects, so treat them as read-only once built.
 */
#include "content/templates/Parts.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <map>
#include <tuple>
#include <vector>

namespace content {

namespace {
// Picks both mesh and collider. A new shape needs a case in MeshOf and in Part, or it falls back
// to a box. CapsuleShape has no collider case because only decals use it, and those never collide.
enum Shape { BoxShape, BallShape, CylinderShape, ConeShape, WedgeShape, CapsuleShape };
constexpr float kGhostAlpha = 0.45f;

// Unit wedge: a 1 x 1 x 1 box cut along its diagonal, high side at -z. Each face has its own vertices and
// normal so it is flat shaded, wound as the engine's own shapes are.
std::shared_ptr<engine::Mesh> WedgeMesh() {
    // Built on the first call and shared by every wedge. The five faces hold 18 vertices, as each
    // of the six corners is repeated for the three faces that meet there.
    static const auto wedge = [] {
        using engine::Vector3;
        auto mesh = std::make_shared<engine::Mesh>();
        std::vector<int> triangles;
        auto face = [&](std::vector<Vector3> corners, Vector3 normal) {
            int first = static_cast<int>(mesh->vertices.size());
            for (auto corner : corners) {
                mesh->vertices.push_back(corner);
                mesh->normals.push_back(normal.normalized());
            }
            // Splits a face into a fan from its first corner: four corners give triangles 0-1-2
            // and 0-2-3, three give just one.
            for (size_t i = 1; i + 1 < corners.size(); ++i) {
                int a = first, b = first + static_cast<int>(i), c = b + 1;
                // Corners may be listed in either direction, as a triangle whose cross product
                // points along the normal is flipped. For the bottom face the cross product is (0,
                // -1, 0), the same way as its normal, so 0-1-2 is stored as 0-2-1.
                if (Vector3::Dot(Vector3::Cross(corners[i] - corners[0], corners[i + 1] - corners[0]),
                                 normal) > 0)
                    std::swap(b, c);
                triangles.insert(triangles.end(), {a, b, c});
            }
        };
        const Vector3 a{-0.5f, -0.5f, -0.5f}, b{0.5f, -0.5f, -0.5f}, c{0.5f, -0.5f, 0.5f},
            d{-0.5f, -0.5f, 0.5f}, e{-0.5f, 0.5f, -0.5f}, f{0.5f, 0.5f, -0.5f};
        face({a, b, c, d}, Vector3::down());
        face({a, b, f, e}, Vector3::back());
        // The slope, from the high back edge down to the low front edge. Its normal needs no unit
        // length here, because `face` normalises it.
        face({e, f, c, d}, {0, 1, 1});
        face({a, d, e}, Vector3::left());
        face({b, c, f}, Vector3::right());
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }();
    return wedge;
}

// The unit box's faces once per piece, placed, turned and sized in the root's space; built once per list of
// pieces and shared.
std::shared_ptr<engine::Mesh> PiecesMesh(std::initializer_list<Parts::Piece> pieces) {
    // The key is nine floats per piece, in order, compared exactly. The same pieces in another
    // order, or with a tiny difference, make a separate mesh.
    static std::map<std::vector<float>, std::shared_ptr<engine::Mesh>> meshes;
    std::vector<float> key;
    for (const auto& piece : pieces)
        for (auto v : {piece.center, piece.size, piece.euler})
            key.insert(key.end(), {v.x, v.y, v.z});
    // A new key yields an empty slot, which is filled below. The reference stays good because map
    // entries do not move.
    auto& slot = meshes[key];
    if (slot)
        return slot;
    const auto& box = *engine::Mesh::Primitive(engine::PrimitiveType::Box);
    slot = std::make_shared<engine::Mesh>();
    std::vector<int> triangles;
    for (const auto& piece : pieces) {
        auto turn = engine::Quaternion::Euler(piece.euler);
        auto first = static_cast<int>(slot->vertices.size());
        for (size_t i = 0; i < box.vertices.size(); ++i) {
            slot->vertices.push_back(piece.center +
                                     turn * engine::Vector3::Scale(box.vertices[i], piece.size));
            // A face's normal stays square to it under the piece's scale: divide by the scale, then turn.
            engine::Vector3 n = box.normals[i];
            // For a piece 0.02 thick, (0, 1, 0) becomes (0, 50, 0) and is normalised back. No size
            // component may be zero, even for a flat piece, since 0 / 0 would ruin the normal.
            n = {n.x / piece.size.x, n.y / piece.size.y, n.z / piece.size.z};
            slot->normals.push_back((turn * n).normalized());
        }
        slot->uv.insert(slot->uv.end(), box.uv.begin(), box.uv.end());
        // The box's indices count from 0 for each piece, so they are shifted past the vertices of
        // the pieces before it.
        for (int index : box.triangles())
            triangles.push_back(first + index);
    }
    // Texture coordinates are kept only when there is one per vertex; a partial list would not
    // line up.
    if (slot->uv.size() != slot->vertices.size())
        slot->uv.clear();
    slot->SetTriangles(std::move(triangles));
    return slot;
}

// Points are in the mesh's unit space, before the part's scale, and repeated corners are left in.
std::vector<engine::Vector3> HullPoints(const engine::Mesh& mesh) {
    return mesh.vertices;
}

std::shared_ptr<engine::Mesh> MeshOf(int shape) {
    switch (shape) {
    case BallShape:
        return engine::Mesh::Primitive(engine::PrimitiveType::Sphere);
    case CylinderShape:
        return engine::Mesh::Primitive(engine::PrimitiveType::Cylinder);
    case ConeShape:
        return engine::Mesh::Primitive(engine::PrimitiveType::Cone);
    case WedgeShape:
        return WedgeMesh();
    case CapsuleShape:
        return engine::Mesh::Primitive(engine::PrimitiveType::Capsule);
    default:
        return engine::Mesh::Primitive(engine::PrimitiveType::Box);
    }
}
} // namespace

const std::shared_ptr<engine::Material>& SharedMaterial(engine::Color c, Surface surface) {
    // One material per colour, alpha and surface. Alpha in the key keeps ghosts apart from solid
    // parts of the same colour. Editing a returned material would change every part that shares
    // it, which is why the neon tube gets a glowing material of its own.
    static std::map<std::tuple<float, float, float, float, Surface>, std::shared_ptr<engine::Material>>
        materials;
    auto& slot = materials[{c.r, c.g, c.b, c.a, surface}];
    if (slot)
        return slot;
    slot = engine::Material::Create(c);
    struct Look {
        engine::TextureType texture;
        float metres; // 0: one repeat per face
    };
    using engine::TextureType;
    static const std::map<Surface, Look> looks{
        {Surface::Ground, {TextureType::Grid, 4}},   {Surface::Concrete, {TextureType::Noise, 3}},
        {Surface::Grass, {TextureType::Noise, 6}},   {Surface::Boards, {TextureType::Wood, 2.4f}},
        {Surface::Crate, {TextureType::Wood, 0}},    {Surface::Metal, {TextureType::Metal, 0}},
        {Surface::Tiles, {TextureType::Checker, 1}}, {Surface::Plastic, {TextureType::Noise, 1.5f}},
    };
    // Surfaces without an entry, such as Plain, keep the bare colour.
    if (auto look = looks.find(surface); look != looks.end()) {
        slot->texture = engine::Texture::Procedural(look->second.texture);
        slot->textureScale = look->second.metres;
    }
    return slot;
}

// Placement is in the root's space, and `scale` multiplies a unit mesh, so callers must already
// have allowed for that mesh's own height.
engine::GameObject& Parts::Part(const char* name, engine::Color color, engine::Vector3 center,
                                engine::Vector3 scale, engine::Vector3 euler, int shape, bool collides) {
    auto& go = engine::GameObject::Create(name, &_root.transform());
    // Copied once, at creation, so the root needs its layer before parts are added.
    go.SetLayer(_root.layer());
    go.transform().SetLocalPosition(center);
    go.transform().SetLocalEulerAngles(euler);
    go.transform().SetLocalScale(scale);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = MeshOf(shape);
    // Must come before the material lookup, as the alpha is part of the material's key. It
    // replaces whatever alpha the caller gave.
    if (ghost()) {
        color.a = kGhostAlpha;
        renderer.castShadows = false;
    }
    renderer.sharedMaterial = SharedMaterial(color, _surface);
    // The object is complete as a drawn part here; the rest adds collision.
    if (!solid() || !collides)
        return go;
    switch (shape) {
    case BallShape:
        go.AddComponent<engine::SphereCollider>();
        break;
    case CylinderShape:
    case ConeShape:
    case WedgeShape:
        // Box and ball have colliders of their own kind; these shapes pass their mesh's points
        // instead, so a wedge collides as a ramp and not as its bounding box.
        go.AddComponent<engine::MeshCollider>().SetPoints(HullPoints(*renderer.mesh));
        break;
    default:
        go.AddComponent<engine::BoxCollider>();
        break;
    }
    return go;
}

engine::GameObject& Parts::Box(engine::Color color, engine::Vector3 center, engine::Vector3 size,
                               engine::Vector3 euler) {
    return Part("Box", color, center, size, euler, BoxShape);
}

// Takes one diameter for all axes, so the mesh stays round like its sphere collider.
engine::GameObject& Parts::Ball(engine::Color color, engine::Vector3 center, float diameter) {
    return Part("Ball", color, center, {diameter, diameter, diameter}, {}, BallShape);
}

engine::GameObject& Parts::Cylinder(engine::Color color, engine::Vector3 center, float diameter, float height,
                                    engine::Vector3 euler) {
    // The unit cylinder is two metres tall.
    return Part("Cylinder", color, center, {diameter, height / 2, diameter}, euler, CylinderShape);
}

// The unit cone is one metre tall, so unlike the cylinder's its height is not halved.
engine::GameObject& Parts::Cone(engine::Color color, engine::Vector3 center, float diameter, float height,
                                engine::Vector3 euler) {
    return Part("Cone", color, center, {diameter, height, diameter}, euler, ConeShape);
}

// The high side is at -z until turned; a yaw of 180 puts it at +z.
engine::GameObject& Parts::Wedge(engine::Color color, engine::Vector3 center, engine::Vector3 size,
                                 engine::Vector3 euler) {
    return Part("Wedge", color, center, size, euler, WedgeShape);
}

engine::GameObject& Parts::Decal(engine::Color color, engine::Vector3 center, engine::Vector3 size,
                                 engine::Vector3 euler, engine::PrimitiveType shape) {
    // Sizes are full extents for every shape. Cylinder and capsule meshes are two metres tall, so
    // their height is halved: the trampoline's 0.02 disc gets a y scale of 0.01.
    switch (shape) {
    case engine::PrimitiveType::Sphere:
        return Part("Decal", color, center, size, euler, BallShape, false);
    case engine::PrimitiveType::Cylinder:
        return Part("Decal", color, center, {size.x, size.y / 2, size.z}, euler, CylinderShape, false);
    case engine::PrimitiveType::Capsule:
        return Part("Decal", color, center, {size.x, size.y / 2, size.z}, euler, CapsuleShape, false);
    case engine::PrimitiveType::Cone:
        return Part("Decal", color, center, size, euler, ConeShape, false);
    default:
        return Part("Decal", color, center, size, euler, BoxShape, false);
    }
}

engine::GameObject& Parts::Decals(engine::Color color, std::initializer_list<Piece> pieces) {
    auto& go = Part("Decal", color, {}, {1, 1, 1}, {}, BoxShape, false);
    go.GetComponent<engine::MeshRenderer>()->mesh = PiecesMesh(pieces);
    return go;
}

} // namespace content
