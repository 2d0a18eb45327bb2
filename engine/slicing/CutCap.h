#pragma once
// The faces that close both sides of a cut. The slicer hands over each segment where a triangle crosses
// the plane; Build chains them into loops (endpoints welded by position) and fills each loop, facing
// against the normal on the side above the plane and along it on the side below. A loop inside another
// is filled as well (holes are not cut out): fine for the convex and nearly convex props this game cuts.
#include "engine/slicing/MeshVertex.h"
#include "engine/slicing/PointWelder.h"

#include <utility>
#include <vector>

namespace engine {

class PieceMesh;

class CutCap {
public:
    CutCap(Vector3 planeNormal, float tolerance);

    // A segment of the cut outline; one given twice (an edge lying in the plane seen from two faces)
    // cancels itself.
    void AddSegment(const MeshVertex& a, const MeshVertex& b);
    void Build(PieceMesh& above, PieceMesh& below) const;

private:
    std::vector<std::vector<int>> Loops() const;
    // Triangles of one loop as index triples into it, wound counter-clockwise around the normal.
    std::vector<int> Fill(const std::vector<int>& loop) const;

    Vector3 _normal, _u, _v;
    PointWelder _welder;
    std::vector<MeshVertex> _vertices;          // one per welded point, the first one seen
    std::vector<std::pair<int, int>> _segments; // welded ends, smaller first
};

} // namespace engine
