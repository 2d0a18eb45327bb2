#pragma once
// Splits a triangle mesh by a plane into two closed meshes: the triangles of each side, the ones crossing
// the plane clipped, and cap faces over the cut. Normals, uvs and vertex colours are carried over
// (interpolated on the cut); every submesh ends up in one. Pure geometry: no scene objects.
#include "engine/slicing/SlicedMesh.h"

#include <optional>

namespace engine {

class MeshSlicer {
public:
    // `scale` is baked into the result (vertex positions scaled, normals corrected), and the plane is
    // given in that scaled space. Nothing comes back when the plane misses the mesh or leaves one side
    // empty, and (logged) for non-finite input, a zero normal or a zero scale.
    static std::optional<SlicedMesh> Slice(const Mesh& mesh, Vector3 scale, Vector3 planePoint,
                                           Vector3 planeNormal);
};

} // namespace engine
