/*
 * Gathers vertices and triangle indices for one mesh, with the indices held apart until Finish
 * sets them as its triangles.
 */
#include "engine/slicing/PieceMesh.h"

namespace engine {

PieceMesh::PieceMesh(bool withUv, bool withColors) : _withUv(withUv), _withColors(withColors) {}

void PieceMesh::Reserve(size_t vertices, size_t triangles) {
    _mesh->vertices.reserve(vertices);
    _mesh->normals.reserve(vertices);
    if (_withUv)
        _mesh->uv.reserve(vertices);
    if (_withColors)
        _mesh->colors.reserve(vertices);
    _triangles.reserve(triangles * 3);
}

int PieceMesh::AddVertex(const MeshVertex& vertex) {
    _mesh->vertices.push_back(vertex.position);
    _mesh->normals.push_back(vertex.normal);
    if (_withUv)
        _mesh->uv.push_back(vertex.uv);
    if (_withColors)
        _mesh->colors.push_back(vertex.color);
    // The index of the new vertex, to be passed to AddTriangle.
    return static_cast<int>(_mesh->vertices.size()) - 1;
}

void PieceMesh::AddTriangle(int a, int b, int c) {
    _triangles.insert(_triangles.end(), {a, b, c});
}

std::shared_ptr<Mesh> PieceMesh::Finish() {
    _mesh->SetTriangles(std::move(_triangles));
    // A moved-from vector has no guaranteed content, so it is reset explicitly.
    _triangles = {};
    auto done = std::move(_mesh);
    // A fresh mesh keeps later additions out of the one handed over; space from Reserve does not
    // carry over.
    _mesh = std::make_shared<Mesh>();
    return done;
}

} // namespace engine
