/*
 * Draws a RenderFrame with OpenGL into an offscreen framebuffer, which is then copied to the
 * window or read back. A frame goes through BeginFrame, Draw and Present in that order: BeginFrame
 * matches the targets to the context's size, Draw uploads all instances once and runs the shadow,
 * sky, opaque, blended, outline and unlit passes, and Present shows the result. The passes share
 * GL state, so a pass may rely on what an earlier one left set. If setup or a later resize fails,
 * _ok goes false and the drawing and reading methods return early.
 */
#include "engine/render/gl/GlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/gl/GlShaders.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Drops alpha and does not clamp, so strong lights carry through: red 0.5 at scale 3 is sent as
// 1.5.
void SetColor3(int location, Color c, float scale) {
    glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

} // namespace

GlBackend::GlBackend(std::unique_ptr<GlContext> context) : _context(std::move(context)) {
    if (!_context) {
        Log::Error("GL backend without a context draws nothing");
        return;
    }
    _context->MakeCurrent();
    bool programs = _lit.Build("lit", shaders::kLitVertex, shaders::kLitFragment) &&
                    _depth.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) &&
                    _outline.Build("outline", shaders::kOutlineVertex, shaders::kFlatFragment) &&
                    _unlit.Build("unlit", shaders::kUnlitVertex, shaders::kUnlitFragment) &&
                    _sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
    glGenBuffers(kInstanceBuffers, _instanceBuffers);
    glGenVertexArrays(1, &_unlitArray);
    glGenBuffers(1, &_unlitBuffer);
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so
    // _unlitBuffer is bound first and DrawUnlit only has to refill it. A ColorVertex is 36 bytes:
    // position at 0, colour at 12, corner at 28.
    glBindVertexArray(_unlitArray);
    glBindBuffer(GL_ARRAY_BUFFER, _unlitBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          (void*)offsetof(ColorVertex, position));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), (void*)offsetof(ColorVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                          (void*)offsetof(ColorVertex, corner));
    glBindVertexArray(0);
    _ok = programs && CreateShadowMap() && CreateTargets(_context->width(), _context->height());
    if (!_ok)
        Log::Error("GL backend could not be set up; frames will stay empty");
}

GlBackend::~GlBackend() {
    if (!_context)
        return;
    // GL names belong to a context, so this one must be current before anything is deleted.
    _context->MakeCurrent();
    FreeTargets();
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteBuffers(kInstanceBuffers, _instanceBuffers);
    glDeleteBuffers(1, &_unlitBuffer);
    glDeleteVertexArrays(1, &_unlitArray);
}

// Replaces the colour and depth-stencil targets, at setup and when BeginFrame sees a new size, and
// leaves the new framebuffer bound.
bool GlBackend::CreateTargets(int width, int height) {
    FreeTargets();
    _width = std::max(1, width);
    _height = std::max(1, height);
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    glGenRenderbuffers(1, &_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, _width, _height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete)
        Log::Error("Frame buffer of {0}x{1} is incomplete", _width, _height);
    return complete;
}

void GlBackend::FreeTargets() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    // GL ignores name 0 when deleting, so a repeated call frees nothing twice.
    _framebuffer = _colorBuffer = _depthBuffer = 0;
}

bool GlBackend::CreateShadowMap() {
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns a comparison instead of a depth: 1 where the tested depth is at most the
    // stored one. With linear filtering, neighbouring results can be blended, which softens shadow
    // edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    // There is no colour attachment, and without these two calls OpenGL 3.3 would report the
    // framebuffer as incomplete. The setting belongs to this framebuffer alone.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete)
        Log::Error("Shadow map frame buffer is incomplete");
    return complete;
}

void GlBackend::BeginFrame() {
    if (!_ok)
        return;
    _context->MakeCurrent();
    int w = _context->width(), h = _context->height();
    // While the context reports a zero size the old targets stay. After a failed rebuild _ok is
    // false, so the check above stops any further attempt.
    if (w > 0 && h > 0 && (w != _width || h != _height))
        _ok = CreateTargets(w, h);
}

int GlBackend::width() const {
    // Both sides must be positive, so that width and height come from the same source: a context
    // of 800x0 with 640x480 targets gives 640 here and 480 from height().
    int w = _context ? _context->width() : 0, h = _context ? _context->height() : 0;
    return w > 0 && h > 0 ? w : _width;
}

int GlBackend::height() const {
    int w = _context ? _context->width() : 0, h = _context ? _context->height() : 0;
    return w > 0 && h > 0 ? h : _height;
}

// Touches no targets itself; BeginFrame rebuilds them once the context reports the new size.
void GlBackend::Resize(int width, int height) {
    if (_context)
        _context->Resize(width, height);
}

bool GlBackend::SwitchFullScreen(bool on) {
    if (!_context)
        return false;
    return _context->isWindow() ? _context->SetFullScreen(on) : RenderBackend::SwitchFullScreen(on);
}

// Packs every instance of the frame into one buffer and notes where each batch starts. With
// batches of 3 and 2 instances and an outline of 1, the batches start at 0 and 3, the outline at
// 5, and 6 * 96 = 576 bytes are sent. Must run before DrawBatch, which reads from the buffer
// chosen here.
void GlBackend::UploadInstances(const RenderFrame& frame) {
    _instances.clear();
    _batchStart.clear();
    _outlineStart.clear();
    for (auto& batch : frame.batches) {
        _batchStart.push_back(_instances.size());
        _instances.insert(_instances.end(), batch.instances.begin(), batch.instances.end());
    }
    for (auto& batch : frame.outlines) {
        _outlineStart.push_back(_instances.size());
        _instances.insert(_instances.end(), batch.instances.begin(), batch.instances.end());
    }
    // Takes the buffers in turn, so a frame writes to the one used longest ago, which the GPU is
    // least likely to be still reading.
    _instanceSlot = (_instanceSlot + 1) % kInstanceBuffers;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffers[_instanceSlot]);
    const size_t bytes = _instances.size() * sizeof(InstanceData);
    size_t& capacity = _instanceCapacity[_instanceSlot];
    if (bytes > capacity) {
        // Growing at least twofold keeps reallocations rare: from 1000 bytes, a need of 1200 gives
        // 2000 and a need of 2500 gives 2500. Passing null only reserves the storage, which is
        // filled below.
        capacity = std::max(bytes, capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instances.data());
}

int GlBackend::DrawBatch(const MeshBatch& batch, size_t firstInstance) {
    const auto& mesh = _meshes.Get(batch.mesh);
    if (mesh.indexCount == 0 || batch.instances.empty())
        return 0;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffers[_instanceSlot]);
    // OpenGL 3.3 has no base-instance draw, so the attribute pointers are moved to the batch's
    // start instead: instance 3 begins at byte 288 and its third matrix column at 320.
    const size_t base = firstInstance * sizeof(InstanceData);
    // The matrix goes out as four vec4 attributes at locations 3 to 6; divisor 1 advances them
    // once per instance instead of once per vertex.
    for (int column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              (void*)(base + offsetof(InstanceData, model) + column * 4 * sizeof(float)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          (void*)(base + offsetof(InstanceData, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          (void*)(base + offsetof(InstanceData, extra)));
    glVertexAttribDivisor(8, 1);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    return 1;
}

// Must run before Draw's batch loop, which relies on this program being in use and on the shadow
// map sitting on texture unit 0.
void GlBackend::SetLitUniforms(const RenderFrame& frame) {
    _lit.Use();
    Matrix4x4 viewProj = frame.projection * frame.view;
    glUniformMatrix4fv(_lit.Uniform("uViewProj"), 1, GL_FALSE, viewProj.data());
    glUniformMatrix4fv(_lit.Uniform("uShadow"), 1, GL_FALSE, frame.sun.shadowMatrix.data());
    const SkyData& sky = frame.sky;
    // Without a sky both hemispheres get the same ambient, which makes it flat, and the fog range
    // of 0 to 0 means no fog.
    SetColor3(_lit.Uniform("uSkyAmbient"), sky.present ? sky.skyAmbient : frame.ambient, 1);
    SetColor3(_lit.Uniform("uGroundAmbient"), sky.present ? sky.groundAmbient : frame.ambient, 1);
    SetColor3(_lit.Uniform("uZenith"), sky.zenith, 1);
    SetColor3(_lit.Uniform("uHorizon"), sky.horizon, 1);
    glUniform2f(_lit.Uniform("uFog"), sky.present ? sky.fogStart : 0, sky.present ? sky.fogEnd : 0);
    glUniform3f(_lit.Uniform("uCameraPosition"), frame.cameraPosition.x, frame.cameraPosition.y,
                frame.cameraPosition.z);
    glUniform1i(_lit.Uniform("uHasSun"), frame.sun.present ? 1 : 0);
    glUniform1i(_lit.Uniform("uSunShadows"), frame.sun.present && frame.sun.shadows ? 1 : 0);
    Vector3 d = frame.sun.direction.normalized();
    glUniform3f(_lit.Uniform("uSunDirection"), d.x, d.y, d.z);
    SetColor3(_lit.Uniform("uSunColor"), frame.sun.color, frame.sun.intensity);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glUniform1i(_lit.Uniform("uShadowMap"), 0);
    glUniform1i(_lit.Uniform("uTexture"), 1);
    // Lights past the eighth are dropped. Each takes three floats, so light 2 fills indices 6 to
    // 8, and unused slots stay zero. The array sizes below must change along with kMaxPointLights.
    int count = std::min<int>(static_cast<int>(frame.pointLights.size()), RenderFrame::kMaxPointLights);
    glUniform1i(_lit.Uniform("uPointCount"), count);
    float positions[24] = {}, colors[24] = {}, ranges[8] = {};
    for (int i = 0; i < count; ++i) {
        auto& light = frame.pointLights[i];
        positions[i * 3] = light.position.x, positions[i * 3 + 1] = light.position.y;
        positions[i * 3 + 2] = light.position.z;
        colors[i * 3] = light.color.r * light.intensity, colors[i * 3 + 1] = light.color.g * light.intensity;
        colors[i * 3 + 2] = light.color.b * light.intensity;
        ranges[i] = light.range;
    }
    glUniform3fv(_lit.Uniform("uPointPosition"), 8, positions);
    glUniform3fv(_lit.Uniform("uPointColor"), 8, colors);
    glUniform1fv(_lit.Uniform("uPointRange"), 8, ranges);
}

int GlBackend::Draw(const RenderFrame& frame) {
    if (!_ok)
        return 0;
    int calls = 0;
    UploadInstances(frame);
    const bool shadows = frame.hasCamera && frame.sun.present && frame.sun.shadows;
    if (shadows) {
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
        glViewport(0, 0, kShadowMapSize, kShadowMapSize);
        glEnable(GL_DEPTH_TEST);
        // glClear obeys the depth mask, so writing must be on before the clear.
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE); // planes and open meshes cast from both sides
        glClear(GL_DEPTH_BUFFER_BIT);
        _depth.Use();
        glUniformMatrix4fv(_depth.Uniform("uViewProj"), 1, GL_FALSE, frame.sun.shadowMatrix.data());
        for (size_t i = 0; i < frame.batches.size(); ++i)
            if (frame.batches[i].castShadows && !frame.batches[i].blended)
                calls += DrawBatch(frame.batches[i], _batchStart[i]);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!frame.hasCamera)
        return calls;

    if (frame.sky.present)
        calls += DrawSky(frame);
    // DrawSky turns depth testing and culling off, so both are set after it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    SetLitUniforms(frame);
    // Opaque batches go first and fill the depth buffer. Blended ones are then tested against it
    // but do not write to it, so one see-through surface cannot hide another; they draw in the
    // frame's batch order.
    for (bool blendedPass : {false, true}) {
        if (blendedPass) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        for (size_t i = 0; i < frame.batches.size(); ++i) {
            const MeshBatch& batch = frame.batches[i];
            if (batch.blended != blendedPass)
                continue;
            // Surface textures go on unit 1, since unit 0 holds the shadow map for the whole loop.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, _textures.Get(batch.texture));
            calls += DrawBatch(batch, _batchStart[i]);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    // Undone here because outlines and lines draw without blending and set neither state
    // themselves.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    Matrix4x4 viewProj = frame.projection * frame.view;
    calls += DrawOutlines(frame, viewProj.data());
    calls += DrawUnlit(frame, viewProj.data());
    glBindVertexArray(0);
    _meshes.Purge();
    _textures.Purge();
    return calls;
}

// Comes first after the clear and writes colour but no depth, so whatever is drawn later can cover
// it.
int GlBackend::DrawSky(const RenderFrame& frame) {
    _sky.Use();
    Matrix4x4 inverse = (frame.projection * frame.view).Inverse();
    glUniformMatrix4fv(_sky.Uniform("uInverseViewProj"), 1, GL_FALSE, inverse.data());
    SetColor3(_sky.Uniform("uZenith"), frame.sky.zenith, 1);
    SetColor3(_sky.Uniform("uHorizon"), frame.sky.horizon, 1);
    Vector3 d = frame.sun.direction.normalized();
    glUniform3f(_sky.Uniform("uSunDirection"), d.x, d.y, d.z);
    SetColor3(_sky.Uniform("uSunColor"), frame.sun.color, frame.sun.present ? frame.sun.intensity : 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_unlitArray); // the triangle needs no attributes, but core GL needs a vertex array
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    return 1;
}

// Draws each batch twice, so one with geometry counts as two calls. Its instances share one
// stencil mark, so no line appears where they overlap; clearing the stencil per batch keeps one
// batch's mark from blocking another's outline.
int GlBackend::DrawOutlines(const RenderFrame& frame, const float* viewProj) {
    if (frame.outlines.empty())
        return 0;
    int calls = 0;
    _outline.Use();
    glUniformMatrix4fv(_outline.Uniform("uViewProj"), 1, GL_FALSE, viewProj);
    glUniform2f(_outline.Uniform("uViewport"), static_cast<float>(_width), static_cast<float>(_height));
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    for (size_t i = 0; i < frame.outlines.size(); ++i) {
        auto& batch = frame.outlines[i];
        // Mark the silhouette, then draw the widened hull everywhere outside it.
        glClear(GL_STENCIL_BUFFER_BIT);
        // Marking ignores depth and writes no colour, so the full silhouette is recorded, even the
        // parts behind other objects.
        glDisable(GL_DEPTH_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glUniform1i(_outline.Uniform("uExpand"), 0);
        calls += DrawBatch(batch, _outlineStart[i]);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Passes where the stencil still holds 0 and fails where it holds 1, leaving just the rim
        // around the shape.
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        // An xray batch keeps the test off from the marking step, so nothing in front hides its
        // rim.
        if (!batch.xray)
            glEnable(GL_DEPTH_TEST);
        glUniform1i(_outline.Uniform("uExpand"), 1);
        calls += DrawBatch(batch, _outlineStart[i]);
    }
    glDisable(GL_STENCIL_TEST);
    // Needed after an xray batch, since DrawUnlit relies on depth testing but does not enable it.
    glEnable(GL_DEPTH_TEST);
    return calls;
}

// Puts lines and particles into one buffer, lines first, and draws them as two ranges: with 6 line
// and 12 particle vertices, the first call covers 0 to 5 and the second starts at 6.
int GlBackend::DrawUnlit(const RenderFrame& frame, const float* viewProj) {
    const size_t lines = frame.lineTriangles.size(), particles = frame.particleTriangles.size();
    if (lines + particles == 0)
        return 0;
    auto& all = _unlitVertices; // keeps its storage from frame to frame
    all.clear();
    all.insert(all.end(), frame.lineTriangles.begin(), frame.lineTriangles.end());
    all.insert(all.end(), frame.particleTriangles.begin(), frame.particleTriangles.end());
    glBindVertexArray(_unlitArray);
    glBindBuffer(GL_ARRAY_BUFFER, _unlitBuffer);
    glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(ColorVertex), all.data(), GL_STREAM_DRAW);
    _unlit.Use();
    glUniformMatrix4fv(_unlit.Uniform("uViewProj"), 1, GL_FALSE, viewProj);
    glDisable(GL_CULL_FACE);
    int calls = 0;
    if (lines) {
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lines));
        ++calls;
    }
    if (particles) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Particles are hidden by what is in front of them but write no depth, so they do not cut
        // into each other.
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(lines), static_cast<GLsizei>(particles));
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        ++calls;
    }
    return calls;
}

void GlBackend::Present() {
    if (!_ok)
        return;
    if (_context->isWindow()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        _context->SwapBuffers();
    } else {
        // Without a swap nothing holds the driver back: it would queue frame after frame and then render
        // a pile of them in one long stall. A headless frame ends when it is drawn.
        glFinish();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

// Reads the offscreen framebuffer, not the window, so the picture is still there after a swap. On
// false the outputs are untouched.
bool GlBackend::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!_ok)
        return false;
    _context->MakeCurrent();
    width = _width;
    height = _height;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // The copy flips the rows: in a picture 3 rows high, output row 0 takes GL row 2 and output
    // row 2 takes GL row 0.
    rgba.resize(bottomUp.size());
    for (int y = 0; y < height; ++y) // GL's first row is the bottom one
        std::memcpy(rgba.data() + y * row, bottomUp.data() + (height - 1 - y) * row, row);
    return true;
}

} // namespace engine
