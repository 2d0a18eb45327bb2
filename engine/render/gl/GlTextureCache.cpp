#include "engine/render/gl/GlTextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string_view>

namespace engine {

namespace {
bool SoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer)
        return false;
    std::string_view name(renderer);
    for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (name.find(software) != std::string_view::npos)
            return true;
    return false;
}
} // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : _entries)
        glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &_white);
}

unsigned GlTextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        if (!_white)
            _white = Upload(0, Texture(1, 1));
        return _white;
    }
    Entry& entry = _entries[texture.get()];
    // A freed texture's address can come back for a new one: the weak pointer tells them apart.
    bool same = !entry.texture.expired() && entry.texture.lock() == texture;
    if (!entry.name || !same || entry.version != texture->version()) {
        entry.texture = texture;
        entry.name = Upload(entry.name, *texture);
        entry.version = texture->version();
    }
    return entry.name;
}

void GlTextureCache::Purge() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.name);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned GlTextureCache::Upload(unsigned name, const Texture& texture) {
    if (!name)
        glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The ground seen at a grazing angle stays sharp instead of blurring into one grey. Not on a software
    // rasteriser (Mesa's llvmpipe, headless runs): there it multiplies a textured frame's time several
    // times over and stalls frames for hundreds of milliseconds.
    if (_anisotropy < 0) {
        _anisotropy = 0;
        if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") && !SoftwareRasteriser())
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &_anisotropy);
    }
    if (_anisotropy > 0)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(8.0f, _anisotropy));
    return name;
}

} // namespace engine
