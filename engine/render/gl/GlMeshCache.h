#pragma once
// GPU copies of meshes: one vertex array per mesh, uploaded on first use and again when the mesh's version
// changes; copies of meshes nobody holds any more are freed by Purge. Needs a current GL context.
#include "engine/render/Mesh.h"

#include <memory>
#include <unordered_map>

namespace engine {

class GlMeshCache {
public:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        unsigned version = 0;
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };

    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // The uploaded copy, with its vertex array bound to the mesh's buffers.
    const Entry& Get(const std::shared_ptr<Mesh>& mesh);
    void Purge();

private:
    void Upload(Entry& entry, const Mesh& mesh);
    static void Free(Entry& entry);
    std::unordered_map<const Mesh*, Entry> _entries;
};

} // namespace engine
