/*
 * Turns UI batches into GL draw calls, creating the GL objects on first use. Draw and DrawWorld
 * take the same path: set up GL if needed, lay out their canvases, rebuild their own batch, then
 * pass it to Submit, which uploads changed glyph rows before drawing. Both share one glyph atlas,
 * one program and one set of sprite textures. The atlas may be emptied only after Draw has
 * submitted, because quads built earlier refer to its glyphs. Without GL the batches are still
 * built, and their commands are counted instead of drawn.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

#include <epoxy/gl.h>

#include <cmath>

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

// Text takes its colour from the vertex and lets the red channel scale only the alpha: vertex
// alpha 0.5 at coverage 0.5 gives 0.25. Mode 0 multiplies all four channels, so the white texel
// leaves the vertex colour as it is.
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

// Gives `tex` new pixels, and a new size if they have one.
void Fill(GLuint tex, int w, int h, GLenum format, const void* pixels, bool repeat) {
    glBindTexture(GL_TEXTURE_2D, tex);
    // GL expects rows padded to four bytes by default; one-byte glyph texels are tightly packed,
    // so a width not divisible by four would come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
    // Respecifying the storage keeps the texture name, so _atlas stays valid when the atlas grows.
    glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The default minifying filter needs mipmaps; with only level 0 uploaded, the texture would be
    // incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GLuint MakeTexture(int w, int h, GLenum format, const void* pixels, bool repeat) {
    GLuint tex = 0;
    glGenTextures(1, &tex);
    Fill(tex, w, h, format, pixels, repeat);
    return tex;
}

// The GL state the UI changes, put back afterwards so the backend's passes find theirs.
struct SavedState {
    SavedState() {
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
        depth = glIsEnabled(GL_DEPTH_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        blend = glIsEnabled(GL_BLEND);
    }
    ~SavedState() {
        glDepthMask(depthWrite);
        Set(GL_DEPTH_TEST, depth);
        Set(GL_CULL_FACE, cull);
        Set(GL_BLEND, blend);
    }
    static void Set(GLenum cap, GLboolean on) {
        if (on)
            glEnable(cap);
        else
            glDisable(cap);
    }
    GLboolean depthWrite = GL_TRUE, depth = GL_FALSE, cull = GL_FALSE, blend = GL_FALSE;
};

} // namespace

UiRenderer::UiRenderer(bool gl) : _gl(gl) {}

UiRenderer::~UiRenderer() {
    Release();
}

void UiRenderer::Release() {
    // _ok is true only while the GL objects exist, so a second call, or the destructor after an
    // explicit Release, does nothing. Clearing _initDone as well lets a later draw build
    // everything again.
    if (!_ok)
        return;
    _ok = false;
    _initDone = false;
    // Forces a full upload into the next atlas texture, which starts without storage.
    _atlasHeight = 0;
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

UiRenderer::Attachment UiRenderer::AttachTo(RenderSystem& render) {
    // Both callbacks share ownership, so the renderer and its atlas live until the last of them is
    // dropped.
    auto renderer = std::make_shared<UiRenderer>(render.backend().hasGl());
    Attachment attachment;
    attachment.worldPass = render.AddWorldPass(
        [renderer](const Matrix4x4& viewProjection) { return renderer->DrawWorld(viewProjection); });
    attachment.overlay = render.AddOverlay([renderer](int width, int height) {
        // Set before Draw, whose first step is the layout.
        Input::screenSize = {static_cast<float>(width), static_cast<float>(height)};
        renderer->Draw(width, height);
    });
    return attachment;
}

void UiRenderer::Detach(RenderSystem& render, Attachment attachment) {
    render.RemoveWorldPass(attachment.worldPass);
    render.RemoveOverlay(attachment.overlay);
}

bool UiRenderer::Ready() {
    if (_initDone)
        return _ok;
    // Marked before the build, so a shader that fails is tried and reported once, not on every
    // frame; later calls just return false.
    _initDone = true;
    _program = std::make_unique<GlProgram>();
    if (!_program->Build("ui", kVertex, kFragment))
        return _ok = false;
    _uMatrix = _program->Uniform("uMatrix");
    _uMode = _program->Uniform("uMode");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The element buffer binding is recorded in the vertex array, so it must be bound while _vao
    // is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    const GLsizei stride = sizeof(UiBatch::Vertex);
    glEnableVertexAttribArray(0);
    // Position, texture coordinates and colour take 3, 2 and 4 floats, so they start at floats 0,
    // 3 and 5 (bytes 0, 12 and 20). These offsets must follow the layout of UiBatch::Vertex and
    // the locations in kVertex.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    const unsigned char white[] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, GL_RGBA, white, false);
    glGenTextures(1, &_atlas);
    UploadAtlas();
    return _ok = true;
}

unsigned UiRenderer::TextureFor(const Sprite* sprite, const UiBatch& batch) {
    if (!sprite)
        return _white;
    auto it = _textures.find(sprite);
    // The address alone is no proof of identity. The weak reference must still lock to this very
    // sprite; once the old one is freed it yields null and the entry is replaced.
    if (it != _textures.end() && it->second.sprite.lock().get() == sprite)
        return it->second.texture;
    // New, or a new sprite at the address of a freed one.
    if (it != _textures.end())
        glDeleteTextures(1, &it->second.texture);
    // The raw pointer from the command cannot make a weak reference, so the batch's owning pointer
    // to the same sprite is looked up.
    for (const auto& held : batch.sprites()) {
        if (held.get() != sprite)
            continue;
        // Pixels are read here once; later calls for the same living sprite return the cached
        // texture.
        GLuint tex = MakeTexture(sprite->width(), sprite->height(), GL_RGBA, sprite->pixels().data(),
                                 sprite->repeat());
        _textures[sprite] = {held, tex};
        return tex;
    }
    return _white;
}

void UiRenderer::Draw(int width, int height) {
    // Reset first, so a frame that draws nothing reports 0 rather than the previous count.
    _drawCalls = 0;
    if (width <= 0 || height <= 0 || (_gl && !Ready()))
        return;
    UISystem::UpdateLayout(Canvas::RenderMode::ScreenSpaceOverlay);
    _batch.Build(&_fonts);
    if (_gl)
        glViewport(0, 0, width, height);
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    // One unit is one pixel with the origin at the bottom left, the same convention glScissor uses
    // for the clip rectangles.
    _drawCalls = Submit(_batch, Matrix4x4::Ortho(0, w, 0, h, -1, 1), false);
    _fonts.EndFrame(); // the overlay is the frame's last UI
}

int UiRenderer::DrawWorld(const Matrix4x4& viewProjection) {
    _worldDrawCalls = 0;
    if (_gl && !Ready())
        return 0;
    UISystem::UpdateLayout(Canvas::RenderMode::WorldSpace);
    _worldBatch.BuildWorld(&_fonts, viewProjection);
    return _worldDrawCalls = Submit(_worldBatch, viewProjection, true);
}

void UiRenderer::UploadAtlas() {
    // Taking the rows also resets the range, which suits both paths below: a full upload covers
    // whatever was pending.
    auto [from, to] = _fonts.TakeChangedRows();
    const int height = _fonts.height();
    if (height != _atlasHeight) {
        // Grown or cleared: a new size takes the whole atlas.
        Fill(_atlas, FontAtlas::kWidth, height, GL_RED, _fonts.pixels().data(), false);
        _atlasHeight = height;
        return;
    }
    if (from >= to)
        return;
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Uploads whole rows only: for rows 10 to 14 (end excluded) it sends four rows, starting 10 *
    // kWidth bytes into the pixels.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, FontAtlas::kWidth, to - from, GL_RED, GL_UNSIGNED_BYTE,
                    _fonts.pixels().data() + static_cast<size_t>(from) * FontAtlas::kWidth);
}

int UiRenderer::Submit(const UiBatch& batch, const Matrix4x4& toClip, bool world) {
    const auto& commands = batch.commands();
    // Without GL the command count stands in for the draw calls, since the loop below issues
    // exactly one per command. Glyph rows pending at an empty batch stay pending for the next
    // upload.
    if (!_gl || commands.empty())
        return static_cast<int>(commands.size());
    UploadAtlas();
    // Must come before the first state change below; its destructor restores the saved values when
    // Submit returns.
    SavedState saved;
    // World UI is hidden by nearer meshes but writes no depth, so a canvas' layers never fight.
    SavedState::Set(GL_DEPTH_TEST, world);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE); // world canvases show from both sides
    glEnable(GL_BLEND);
    // Alpha is blended separately so that it is not multiplied by itself: half-transparent UI over
    // an opaque target keeps alpha 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program->Use();
    glUniformMatrix4fv(_uMatrix, 1, GL_FALSE, toClip.data());
    // uTex is not set here; a sampler uniform starts at unit 0, so the textures have to be bound
    // there.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(UiBatch::Vertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.indices().size() * sizeof(std::uint32_t)),
                 batch.indices().data(), GL_STREAM_DRAW);
    int calls = 0;
    for (const auto& cmd : commands) {
        // TextureFor may create a texture and leave it bound, but it runs before this bind because
        // it is an argument of it.
        glBindTexture(GL_TEXTURE_2D, cmd.text ? _atlas : TextureFor(cmd.sprite, batch));
        glUniform1i(_uMode, cmd.text ? 1 : 0);
        // Set for every command, because a clip from the previous one would otherwise carry over.
        if (cmd.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(std::floor(cmd.clip.x)), static_cast<GLint>(std::floor(cmd.clip.y)),
                      static_cast<GLsizei>(std::ceil(cmd.clip.width)),
                      static_cast<GLsizei>(std::ceil(cmd.clip.height)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // With an element buffer bound, the last argument is a byte offset: firstIndex 6 becomes
        // 24.
        glDrawElements(
            GL_TRIANGLES, cmd.indexCount, GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    // The last command may have been clipped, and a scissor left on would also cut later passes
    // and clears.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return calls;
}

} // namespace engine
