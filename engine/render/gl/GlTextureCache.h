#pragma once
// GPU copies of textures: one repeating, mipmapped GL texture per Texture, uploaded on first use and again
// when its version changes; copies of textures nobody holds any more are freed by Purge. Surfaces without
// a texture get a single white pixel. Needs a current GL context.
#include "engine/render/Texture.h"

#include <memory>
#include <unordered_map>

namespace engine {

class GlTextureCache {
public:
    GlTextureCache() = default;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;
    ~GlTextureCache();

    // The GL name of the uploaded copy; the white pixel for none.
    unsigned Get(const std::shared_ptr<Texture>& texture);
    void Purge();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        unsigned version = 0;
        unsigned name = 0;
    };
    // Fills `name` (a new texture when 0) with the picture; returns it.
    unsigned Upload(unsigned name, const Texture& texture);

    std::unordered_map<const Texture*, Entry> _entries;
    unsigned _white = 0;
    float _anisotropy = -1; // the driver's limit once asked; 0 when it has none
};

} // namespace engine
