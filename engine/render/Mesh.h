#pragma once
// Triangle meshes in the object's local space. Meshes are shared between renderers through shared_ptr;
// the GL backend uploads a mesh once and again whenever its version changes (MarkChanged, SetTriangles,
// RecalculateNormals). Procedural builders make new meshes; Primitive() hands out one cached unit mesh per
// shape, so many objects of one shape batch into a single draw.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Cone, Plane };

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals; // one per vertex, or empty (then RecalculateNormals runs on upload)
    std::vector<Vector2> uv;      // one per vertex, or empty
    std::vector<Color> colors;    // one per vertex, or empty (white)

    // Index triples into vertices, one list per submesh. Indices out of range are dropped on upload.
    void SetTriangles(std::vector<int> triangles, int submesh = 0);
    const std::vector<int>& GetTriangles(int submesh = 0) const;
    // Every submesh's triangles in order.
    std::vector<int> triangles() const;
    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);

    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void MarkChanged() { ++_version; }
    unsigned version() const { return _version; }
    void Clear();

    // Local-space bounds of the vertices (zero size for an empty mesh).
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;
    // A sphere around the bounds, kept until the mesh's version changes (the frame builder culls by it).
    struct BoundingSphere {
        Vector3 centre;
        float radius = 0;
    };
    const BoundingSphere& boundingSphere() const;

    // New meshes centred on the origin; sizes in metres.
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one());
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Base at y = -height/2, tip at +height/2.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Flat square on the XZ plane facing up.
    static std::shared_ptr<Mesh> Plane(float size = 10.0f, int divisions = 1);
    // The shared default-size mesh of a shape; do not edit it (build your own instead).
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

private:
    std::vector<std::vector<int>> _subMeshes{1};
    unsigned _version = 0;
    mutable BoundingSphere _sphere;
    mutable unsigned _sphereVersion = ~0u;
};

} // namespace engine
