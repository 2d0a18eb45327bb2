/*
 * Turns each mesh into one interleaved vertex buffer and one index buffer, tied together by a
 * vertex array. Get finds the entry by the mesh's address and runs Upload when it is new, outdated
 * or left over from a dead mesh; Purge and the destructor release the GL objects through Free.
 * Destruction too needs the context current.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {
namespace {

struct GpuVertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [key, entry] : _entries)
        Free(entry);
}

// The reference survives later insertions, since unordered_map never moves its elements, but not a
// Purge that erases the entry. The mesh must not be null.
const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    Entry& entry = _entries[mesh.get()];
    // A freed mesh's address can come back for a new mesh: the weak pointer tells them apart.
    bool same = !entry.mesh.expired() && entry.mesh.lock() == mesh;
    if (!entry.vao || !same || entry.version != mesh->version()) {
        entry.mesh = mesh;
        Upload(entry, *mesh);
    }
    return entry;
}

void GlMeshCache::Purge() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Upload(Entry& entry, const Mesh& source) {
    Mesh withNormals;
    const Mesh* mesh = &source;
    // Normals that do not pair one to one with the vertices are rebuilt on a copy, so the caller's
    // mesh stays as it was.
    if (source.normals.size() != source.vertices.size()) {
        withNormals = source;
        withNormals.RecalculateNormals();
        mesh = &withNormals;
    }
    const size_t count = mesh->vertices.size();
    std::vector<GpuVertex> vertices(count);
    for (size_t i = 0; i < count; ++i) {
        auto& v = mesh->vertices[i];
        auto& n = mesh->normals[i];
        Color c = i < mesh->colors.size() ? mesh->colors[i] : Color::white();
        Vector2 t = i < mesh->uv.size() ? mesh->uv[i] : Vector2{};
        vertices[i] = {{v.x, v.y, v.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {t.x, t.y}};
    }
    std::vector<GLuint> indices;
    auto all = mesh->triangles();
    // A triangle with an index outside the vertices is dropped whole, so drawing never reads past
    // the buffer: with 4 vertices, (0, 2, 4) goes. One or two leftover indices at the end are
    // ignored.
    for (size_t i = 0; i + 2 < all.size(); i += 3) {
        bool valid = true;
        for (size_t k = 0; k < 3; ++k)
            valid = valid && all[i + k] >= 0 && static_cast<size_t>(all[i + k]) < count;
        if (valid)
            indices.insert(indices.end(), {GLuint(all[i]), GLuint(all[i + 1]), GLuint(all[i + 2])});
    }

    if (!entry.vao) {
        glGenVertexArrays(1, &entry.vao);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    // The vertex array records the element buffer binding and the attribute pointers, so it is
    // bound before them and released last.
    glBindVertexArray(entry.vao);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), (void*)offsetof(GpuVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), (void*)offsetof(GpuVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), (void*)offsetof(GpuVertex, color));
    // Locations 3 to 8 are taken by the instance attributes.
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), (void*)offsetof(GpuVertex, uv));
    glBindVertexArray(0);
    entry.indexCount = static_cast<int>(indices.size());
    // The source's version, not the copy's, because Get compares with the source.
    entry.version = source.version();
}

void GlMeshCache::Free(Entry& entry) {
    glDeleteVertexArrays(1, &entry.vao);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry = {};
}

} // namespace engine
