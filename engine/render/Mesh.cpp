/*
 * Keeps a mesh's index lists, normals and bounds, and caches one mesh per primitive shape. The
 * methods that edit triangles raise the version, and the bounding sphere is rebuilt when its
 * stored version differs. Code that writes the public vertex lists directly has to call
 * MarkChanged itself, or the old sphere stays in use.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <iterator>

namespace engine {

void Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
    if (submesh < 0)
        return;
    // Naming a submesh past the end adds empty ones before it: submesh 2 on a new mesh leaves 0
    // and 1 empty.
    if (submesh >= subMeshCount())
        _subMeshes.resize(submesh + 1);
    _subMeshes[submesh] = std::move(triangles);
    MarkChanged();
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<int> none;
    return submesh >= 0 && submesh < subMeshCount() ? _subMeshes[submesh] : none;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (auto& list : _subMeshes)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

void Mesh::SetSubMeshCount(int count) {
    _subMeshes.resize(std::max(1, count));
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    const int n = static_cast<int>(vertices.size());
    for (auto& list : _subMeshes) {
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            int a = list[i], b = list[i + 1], c = list[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
                continue;
            // Front faces wind counter-clockwise as seen, so the left-handed cross points inwards.
            Vector3 face = -Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // The cross product is left at its full length, twice the triangle's area, which is
            // what gives large faces more weight in the sum.
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (auto& normal : normals)
        normal = normal.normalized();
    MarkChanged();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    _subMeshes.assign(1, {});
    MarkChanged();
}

namespace {
template <class Pick> Vector3 Extreme(const std::vector<Vector3>& points, Pick pick) {
    if (points.empty())
        return Vector3::zero();
    // Starting from a real point rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    Vector3 result = points.front();
    for (auto& p : points)
        result = pick(result, p);
    return result;
}
} // namespace

Vector3 Mesh::boundsMin() const {
    return Extreme(vertices, Vector3::Min);
}
Vector3 Mesh::boundsMax() const {
    return Extreme(vertices, Vector3::Max);
}

const Mesh::BoundingSphere& Mesh::boundingSphere() const {
    if (_sphereVersion != _version) {
        _sphereVersion = _version;
        Vector3 lo = boundsMin(), hi = boundsMax();
        // The radius is half the box's diagonal: a 1 x 1 x 1 box gives about 0.87.
        _sphere = {(lo + hi) * 0.5f, (hi - lo).magnitude() * 0.5f};
    }
    return _sphere;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    using Make = std::shared_ptr<Mesh> (*)();
    // The enum value is the index, so this order has to match PrimitiveType.
    static const Make make[] = {[] { return Box(); },
                                [] { return Sphere(); },
                                [] { return Cylinder(); },
                                [] { return Capsule(); },
                                [] { return Cone(); },
                                [] {
                                    return Plane();
                                }};
    static std::shared_ptr<Mesh> cache[std::size(make)];
    auto index = static_cast<size_t>(type);
    if (!cache[index])
        cache[index] = make[index]();
    return cache[index];
}

} // namespace engine
