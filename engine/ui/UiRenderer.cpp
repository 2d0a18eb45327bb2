#include "engine/ui/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

#include <epoxy/gl.h>

#include <cmath>

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode; // 0 colour texture, 1 glyph coverage
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    fragColor = uMode == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

GLuint MakeTexture(int w, int h, GLenum format, const void* pixels, bool repeat) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return tex;
}

} // namespace

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() {
    Release();
}

void UiRenderer::Release() {
    if (!_ok)
        return;
    _ok = false;
    _initDone = false;
    for (auto& [ptr, cached] : _textures)
        glDeleteTextures(1, &cached.texture);
    GLuint textures[] = {_white, _atlas};
    glDeleteTextures(2, textures);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ebo);
    glDeleteVertexArrays(1, &_vao);
    _program.reset();
    _textures.clear();
}

int UiRenderer::AttachTo(RenderSystem& render) {
    auto renderer = std::make_shared<UiRenderer>();
    return render.AddOverlay([renderer, &render](int width, int height) {
        Input::screenSize = {static_cast<float>(width), static_cast<float>(height)};
        if (render.backend().hasGl())
            renderer->Draw(width, height);
    });
}

bool UiRenderer::Init() {
    _initDone = true;
    _program = std::make_unique<GlProgram>();
    if (!_program->Build("ui", kVertex, kFragment))
        return false;
    _uScreen = _program->Uniform("uScreen");
    _uMode = _program->Uniform("uMode");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    const GLsizei stride = sizeof(UiBatch::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    const unsigned char white[] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, GL_RGBA, white, false);
    _atlas = MakeTexture(FontAtlas::kSize, FontAtlas::kSize, GL_RED, _fonts.pixels().data(), false);
    _atlasVersion = _fonts.version();
    return true;
}

unsigned UiRenderer::TextureFor(const Sprite* sprite) {
    if (!sprite)
        return _white;
    auto it = _textures.find(sprite);
    if (it != _textures.end() && it->second.sprite.lock().get() == sprite)
        return it->second.texture;
    // New, or a new sprite at the address of a freed one.
    if (it != _textures.end())
        glDeleteTextures(1, &it->second.texture);
    for (const auto& held : _batch.sprites()) {
        if (held.get() != sprite)
            continue;
        GLuint tex = MakeTexture(sprite->width(), sprite->height(), GL_RGBA, sprite->pixels().data(),
                                 sprite->repeat());
        _textures[sprite] = {held, tex};
        return tex;
    }
    return _white;
}

void UiRenderer::Draw(int width, int height) {
    _drawCalls = 0;
    if (width <= 0 || height <= 0)
        return;
    if (!_initDone)
        _ok = Init();
    if (!_ok)
        return;
    UISystem::UpdateLayout();
    _batch.Build(&_fonts);
    if (_batch.commands().empty())
        return;
    if (_fonts.version() != _atlasVersion) {
        glBindTexture(GL_TEXTURE_2D, _atlas);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontAtlas::kSize, FontAtlas::kSize, GL_RED, GL_UNSIGNED_BYTE,
                        _fonts.pixels().data());
        _atlasVersion = _fonts.version();
    }
    GLboolean depth = glIsEnabled(GL_DEPTH_TEST), cull = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    _program->Use();
    glUniform2f(_uScreen, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_batch.vertices().size() * sizeof(UiBatch::Vertex)),
                 _batch.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_batch.indices().size() * sizeof(std::uint32_t)),
                 _batch.indices().data(), GL_STREAM_DRAW);
    for (const auto& cmd : _batch.commands()) {
        glBindTexture(GL_TEXTURE_2D, cmd.text ? _atlas : TextureFor(cmd.sprite));
        glUniform1i(_uMode, cmd.text ? 1 : 0);
        if (cmd.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(cmd.clip.x)), static_cast<GLint>(std::floor(cmd.clip.y)),
                      static_cast<GLsizei>(std::ceil(cmd.clip.width)),
                      static_cast<GLsizei>(std::ceil(cmd.clip.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawElements(
            GL_TRIANGLES, cmd.indexCount, GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(std::uint32_t)));
        ++_drawCalls;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    if (depth)
        glEnable(GL_DEPTH_TEST);
    if (cull)
        glEnable(GL_CULL_FACE);
}

} // namespace engine
