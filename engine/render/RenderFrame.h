#pragma once
// Everything one frame draws, gathered from the scene on the CPU and handed to a backend. Meshes are
// batched by (mesh, texture, blending, shadow casting): each batch is one instanced draw.
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace engine {

// Per-instance data as the GL backend uploads it.
struct InstanceData {
    float model[16];
    float color[4];
    float extra[4]; // meshes: x = the material's glow, y = its texture scale; outlines: x = width in pixels
};

struct MeshBatch {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture> texture; // none: white
    bool blended = false;
    bool castShadows = true;
    bool xray = false; // outlines: shows through whatever is in front
    std::vector<InstanceData> instances;
};

struct PointLightData {
    Vector3 position;
    Color color;
    float intensity = 1, range = 10;
};

struct SunData {
    bool present = false;
    Vector3 direction = Vector3::down(); // the way the light travels
    Color color = Color::white();
    float intensity = 1;
    bool shadows = false;
    Matrix4x4 shadowMatrix; // world to the shadow map's clip space
};

// The backdrop gradient, the hemisphere ambient and the fog; absent: flat clear colour and `ambient`.
struct SkyData {
    bool present = false;
    Color zenith, horizon;
    Color skyAmbient, groundAmbient;
    float fogStart = 0, fogEnd = 0; // fogEnd <= fogStart: no fog
};

struct ColorVertex {
    float position[3];
    float color[4];
    // Where the vertex lies on a round sprite, its centre at 0 and its rim at length 1: the drawn alpha
    // falls off towards the rim. Zero for plain (square, hard-edged) triangles.
    float corner[2];
};

struct RenderFrame {
    static constexpr int kMaxPointLights = 8;

    int width = 0, height = 0;
    bool hasCamera = false;
    Color clearColor = Color::black();
    Matrix4x4 view, projection;
    Vector3 cameraPosition;
    Color ambient{0.35f, 0.38f, 0.45f, 1};
    SunData sun;
    SkyData sky;
    std::vector<PointLightData> pointLights;
    std::vector<MeshBatch> batches;
    std::vector<MeshBatch> outlines;
    std::vector<ColorVertex> lineTriangles; // opaque, unlit, world space
    // Blended, unlit, world space: round particles, and lines of a see-through colour with soft edges.
    std::vector<ColorVertex> particleTriangles;
    int objectCount = 0; // mesh renderers drawn
    int culledCount = 0; // mesh renderers left out: out of view and casting no shadow into it

    void Reset();
};

} // namespace engine
