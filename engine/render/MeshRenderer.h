#pragma once
// Draws a mesh with the object's world transform. The material is shared (sharedMaterial) until
// material() is called, which gives this renderer its own copy the first time, so colouring one object
// leaves the other objects of its template alone.
#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshRenderer : public Behaviour {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial = Material::Default();
    bool castShadows = true;

    // This renderer's own material, copied from sharedMaterial on first use.
    Material& material();
    bool hasInstancedMaterial() const { return _instance && _instance == sharedMaterial; }
    // The material that will be drawn (never null).
    const Material& drawnMaterial() const { return sharedMaterial ? *sharedMaterial : *Material::Default(); }

    // Keep the frame builder's list of MeshRenderers.
    void OnEnable() final { _listed.Join(*this); }
    void OnDisable() final { _listed.Leave(); }

private:
    std::shared_ptr<Material> _instance;
    EnabledList<MeshRenderer>::Entry _listed;
};

} // namespace engine
