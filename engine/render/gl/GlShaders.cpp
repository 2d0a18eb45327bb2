/*
 * Holds the GLSL text of the passes as vertex and fragment pairs. Stages connect through outputs
 * and inputs of the same name and type, while buffers connect through fixed attribute locations,
 * so a change to either must be made on both sides. The sky gradient is written twice, in the lit
 * and the sky fragment shader, and the two must agree for fog to blend into the backdrop.
 */
#include "engine/render/gl/GlShaders.h"

namespace engine::shaders {

// The normal stays perpendicular under uneven scale: with scale (2, 1, 1), the normal (1, 1, 0)
// becomes (0.5, 1, 0) before rotation, and the fragment shader restores its length. iExtra.x is
// the glow here, though the outline shader reads it as a width in pixels. iExtra.y is the size of
// one texture repeat: at 2, a face 4 metres wide shows the texture twice, which relies on repeat
// wrapping. Zero or less selects the mesh's own uv.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iExtra;
layout(location = 9) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uShadow;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vShadow;
out float vGlow;
out vec2 vUv;

// With a texture scale the texture lies on each face in metres: the position, scaled as the object is,
// projected along the axis the face looks down.
vec2 SurfaceUv(mat3 m) {
    if (iExtra.y <= 0.0) return aUv;
    vec3 p = aPosition * vec3(length(m[0]), length(m[1]), length(m[2]));
    vec3 a = abs(aNormal);
    vec2 uv = a.x >= a.y && a.x >= a.z ? p.zy : (a.y >= a.z ? p.xz : p.xy);
    return uv / iExtra.y;
}

void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Inverse transpose of a scale-then-rotate matrix: divide by each axis' squared scale.
    mat3 m = mat3(iModel);
    vNormal = m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
    vColor = aColor * iColor;
    vShadow = uShadow * world;
    vGlow = clamp(iExtra.x, 0.0, 1.0);
    vUv = SurfaceUv(m);
    gl_Position = uViewProj * world;
}
)";

// Sun and point light add to the ambient, then glow and finally fog apply, so glowing surfaces
// fade with distance too. Points outside the shadow map count as lit. The depth bias grows from
// 0.0015 facing the sun to 0.0045 at a grazing angle, which keeps surfaces from shadowing
// themselves. Point light falls off with the square of the remaining range: at 5 metres of a range
// of 10 it is 0.25. uPointCount must not exceed 8, the size of the arrays. The small max() floors
// prevent division by zero.
const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vShadow;
in float vGlow;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec2 uFog; // start, end in metres; end <= start: none
uniform int uHasSun;
uniform int uSunShadows;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform sampler2DShadow uShadowMap;
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
out vec4 fragColor;

float SunVisibility(float slope) {
    if (uSunShadows == 0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * slope;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - bias));
    return lit / 9.0;
}

// The backdrop's colour in a direction: the horizon colour at and below the horizon, the zenith's above.
vec3 SkyColor(vec3 direction) {
    return mix(uHorizon, uZenith, sqrt(clamp(direction.y, 0.0, 1.0)));
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // Hemisphere ambient: the sky's light on faces turned up, the ground's bounce on faces turned down.
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    if (uHasSun != 0) {
        float d = max(dot(n, -uSunDirection), 0.0);
        light += uSunColor * d * SunVisibility(1.0 - d);
    }
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPosition[i] - vWorld;
        float dist = length(toLight);
        float fade = clamp(1.0 - dist / max(uPointRange[i], 0.001), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, toLight / max(dist, 0.0001)), 0.0) * fade * fade;
    }
    // A glowing surface shows its own colour whatever lights it (or does not).
    vec3 albedo = vColor.rgb * texture(uTexture, vUv).rgb;
    vec3 color = mix(albedo * light, albedo, vGlow);
    // Far surfaces fade into the backdrop behind them, so the ground has no visible edge.
    if (uFog.y > uFog.x) {
        vec3 view = vWorld - uCameraPosition;
        float dist = length(view);
        color = mix(color, SkyColor(view / max(dist, 0.0001)), smoothstep(uFog.x, uFog.y, dist));
    }
    fragColor = vec4(color, vColor.a);
}
)";

// Shares the lit shader's locations for position and model matrix, so the same vertex arrays fit.
// When it fills the shadow map, uViewProj must be the matrix the lit pass receives as uShadow, or
// the depths cannot be compared.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * iModel * vec4(aPosition, 1.0); }
)";

// Needs no output: the depth is written by the fixed part of the pipeline.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Pushes the surface out along its screen-space normal by the outline width in pixels.
const char* const kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iExtra;
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform int uExpand;
out vec4 vColor;
void main() {
    vec4 clip = uViewProj * iModel * vec4(aPosition, 1.0);
    if (uExpand != 0) {
        mat3 m = mat3(iModel);
        vec3 worldNormal = m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])));
        vec2 screenNormal = (uViewProj * vec4(worldNormal, 0.0)).xy;
        if (length(screenNormal) > 1e-6)
            clip.xy += normalize(screenNormal) * iExtra.x * 2.0 / uViewport * clip.w;
    }
    vColor = iColor;
    gl_Position = clip;
}
)";

// Passes the colour through without light or fog; vColor must come from the vertex stage, as in
// kOutlineVertex.
const char* const kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Positions are already in world space, so there is no model matrix, and location 3 carries the
// sprite corner instead. A corner of (0, 0) at each vertex keeps the fragment's fade at 1, giving
// solid lines or triangles; corners at plus and minus 1 give a round sprite.
const char* const kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aCorner;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// A round sprite without a texture: a solid core whose alpha falls off smoothly to nothing at the rim.
const char* const kUnlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    float fade = 1.0 - smoothstep(0.35, 1.0, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// One triangle covering the screen at the far plane; the fragment shader finds each pixel's view direction.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vNdc = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes and takes the direction between them, so the
// camera's position drops out. The square root makes the zenith colour take over quickly: a
// direction.y of 0.25 is already an even mix. The sun's glow is a tight lobe plus a wide one,
// adding 0.72 of its colour at the centre; uSunDirection points away from the sun and must have
// unit length.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor; // zero without a sun
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 color = mix(uHorizon, uZenith, sqrt(clamp(direction.y, 0.0, 1.0)));
    // A soft glow around the sun.
    float toSun = max(dot(direction, -uSunDirection), 0.0);
    color += uSunColor * (pow(toSun, 400.0) * 0.6 + pow(toSun, 12.0) * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

} // namespace engine::shaders
