#pragma once
// Gathers a RenderFrame from the current engine's enabled render components (each kind keeps its own
// EnabledList): the main camera, the sun and the nearest point lights, mesh renderers batched by mesh and
// texture, outlines, line bands and particle quads facing the camera. Renderers out of view are culled.
#include "engine/render/RenderFrame.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Engine;
class GameObject;
class LineRenderer;
class MeshRenderer;
class Outline;
class ParticleSystem;

class FrameBuilder {
public:
    void Build(RenderFrame& frame, int width, int height);

private:
    struct BatchKey {
        const Mesh* mesh;
        const Texture* texture;
        bool blended, castShadows;
        bool operator==(const BatchKey&) const = default;
    };
    struct KeyHash {
        size_t operator()(const BatchKey& k) const {
            return std::hash<const void*>()(k.mesh) ^ (std::hash<const void*>()(k.texture) * 31) ^
                   (k.blended ? 0x9e37 : 0) ^ (k.castShadows ? 0x7f4a : 0);
        }
    };

    void SetCamera(RenderFrame& frame, const Camera& camera);
    // Mesh renderers whose bounds reach into the view or, casting shadows, into the sun's shadow box.
    void AddRenderers(RenderFrame& frame, Engine& engine);
    void AddRenderer(RenderFrame& frame, const MeshRenderer& renderer, const Matrix4x4& model,
                     const Outline* outline);
    void AddLine(RenderFrame& frame, const LineRenderer& line);
    void AddParticles(RenderFrame& frame, const ParticleSystem& system);
    void FitShadow(RenderFrame& frame, const Camera& camera);
    // An empty instance list, with the storage of an earlier frame's when there is one.
    std::vector<InstanceData> Spare();

    std::unordered_map<BatchKey, size_t, KeyHash> _batchIndex, _outlineIndex;
    std::unordered_map<const GameObject*, const Outline*> _outlines;
    std::vector<std::vector<InstanceData>> _spare;
    Vector3 _cameraRight, _cameraUp;
};

} // namespace engine
