/*
 * Sorts a mesh's triangles to the two sides of a plane and clips those that cross it. Prepare
 * first bakes in the scale and classifies each vertex as above, below or on the plane, and all
 * later decisions use that class, so faces sharing a vertex agree about it. Slice then walks the
 * triangles once, feeding two Side writers and collecting the outline of the cut in a CutCap. The
 * cap is built last, when the outline is complete and both sides are known to have faces.
 */
#include "engine/slicing/MeshSlicer.h"

#include "engine/core/Log.h"
#include "engine/slicing/CutCap.h"
#include "engine/slicing/PieceMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// A strict order on exact coordinates, used by Crossing to give an edge one direction whichever
// face asks.
bool Lexicographic(Vector3 a, Vector3 b) {
    if (a.x != b.x)
        return a.x < b.x;
    if (a.y != b.y)
        return a.y < b.y;
    return a.z < b.z;
}

// The source mesh with its scale applied, and each vertex's signed distance to the plane.
struct Source {
    std::vector<MeshVertex> vertices;
    std::vector<float> distance;
    std::vector<int> side; // +1 above, -1 below, 0 on the plane
    bool withUv = false, withColors = false;
    float tolerance = 0;
};

bool Prepare(const Mesh& mesh, Vector3 scale, Vector3 point, Vector3 normal, Source& out) {
    const auto& v = mesh.vertices;
    std::vector<Vector3> normals = mesh.normals;
    // Normals that do not match the vertices one to one are recomputed on a copy, since the source
    // mesh is const.
    if (normals.size() != v.size()) {
        Mesh copy;
        copy.vertices = v;
        copy.SetTriangles(mesh.triangles());
        copy.RecalculateNormals();
        normals = copy.normals;
    }
    out.withUv = mesh.uv.size() == v.size();
    out.withColors = mesh.colors.size() == v.size();
    // Normals scale by the inverse to stay perpendicular. With scale (2, 1, 1) a slope along (1,
    // -1, 0) becomes (2, -1, 0), and its normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing;
    // their dot product is still 0. Slice has already refused a zero scale, so nothing divides by
    // 0.
    Vector3 inverse{1 / scale.x, 1 / scale.y, 1 / scale.z};
    Vector3 lo = Vector3::one() * INFINITY, hi = Vector3::one() * -INFINITY;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!Vector3::IsFinite(v[i])) {
            Log::Warning("Cannot cut a mesh with non-finite vertices");
            return false;
        }
        MeshVertex vertex;
        vertex.position = Vector3::Scale(v[i], scale);
        vertex.normal = Vector3::Scale(normals[i], inverse).normalized();
        if (out.withUv)
            vertex.uv = mesh.uv[i];
        if (out.withColors)
            vertex.color = mesh.colors[i];
        lo = Vector3::Min(lo, vertex.position);
        hi = Vector3::Max(hi, vertex.position);
        out.vertices.push_back(vertex);
    }
    // Grows with the diagonal of the bounds, as rounding errors do: a mesh 2 units across gets
    // 0.000021. Vertices nearer to the plane than this count as on it, which avoids needle-thin
    // clipped triangles.
    out.tolerance = 1e-6f + 1e-5f * (hi - lo).magnitude();
    for (auto& vertex : out.vertices) {
        float d = Vector3::Dot(vertex.position - point, normal);
        out.distance.push_back(d);
        out.side.push_back(d > out.tolerance ? 1 : (d < -out.tolerance ? -1 : 0));
    }
    return true;
}

// Up to four corners of a clipped face: source indices (>= 0) and cut points (-1 - n into the face's cuts).
struct Corners {
    std::array<int, 4> id{};
    int count = 0;
    void Add(int corner) { id[count++] = corner; }
};

// Writes one side's triangles; vertices of the source are shared, cut points are added per side.
class Side {
public:
    // Keeps a reference to the source, which must outlive it. An entry of -1 in _remap marks a
    // vertex this side has not written yet.
    Side(const Source& source, int sign)
        : mesh(source.withUv, source.withColors), _source(source), _sign(sign),
          _remap(source.vertices.size(), -1) {}

    // Adds the vertex on first use only, so a piece holds just the source vertices its triangles
    // need.
    int Vertex(int index) {
        if (_remap[index] < 0)
            _remap[index] = mesh.AddVertex(_source.vertices[index]);
        return _remap[index];
    }
    // A convex polygon, fanned.
    void Polygon(const Corners& corners, const std::array<MeshVertex, 2>& cuts) {
        std::array<int, 4> ids{};
        for (int k = 0; k < corners.count; ++k) {
            int c = corners.id[k];
            ids[k] = c >= 0 ? Vertex(c) : mesh.AddVertex(cuts[-1 - c]);
        }
        for (int k = 1; k + 1 < corners.count; ++k)
            mesh.AddTriangle(ids[0], ids[k], ids[k + 1]);
    }
    void Whole(const std::array<int, 3>& t) { mesh.AddTriangle(Vertex(t[0]), Vertex(t[1]), Vertex(t[2])); }
    // Corners on the plane belong to both sides.
    bool Takes(int side) const { return side == 0 || side == _sign; }

    PieceMesh mesh;

private:
    const Source& _source;
    int _sign;
    std::vector<int> _remap;
};

// The point where the edge a-b crosses the plane. The ends are ordered by position first, so the two
// faces sharing an edge (even with split vertices) get the very same point.
MeshVertex Crossing(const Source& s, int a, int b) {
    if (Lexicographic(s.vertices[b].position, s.vertices[a].position))
        std::swap(a, b);
    // The ends lie on opposite sides, so the divisor cannot be 0. Distances 3 and -1 give t =
    // 0.75, three quarters of the way from a to b.
    float t = s.distance[a] / (s.distance[a] - s.distance[b]);
    return MeshVertex::Lerp(s.vertices[a], s.vertices[b], t);
}
} // namespace

std::optional<SlicedMesh> MeshSlicer::Slice(const Mesh& mesh, Vector3 scale, Vector3 planePoint,
                                            Vector3 planeNormal) {
    if (!Vector3::IsFinite(planePoint) || !Vector3::IsFinite(planeNormal) || !Vector3::IsFinite(scale)) {
        Log::Warning("Cannot cut by a non-finite plane or scale");
        return std::nullopt;
    }
    // Also keeps normalized() and the inverse scale in Prepare from working on zero.
    if (planeNormal.sqrMagnitude() < 1e-12f || std::abs(scale.x * scale.y * scale.z) < 1e-12f) {
        Log::Warning("Cannot cut by a plane without a normal or a mesh without a scale");
        return std::nullopt;
    }
    Vector3 normal = planeNormal.normalized();
    Source source;
    if (!Prepare(mesh, scale, planePoint, normal, source))
        return std::nullopt;

    Side above(source, 1), below(source, -1);
    // Welds more loosely than the on-plane test, so that cut points which differ slightly still
    // join into one outline.
    CutCap cap(normal, source.tolerance * 4);
    const int count = static_cast<int>(source.vertices.size());
    const auto triangles = mesh.triangles();
    for (auto* side : {&above, &below})
        side->mesh.Reserve(source.vertices.size(), triangles.size() / 3);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::array<int, 3> t{triangles[i], triangles[i + 1], triangles[i + 2]};
        // A triangle with an index outside the vertex list is left out; the rest of the mesh is
        // still cut.
        if (std::any_of(t.begin(), t.end(), [&](int k) { return k < 0 || k >= count; }))
            continue;
        std::array<int, 3> side{source.side[t[0]], source.side[t[1]], source.side[t[2]]};
        bool anyAbove = std::count(side.begin(), side.end(), 1) > 0;
        bool anyBelow = std::count(side.begin(), side.end(), -1) > 0;
        if (!anyAbove && !anyBelow) {
            // A face lying in the plane bounds the side its outward normal points away from.
            Vector3 a = source.vertices[t[0]].position, b = source.vertices[t[1]].position,
                    c = source.vertices[t[2]].position;
            Vector3 outward = -Vector3::Cross(b - a, c - a);
            (Vector3::Dot(outward, normal) > 0 ? below : above).Whole(t);
            continue;
        }
        // A face that does not cross goes over whole. Only the side above reports its edges in the
        // plane: if the face below reported the shared edge too, the two would cancel in CutCap
        // and leave a gap in the outline.
        if (!anyBelow || !anyAbove) {
            Side& whole = anyAbove ? above : below;
            whole.Whole(t);
            // An edge lying in the plane outlines the cut, seen from the face above it.
            if (anyAbove && std::count(side.begin(), side.end(), 0) == 2)
                for (int k = 0; k < 3; ++k)
                    if (side[k] == 0 && side[(k + 1) % 3] == 0)
                        cap.AddSegment(source.vertices[t[k]], source.vertices[t[(k + 1) % 3]]);
            continue;
        }
        // The face crosses the plane: clip it into both sides.
        Corners upper, lower, onPlane;
        std::array<MeshVertex, 2> cuts;
        int cutCount = 0;
        // Corners and cuts are added in the order of the edges, so both polygons keep the face's
        // winding. With t[0] above and the others below, upper becomes t[0], -1, -2 and lower
        // becomes -1, t[1], t[2], -2.
        for (int k = 0; k < 3; ++k) {
            int a = t[k], b = t[(k + 1) % 3];
            int sa = side[k], sb = side[(k + 1) % 3];
            if (above.Takes(sa))
                upper.Add(a);
            if (below.Takes(sa))
                lower.Add(a);
            if (sa == 0)
                onPlane.Add(a);
            // True only for ends strictly on opposite sides. A corner on the plane was already
            // added above and needs no cut point.
            if (sa * sb < 0) {
                cuts[cutCount++] = Crossing(source, a, b);
                // cutCount has just been raised, so the first cut is stored as -1 and read back as
                // cuts[0], the second as -2 and cuts[1].
                upper.Add(-cutCount);
                lower.Add(-cutCount);
                onPlane.Add(-cutCount);
            }
        }
        above.Polygon(upper, cuts);
        below.Polygon(lower, cuts);
        // A crossing face meets the plane in two cut points, or in one corner and one cut point;
        // the line between them is its part of the outline.
        if (onPlane.count == 2) {
            auto at = [&](int id) {
                return id >= 0 ? source.vertices[id] : cuts[-1 - id];
            };
            cap.AddSegment(at(onPlane.id[0]), at(onPlane.id[1]));
        }
    }
    // Tested before the cap adds triangles of its own, which could make an empty side look filled.
    if (above.mesh.triangleCount() == 0 || below.mesh.triangleCount() == 0)
        return std::nullopt;
    cap.Build(above.mesh, below.mesh);
    return SlicedMesh{above.mesh.Finish(), below.mesh.Finish()};
}

} // namespace engine
