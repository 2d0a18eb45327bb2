// Procedural picture builders of Texture. Every pattern repeats with the picture, so surfaces tile
// without seams: the noise lattices wrap at the picture's edge.
#include "engine/render/Texture.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// A value in 0..1 for a lattice point, the same every run.
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise over a lattice of `cellsX` x `cellsY` cells that wraps at u, v = 0..1.
float PeriodicNoise(float u, float v, int cellsX, int cellsY, int seed) {
    float x = u * cellsX, y = v * cellsY;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) {
        return Hash(((i % cellsX) + cellsX) % cellsX, ((j % cellsY) + cellsY) % cellsY, seed);
    };
    float top = Mathf::Lerp(at(x0, y0), at(x0 + 1, y0), fx);
    float bottom = Mathf::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return Mathf::Lerp(top, bottom, fy);
}

// Octaves of periodic noise, 0..1, finer octaves weaker. `stretch` makes cells that many times longer in u.
float Fractal(float u, float v, int cells, int octaves, int seed, int stretch = 1) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        int along = std::max(1, cells / stretch);
        sum += PeriodicNoise(u, v, along, cells, seed + o) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        cells *= 2;
    }
    return sum / weight;
}

Color Grey(float v) {
    return {v, v, v, 1};
}

template <class Shade> std::shared_ptr<Texture> Paint(int size, Shade shade) {
    auto texture = std::make_shared<Texture>(size, size);
    const int n = texture->width();
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            texture->SetPixel(x, y, shade((x + 0.5f) / n, (y + 0.5f) / n));
    return texture;
}

// Distance from `t` (0..1) to the nearest multiple of 1/count, in the same units.
float ToLine(float t, int count) {
    float f = t * count;
    return std::fabs(f - std::round(f)) / count;
}

} // namespace

std::shared_ptr<Texture> Texture::Grid(int size) {
    return Paint(size, [](float u, float v) {
        float base = 0.9f + (Fractal(u, v, 8, 3, 11) - 0.5f) * 0.12f;
        float edge = std::min(ToLine(u, 1), ToLine(v, 1));
        float half = std::min(ToLine(u, 2), ToLine(v, 2));
        if (edge < 0.012f)
            base *= 0.62f;
        else if (half < 0.005f)
            base *= 0.86f;
        return Grey(base);
    });
}

std::shared_ptr<Texture> Texture::Checker(int size) {
    return Paint(size, [](float u, float v) {
        bool light = (u < 0.5f) == (v < 0.5f);
        float grain = (Fractal(u, v, 16, 2, 23) - 0.5f) * 0.06f;
        return Grey((light ? 1.0f : 0.8f) + grain);
    });
}

std::shared_ptr<Texture> Texture::Noise(int size) {
    return Paint(size, [](float u, float v) {
        float coarse = Fractal(u, v, 4, 4, 37);
        float speck = Hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 41);
        return Grey(0.78f + coarse * 0.2f + (speck > 0.93f ? -0.06f : 0.0f));
    });
}

std::shared_ptr<Texture> Texture::Wood(int size) {
    return Paint(size, [](float u, float v) {
        constexpr int kBoards = 4;
        int board = std::min(kBoards - 1, static_cast<int>(v * kBoards));
        float tone = 0.82f + Hash(board, 0, 53) * 0.16f;
        // Grain: long streaks along u, bent a little by a coarse noise.
        float bend = Fractal(u, v, 4, 2, 59) * 0.6f;
        float streak = std::sin((v * 48 + bend * 6) * Mathf::PI * 2) * 0.5f + 0.5f;
        float grain = Fractal(u, v, 32, 2, 61 + board, 8);
        float shade = tone * (0.86f + streak * 0.08f + grain * 0.08f);
        if (ToLine(v, kBoards) < 0.008f)
            shade *= 0.55f; // the gap between boards
        return Color{shade, shade * 0.93f, shade * 0.85f, 1};
    });
}

std::shared_ptr<Texture> Texture::Metal(int size) {
    return Paint(size, [](float u, float v) {
        float brushed = Fractal(u, v, 64, 2, 71, 16);
        float shade = 0.8f + brushed * 0.14f + (Fractal(u, v, 4, 2, 73) - 0.5f) * 0.08f;
        float rib = std::min(std::fabs(v - 0.12f), std::fabs(v - 0.88f));
        if (rib < 0.03f)
            shade *= 0.78f + rib * 4; // a raised rib, darker at its middle
        return Grey(shade);
    });
}

} // namespace engine
