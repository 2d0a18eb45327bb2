/*
 * Draws coloured mesh parts into a square RGBA image on the CPU, from a fixed angle and without
 * perspective. A first pass rotates the usable triangles into view, shades each flat and grows the
 * common bounds. Those bounds set the scale and centre, so drawing has to wait until all triangles
 * are gathered. The canvas then settles overlaps by depth at a multiple of the final size, and its
 * samples are averaged into bytes.
 */
#include "engine/render/IconRenderer.h"

#include "engine/core/Quaternion.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr int kSupersample = 2; // drawn at twice the size, then averaged down for smooth edges
constexpr float kMargin = 0.08f;
const Vector3 kLightDirection = Vector3{-0.4f, -1.0f, 0.6f}.normalized(); // towards the scene

struct Canvas {
    int size;
    std::vector<float> depth;
    std::vector<Color> color;
    explicit Canvas(int s)
        : size(s), depth(static_cast<size_t>(s) * s, std::numeric_limits<float>::infinity()),
          color(static_cast<size_t>(s) * s, Color::clear()) {}

    // Fills the triangle (x, y in pixels, z the view depth) where it is nearer than what is there.
    void Triangle(Vector3 a, Vector3 b, Vector3 c, Color shade) {
        // Twice the signed area. Its sign follows the winding and cancels in the weights below, so
        // both windings fill; slivers near zero are dropped before the division.
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-8f)
            return;
        int minX = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        int maxX = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        int minY = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        int maxY = std::min(size - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = minY; y <= maxY; ++y) {
            for (int x = minX; x <= maxX; ++x) {
                // Samples at the pixel's centre. The three weights sum to 1, and a negative one
                // means the centre lies outside the triangle.
                float px = x + 0.5f, py = y + 0.5f;
                float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0)
                    continue;
                float z = w0 * a.z + w1 * b.z + w2 * c.z;
                size_t at = static_cast<size_t>(y) * size + x;
                // Smaller z is nearer. On a tie the triangle drawn first stays.
                if (z >= depth[at])
                    continue;
                depth[at] = z;
                color[at] = shade;
            }
        }
    }
};

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

std::vector<std::uint8_t> IconRenderer::Render(const std::vector<IconPart>& parts, int size) {
    size = std::max(1, size);
    // View: looking from the front right and above at the origin; x right, y up, z away from the eye.
    const Quaternion view = Quaternion::Inverse(Quaternion::Euler(25, -145, 0));
    // Points from the origin towards the eye in world space, where the normals are compared with
    // it, before the view rotation is applied.
    const Vector3 toEye = Quaternion::Euler(25, -145, 0) * Vector3::back();

    struct Tri {
        Vector3 a, b, c;
        Color shade;
    };
    std::vector<Tri> tris;
    Vector3 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 0};
    Vector3 hi = -lo;
    for (const auto& part : parts) {
        if (!part.mesh)
            continue;
        const auto& v = part.mesh->vertices;
        auto indices = part.mesh->triangles();
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // Negative indices are rejected before the cast to size_t, which would turn them into
            // huge values. A bad triangle is skipped and the rest of the mesh is still drawn.
            if (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0 ||
                static_cast<size_t>(std::max({indices[i], indices[i + 1], indices[i + 2]})) >= v.size())
                continue;
            Vector3 wa = part.model.MultiplyPoint(v[indices[i]]);
            Vector3 wb = part.model.MultiplyPoint(v[indices[i + 1]]);
            Vector3 wc = part.model.MultiplyPoint(v[indices[i + 2]]);
            Vector3 normal = Vector3::Cross(wb - wa, wc - wa).normalized();
            if (Vector3::Dot(normal, toEye) < 0)
                normal = -normal; // light the side the eye sees
            // Brightness runs from 0.45 for faces turned away from the light to 1.0 for faces
            // meeting it head on.
            float light = 0.45f + 0.55f * std::max(0.0f, -Vector3::Dot(normal, kLightDirection));
            Color shade{part.color.r * light, part.color.g * light, part.color.b * light, 1};
            Tri t{view * wa, view * wb, view * wc, shade};
            for (auto p : {t.a, t.b, t.c}) {
                lo = Vector3::Min(lo, p);
                hi = Vector3::Max(hi, p);
            }
            tris.push_back(t);
        }
    }
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size) * size * 4, 0);
    // Without triangles the bounds are still infinite and no scale can be formed, so the image
    // stays fully transparent.
    if (tris.empty())
        return pixels;

    const int big = size * kSupersample;
    float extent = std::max({hi.x - lo.x, hi.y - lo.y, 1e-4f});
    // The longer side fills 84 percent of the canvas: at size 64 the canvas is 128, and an extent
    // of 2 gives a scale of 53.76, or about 107.5 pixels. The floor on extent prevents a division
    // by zero.
    float scale = big * (1 - 2 * kMargin) / extent;
    Vector3 centre = (lo + hi) * 0.5f;
    auto toPixels = [&](Vector3 p) {
        // Larger y goes to a higher row, so row 0 of the result is the bottom of the picture.
        return Vector3{(p.x - centre.x) * scale + big * 0.5f, (p.y - centre.y) * scale + big * 0.5f, p.z};
    };
    Canvas canvas(big);
    for (const auto& t : tris)
        canvas.Triangle(toPixels(t.a), toPixels(t.b), toPixels(t.c), t.shade);

    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSupersample; ++sy) {
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const Color& c = canvas.color[static_cast<size_t>(y * kSupersample + sy) * big +
                                                  (x * kSupersample + sx)];
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            size_t at = (static_cast<size_t>(y) * size + x) * 4;
            float n = kSupersample * kSupersample;
            // Dividing by the summed alpha rather than the sample count keeps edges from
            // darkening. With one of four samples covered, the pixel has that sample's full colour
            // and alpha 0.25, stored as 64.
            pixels[at] = Byte(a > 0 ? r / a : 0);
            pixels[at + 1] = Byte(a > 0 ? g / a : 0);
            pixels[at + 2] = Byte(a > 0 ? b / a : 0);
            pixels[at + 3] = Byte(a / n);
        }
    }
    return pixels;
}

} // namespace engine
