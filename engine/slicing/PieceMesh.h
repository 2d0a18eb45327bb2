#pragma once
// Collects the vertices and triangles of one side of a cut into a single-submesh Mesh. Uvs and colours
// are kept only when the source mesh had them.
#include "engine/render/Mesh.h"
#include "engine/slicing/MeshVertex.h"

#include <memory>
#include <vector>

namespace engine {

class PieceMesh {
public:
    PieceMesh(bool withUv, bool withColors);
    void Reserve(size_t vertices, size_t triangles);

    int AddVertex(const MeshVertex& vertex);
    void AddTriangle(int a, int b, int c);
    int triangleCount() const { return static_cast<int>(_triangles.size() / 3); }
    // Hands over the mesh; the builder is empty afterwards.
    std::shared_ptr<Mesh> Finish();

private:
    bool _withUv, _withColors;
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    std::vector<int> _triangles;
};

} // namespace engine
