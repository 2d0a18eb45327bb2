/*
 * Collects the segments of a cut and turns them into the two caps. AddSegment welds the ends into
 * point ids and stores id pairs; once all segments are in, Build has Loops chain the pairs into
 * closed outlines and Fill triangulate each one in the plane's own 2D axes. The same triangles
 * then go to both pieces, with opposite normals and winding. Loops and Fill work on ids and loop
 * positions, and only Build writes mesh vertices.
 */
#include "engine/slicing/CutCap.h"

#include "engine/slicing/PieceMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Positive when b lies counter-clockwise from a; its size is twice the area of the triangle they
// span.
float Cross2(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Expects a, b, c counter-clockwise. A point on an edge gives 0 and counts as outside, so points
// that merely touch an ear do not block it.
bool StrictlyInside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross2(b - a, p - a) > 0 && Cross2(c - b, p - b) > 0 && Cross2(a - c, p - c) > 0;
}
} // namespace

CutCap::CutCap(Vector3 planeNormal, float tolerance) : _normal(planeNormal.normalized()), _welder(tolerance) {
    // The helper must not be parallel to the normal, or the cross product has no direction. For
    // the normal (0, 1, 0) right is taken, which gives _u = (0, 0, 1) and _v = (1, 0, 0).
    Vector3 helper = std::abs(_normal.y) < 0.9f ? Vector3::up() : Vector3::right();
    _u = Vector3::Cross(helper, _normal).normalized();
    _v = Vector3::Cross(_normal, _u); // so that Cross(_u, _v) is the normal
}

void CutCap::AddSegment(const MeshVertex& a, const MeshVertex& b) {
    auto weld = [this](const MeshVertex& vertex) {
        int id = _welder.Add(vertex.position);
        // An id equal to the vertex count means a new point, so _vertices stays indexed by welder
        // id. A point welded to an earlier one adds nothing.
        if (id == static_cast<int>(_vertices.size()))
            _vertices.push_back(vertex);
        return id;
    };
    int ia = weld(a), ib = weld(b);
    if (ia == ib)
        return;
    // Smaller id first, so 5-2 and 2-5 are both stored as (2, 5) and Loops can find repeats by
    // sorting.
    _segments.push_back(std::minmax(ia, ib));
}

std::vector<std::vector<int>> CutCap::Loops() const {
    // A segment seen twice (an edge in the plane between two faces of one side) is no outline.
    auto segments = _segments;
    std::sort(segments.begin(), segments.end());
    std::vector<std::pair<int, int>> outline;
    for (size_t i = 0; i < segments.size();) {
        size_t same = i;
        while (same < segments.size() && segments[same] == segments[i])
            ++same;
        // Pairs cancel and an odd one is left over: a segment given twice vanishes, one given
        // three times stays once.
        if ((same - i) % 2 == 1)
            outline.push_back(segments[i]);
        i = same;
    }
    // Each point's segments, as (point, segment) sorted by point.
    std::vector<std::pair<int, int>> ends;
    for (int s = 0; s < static_cast<int>(outline.size()); ++s) {
        ends.push_back({outline[s].first, s});
        ends.push_back({outline[s].second, s});
    }
    std::sort(ends.begin(), ends.end());
    auto segmentsAt = [&](int point) {
        // Segment numbers start at 0, so -1 sorts before all of this point's entries and the
        // search lands on the first.
        auto from = std::lower_bound(ends.begin(), ends.end(), std::pair{point, -1});
        auto to = from;
        while (to != ends.end() && to->first == point)
            ++to;
        return std::pair{from, to};
    };
    std::vector<char> used(outline.size(), 0);
    std::vector<std::vector<int>> loops;
    for (size_t start = 0; start < outline.size(); ++start) {
        if (used[start])
            continue;
        used[start] = 1;
        auto [first, at] = outline[start];
        std::vector<int> loop{first, at};
        // Each step uses up one segment, so the walk ends even where several outlines meet in a
        // point; there it takes the lowest unused segment.
        while (at != first) {
            int step = -1;
            auto [from, to] = segmentsAt(at);
            for (auto it = from; it != to && step < 0; ++it)
                if (!used[it->second]) {
                    used[it->second] = 1;
                    auto [a, b] = outline[it->second];
                    step = a == at ? b : a;
                }
            if (step < 0)
                break; // an open outline (a mesh with holes): filled as if closed
            at = step;
            if (at != first)
                loop.push_back(at);
        }
        // Fewer than three points enclose no area.
        if (loop.size() >= 3)
            loops.push_back(std::move(loop));
    }
    return loops;
}

std::vector<int> CutCap::Fill(const std::vector<int>& loop) const {
    std::vector<Vector2> flat;
    for (int id : loop) {
        Vector3 p = _vertices[id].position;
        flat.push_back({Vector3::Dot(p, _u), Vector3::Dot(p, _v)});
    }
    // Twice the signed area. A unit square gives 2 counter-clockwise and -2 clockwise; a negative
    // loop is walked backwards, so the ear tests below can count on counter-clockwise order.
    float area = 0;
    for (size_t i = 0; i < flat.size(); ++i)
        area += Cross2(flat[i], flat[(i + 1) % flat.size()]);
    std::vector<int> order(loop.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = area >= 0 ? static_cast<int>(i) : static_cast<int>(order.size() - 1 - i);

    // Ear clipping; collinear corners are clipped last (as flat triangles that keep the outline's
    // vertices shared with the side faces), and whatever still resists is fanned.
    std::vector<int> triangles;
    const float flatLimit = 1e-12f;
    while (order.size() > 3) {
        bool clipped = false;
        // The first pass accepts only corners that really turn left; the second, run when the
        // first found none, also takes flat ones. Corners that turn right are refused by both.
        for (int strict = 1; strict >= 0 && !clipped; --strict) {
            const size_t n = order.size();
            for (size_t k = 0; k < n && !clipped; ++k) {
                int a = order[(k + n - 1) % n], b = order[k], c = order[(k + 1) % n];
                float turn = Cross2(flat[b] - flat[a], flat[c] - flat[b]);
                if (strict ? turn <= flatLimit : turn < -flatLimit)
                    continue;
                bool blocked = false;
                for (int other : order)
                    if (other != a && other != b && other != c && turn > flatLimit &&
                        StrictlyInside(flat[other], flat[a], flat[b], flat[c]))
                        blocked = true;
                if (blocked)
                    continue;
                triangles.insert(triangles.end(), {a, b, c});
                order.erase(order.begin() + static_cast<long>(k));
                clipped = true;
            }
        }
        // No corner could be clipped, as in an outline that crosses itself. The fan ends the loop,
        // which would otherwise never shrink the order to three.
        if (!clipped) {
            for (size_t k = 1; k + 1 < order.size(); ++k)
                triangles.insert(triangles.end(), {order[0], order[k], order[k + 1]});
            return triangles;
        }
    }
    triangles.insert(triangles.end(), order.begin(), order.end());
    return triangles;
}

void CutCap::Build(PieceMesh& above, PieceMesh& below) const {
    for (const auto& loop : Loops()) {
        // Fill answers with positions in the loop; these map a position to the vertex number in
        // each piece. The cap gets vertices of its own because its normal and uv differ from those
        // of the side faces at the same points.
        std::vector<int> upper, lower;
        for (int id : loop) {
            MeshVertex vertex = _vertices[id];
            vertex.uv = {Vector3::Dot(vertex.position, _u), Vector3::Dot(vertex.position, _v)};
            vertex.normal = -_normal;
            upper.push_back(above.AddVertex(vertex));
            vertex.normal = _normal;
            lower.push_back(below.AddVertex(vertex));
        }
        // Counter-clockwise around the normal: its plain cross points along the normal, which is inwards
        // for the side above (drawn from below) and outwards for the side below, so that side is flipped.
        auto triangles = Fill(loop);
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            above.AddTriangle(upper[a], upper[b], upper[c]);
            below.AddTriangle(lower[a], lower[c], lower[b]);
        }
    }
}

} // namespace engine
