/*
 * Turns the engine's enabled components into the description of one frame, built anew on each
 * call. The camera comes first, since culling, light order, line bands and particle quads need its
 * matrices, position or axes. The sun's shadow matrix must be ready before the mesh renderers,
 * which are tested against it. Meshes and outlines become instances in batches found through index
 * maps, while lines and particles become loose triangles. The storage of instance lists
 * circulates: it goes from the old frame into a pool that new batches draw from.
 */
#include "engine/render/FrameBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {
namespace {

void Fill(InstanceData& out, const Matrix4x4& model, Color color, float extra, float extra2 = 0) {
    std::memcpy(out.model, model.data(), sizeof(out.model));
    out.color[0] = color.r, out.color[1] = color.g, out.color[2] = color.b, out.color[3] = color.a;
    out.extra[0] = extra, out.extra[1] = extra2, out.extra[2] = out.extra[3] = 0;
}

// The longest of the matrix's axes: how much it scales a bounding sphere at most.
float LargestScale(const Matrix4x4& m) {
    // Compares squared lengths, so one square root at the end is enough. Axes scaled by 1, 2 and 3
    // give 3, and a bounding radius of 0.5 is then tested as 1.5.
    float largest = 0;
    for (int column = 0; column < 3; ++column)
        largest = std::max(largest, Vector3{m(0, column), m(1, column), m(2, column)}.sqrMagnitude());
    return std::sqrt(largest);
}

// A quad a, b, c, d with the sprite corners of each point (all zero: a plain quad).
void PushQuad(std::vector<ColorVertex>& out, const Vector3 (&points)[4], Color c,
              const Vector2 (&corners)[4]) {
    // Two triangles share the diagonal from a to c, so the four points must run around the quad's
    // edge in order; a crossed order would fold it.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        const Vector3 p = points[i];
        out.push_back({{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}, {corners[i].x, corners[i].y}});
    }
}

constexpr Vector2 kPlain[4] = {};
constexpr Vector2 kRound[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// Across a line's width only: soft edges along its length.
constexpr Vector2 kSoftBand[4] = {{0, -1}, {0, -1}, {0, 1}, {0, 1}};

} // namespace

void FrameBuilder::Build(RenderFrame& frame, int width, int height) {
    // The last frame's instance lists keep their storage for this frame's batches.
    for (auto* list : {&frame.batches, &frame.outlines})
        for (auto& batch : *list) {
            // Done before Reset, while the batches still hold their lists. Clearing drops the
            // instances but keeps the capacity.
            batch.instances.clear();
            _spare.push_back(std::move(batch.instances));
        }
    frame.Reset();
    frame.width = width;
    frame.height = height;
    // The maps hold positions in frame.batches and frame.outlines, so they must start empty with
    // each frame; a leftover entry would send instances to the wrong batch or past the end.
    _batchIndex.clear();
    _outlineIndex.clear();
    Camera* camera = Camera::main();
    if (!camera)
        return;
    SetCamera(frame, *camera);

    // Each kind from its own list of enabled components. Lights first: the sun's shadow box keeps the
    // renderers out of view that still cast shadows into it.
    Engine& engine = Engine::current();
    std::vector<const Light*> points;
    const Light* sun = nullptr;
    EnabledList<Light>::Of(engine).ForEach([&](const Light& light) {
        // Any light that is not a point light competes to be the sun. The strict comparison lets
        // the first one visited win a tie: intensities 1, 2, 2 choose the second light.
        if (light.type == LightType::Point)
            points.push_back(&light);
        else if (!sun || light.intensity > sun->intensity)
            sun = &light;
    });

    if (const Sky* sky = EnabledList<Sky>::Of(engine).Find([](const Sky&) { return true; })) {
        frame.sky = {true,          sky->zenith, sky->horizon, sky->skyAmbient, sky->groundAmbient,
                     sky->fogStart, sky->fogEnd};
        // Replaces the background colour that SetCamera stored, so this has to come after it.
        frame.clearColor = sky->horizon;
    }
    if (sun) {
        frame.sun.present = true;
        frame.sun.direction = sun->transform().forward();
        frame.sun.color = sun->color;
        frame.sun.intensity = sun->intensity;
        frame.sun.shadows = sun->shadows;
        FitShadow(frame, *camera);
    }
    AddRenderers(frame, engine);
    // The nearest point lights to the camera light the frame.
    Vector3 eye = frame.cameraPosition;
    // Stable, so equally distant lights keep their list order and the choice at the limit below
    // does not depend on the sort.
    std::stable_sort(points.begin(), points.end(), [eye](const Light* a, const Light* b) {
        return Vector3::Distance(a->transform().position(), eye) <
               Vector3::Distance(b->transform().position(), eye);
    });
    for (size_t i = 0; i < points.size() && i < RenderFrame::kMaxPointLights; ++i) {
        const Light& light = *points[i];
        frame.pointLights.push_back(
            {light.transform().position(), light.color, light.intensity, light.range});
    }
    EnabledList<LineRenderer>::Of(engine).ForEach([&](const LineRenderer& line) { AddLine(frame, line); });
    EnabledList<ParticleSystem>::Of(engine).ForEach(
        [&](const ParticleSystem& system) { AddParticles(frame, system); });
}

void FrameBuilder::AddRenderers(RenderFrame& frame, Engine& engine) {
    // An object's last enabled outline decides; most are off (no width), and then nothing is looked up.
    _outlines.clear();
    EnabledList<Outline>::Of(engine).ForEach([&](const Outline& o) {
        if (o.visible())
            _outlines[&o.gameObject()] = &o;
        else if (!_outlines.empty())
            _outlines.erase(&o.gameObject());
    });
    const Frustum view(frame.projection * frame.view);
    std::optional<Frustum> shadowBox;
    if (frame.sun.present && frame.sun.shadows)
        shadowBox.emplace(frame.sun.shadowMatrix);
    EnabledList<MeshRenderer>::Of(engine).ForEach([&](const MeshRenderer& renderer) {
        if (!renderer.mesh)
            return;
        Matrix4x4 model = renderer.transform().localToWorldMatrix();
        const Mesh::BoundingSphere& bounds = renderer.mesh->boundingSphere();
        Vector3 centre = model.MultiplyPoint(bounds.centre);
        // The largest scale keeps the sphere big enough for unevenly scaled models, at the price
        // of sometimes keeping one that is just out of view.
        float radius = bounds.radius * LargestScale(model);
        bool casts = renderer.castShadows && shadowBox && shadowBox->Touches(centre, radius);
        // A caster outside the view stays if it reaches the shadow box, because its shadow may
        // fall on something visible. Without a shadow box the view alone decides.
        if (!casts && !view.Touches(centre, radius)) {
            ++frame.culledCount;
            return;
        }
        const Outline* outline = nullptr;
        if (!_outlines.empty())
            if (auto it = _outlines.find(&renderer.gameObject()); it != _outlines.end())
                outline = it->second;
        AddRenderer(frame, renderer, model, outline);
    });
}

std::vector<InstanceData> FrameBuilder::Spare() {
    if (_spare.empty())
        return {};
    auto list = std::move(_spare.back());
    _spare.pop_back();
    return list;
}

void FrameBuilder::SetCamera(RenderFrame& frame, const Camera& camera) {
    frame.hasCamera = true;
    frame.clearColor = camera.backgroundColor;
    frame.view = camera.worldToCameraMatrix();
    frame.projection = camera.projectionMatrix();
    frame.cameraPosition = camera.transform().position();
    // Kept for AddParticles, which builds its quads from these axes; they must belong to the same
    // camera as the frame's matrices.
    _cameraRight = camera.transform().right();
    _cameraUp = camera.transform().up();
}

void FrameBuilder::AddRenderer(RenderFrame& frame, const MeshRenderer& renderer, const Matrix4x4& model,
                               const Outline* outline) {
    const Material& material = renderer.drawnMaterial();
    // The key holds what a whole batch shares. Colour, glow and texture scale travel with each
    // instance, so materials differing only in those can share a batch, but alpha 1.0 and 0.5 lead
    // to two batches.
    BatchKey key{renderer.mesh.get(), material.texture.get(), material.color.a < 1.0f, renderer.castShadows};
    // The size before the push is the index the new batch will get: with three batches present, a
    // new key stores 3. A known key keeps its index and adds no batch.
    auto [it, added] = _batchIndex.try_emplace(key, frame.batches.size());
    if (added)
        frame.batches.push_back(
            {renderer.mesh, material.texture, key.blended, key.castShadows, false, Spare()});
    // Emission is added with zero alpha, so it brightens the colour without changing the opacity
    // that chose the batch.
    Color color = material.color + Color{material.emission.r, material.emission.g, material.emission.b, 0};
    Fill(frame.batches[it->second].instances.emplace_back(), model, color, material.glow,
         material.textureScale);
    ++frame.objectCount;

    if (!outline)
        return;
    // Keyed with `blended` standing for x-ray, so both outline modes of one mesh keep apart.
    BatchKey outlineKey{renderer.mesh.get(), nullptr, outline->outlineMode == Outline::Mode::OutlineAll,
                        false};
    auto [oit, oadded] = _outlineIndex.try_emplace(outlineKey, frame.outlines.size());
    if (oadded)
        frame.outlines.push_back({renderer.mesh, nullptr, false, false, outlineKey.blended, Spare()});
    // The first extra value is the outline's width here, where a mesh batch carries glow.
    Fill(frame.outlines[oit->second].instances.emplace_back(), model, outline->outlineColor,
         outline->outlineWidth);
}

void FrameBuilder::AddLine(RenderFrame& frame, const LineRenderer& line) {
    auto points = line.WorldPositions();
    float half = line.width * 0.5f;
    // Writing i + 1 on the left avoids the unsigned wrap of size() - 1 on an empty list. No points
    // or one point draw nothing, and four points give three separate bands.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        Vector3 toCamera = frame.cameraPosition - (a + b) * 0.5f;
        // Perpendicular to both the segment and the direction to the camera, so the band shows its
        // broad face. A zero side, as from zero width, has no area and is skipped.
        Vector3 side = Vector3::Cross(b - a, toCamera).normalized() * half;
        if (side == Vector3::zero())
            continue;
        // Translucent bands join the particle triangles with soft edges; opaque ones go to their
        // own list with plain corners.
        if (line.color.a < 1.0f)
            PushQuad(frame.particleTriangles, {a - side, b - side, b + side, a + side}, line.color,
                     kSoftBand);
        else
            PushQuad(frame.lineTriangles, {a - side, b - side, b + side, a + side}, line.color, kPlain);
    }
}

void FrameBuilder::AddParticles(RenderFrame& frame, const ParticleSystem& system) {
    for (auto& p : system.particles()) {
        float half = system.SizeOf(p) * 0.5f;
        // All quads lie parallel to the camera's image plane instead of each turning towards the
        // eye. A particle of size 2 reaches one unit either way along both axes.
        Vector3 r = _cameraRight * half, u = _cameraUp * half;
        PushQuad(frame.particleTriangles,
                 {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                 system.ColorOf(p), kRound);
    }
}

void FrameBuilder::FitShadow(RenderFrame& frame, const Camera& camera) {
    // A fixed box around the part of the world just in front of the camera.
    constexpr float kHalfExtent = 30.0f, kDepth = 120.0f;
    // The centre lies 15 units ahead. With a level camera and the sun overhead, the box covers
    // from 15 units behind the camera to 45 in front.
    Vector3 centre = camera.transform().position() + camera.transform().forward() * (kHalfExtent * 0.5f);
    Vector3 dir = frame.sun.direction.normalized();
    // A nearly vertical light would be almost parallel to the usual up vector and leave the view's
    // sideways axis undefined, so another axis stands in.
    Vector3 up = std::abs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up();
    // The light's eye sits 60 units back from the centre, which puts the centre halfway through
    // the depth of 120 and leaves room for casters on the sun's side.
    Matrix4x4 view = Matrix4x4::LookAt(centre - dir * (kDepth * 0.5f), centre, up);
    Matrix4x4 proj = Matrix4x4::Ortho(-kHalfExtent, kHalfExtent, -kHalfExtent, kHalfExtent, 0.1f, kDepth);
    frame.sun.shadowMatrix = proj * view;
}

} // namespace engine
