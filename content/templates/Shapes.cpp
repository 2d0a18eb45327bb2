/*
 * Makes simple coloured objects from primitive meshes, either as a bare child of an existing
 * object or as a box that also collides.
 */
#include "content/templates/Shapes.h"

#include "content/templates/Parts.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject& AddShape(engine::GameObject& parent, const std::string& name, engine::PrimitiveType shape,
                             engine::Color color, engine::Vector3 localPosition, engine::Vector3 scale) {
    auto& go = engine::GameObject::Create(name, &parent.transform());
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalScale(scale);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::Primitive(shape);
    renderer.sharedMaterial = SharedMaterial(color);
    return go;
}

// The size goes to the collider and to the mesh child's scale, while the root itself stays
// unscaled, so anything parented to the root later is not stretched.
engine::GameObject& StaticBox(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                              engine::Color color) {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<engine::BoxCollider>().SetSize(size);
    AddShape(go, name + "Mesh", engine::PrimitiveType::Box, color, {}, size);
    return go;
}

} // namespace content
