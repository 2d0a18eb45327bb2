/*
 * Splits the mesh into tetrahedra, one from each triangle to the origin, and adds up their signed
 * volumes. On a closed mesh the parts outside the surface cancel out, so the origin may lie
 * anywhere. Of returns that sum, while Centre also weights each tetrahedron's centroid by its
 * volume.
 */
#include "engine/slicing/MeshVolume.h"

#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

namespace {
// Calls visit(a, b, c, signedVolume) for each triangle's tetrahedron with the origin.
template <class Visit> void Tetrahedra(const Mesh& mesh, Visit visit) {
    const auto& v = mesh.vertices;
    const int n = static_cast<int>(v.size());
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            int a = tris[i], b = tris[i + 1], c = tris[i + 2];
            // Skips triangles that index past the vertices instead of reading out of bounds.
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
                continue;
            // Drawn front faces have their plain cross product pointing inwards, hence the minus.
            visit(v[a], v[b], v[c], -Vector3::Dot(v[a], Vector3::Cross(v[b], v[c])) / 6.0f);
        }
    }
}
} // namespace

float MeshVolume::Of(const Mesh& mesh) {
    double total = 0;
    Tetrahedra(mesh, [&](Vector3, Vector3, Vector3, float volume) { total += volume; });
    return static_cast<float>(total);
}

Vector3 MeshVolume::Centre(const Mesh& mesh) {
    double total = 0, x = 0, y = 0, z = 0;
    Tetrahedra(mesh, [&](Vector3 a, Vector3 b, Vector3 c, float volume) {
        // A tetrahedron's centroid is the mean of four corners; the fourth is the origin and adds
        // nothing.
        Vector3 centre = (a + b + c) * 0.25f;
        total += volume;
        x += centre.x * volume;
        y += centre.y * volume;
        z += centre.z * volume;
    });
    // Flat or empty meshes would divide by almost zero here.
    if (std::abs(total) > 1e-12) {
        return {static_cast<float>(x / total), static_cast<float>(y / total), static_cast<float>(z / total)};
    }
    Vector3 sum;
    for (auto p : mesh.vertices)
        sum += p;
    return mesh.vertices.empty() ? Vector3::zero() : sum / static_cast<float>(mesh.vertices.size());
}

} // namespace engine
