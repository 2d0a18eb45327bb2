// Procedural shape builders of Mesh.
#include "engine/render/Mesh.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Collects the vertices and index triples of one mesh. Shapes add vertices first, build triangles
// from the indices Vertex returned, and call Done last, since it moves the index list away.
struct Builder {
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    std::vector<int> tris;

    int Vertex(Vector3 p, Vector3 n, Vector2 t) {
        mesh->vertices.push_back(p);
        mesh->normals.push_back(n);
        mesh->uv.push_back(t);
        return static_cast<int>(mesh->vertices.size()) - 1;
    }
    // Winds the triangle so it faces along its vertices' normals (counter-clockwise seen from outside).
    void Triangle(int a, int b, int c) {
        auto& v = mesh->vertices;
        auto& n = mesh->normals;
        Vector3 cross = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        // A front face's cross product points against its normals, so a positive dot means the
        // corners run the wrong way and two are swapped. Callers may therefore pass corners in
        // either direction, but the normals must already be right.
        if (Vector3::Dot(cross, n[a] + n[b] + n[c]) > 0)
            std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
    void Quad(int a, int b, int c, int d) {
        // The quad is cut along a-c, so the four corners must follow its edge in order, in either
        // direction.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<Mesh> Done() {
        mesh->SetTriangles(std::move(tris));
        return mesh;
    }
};

constexpr float kTau = 2 * Mathf::PI;

// A ring of `segments` + 1 vertices (the seam is doubled for uvs) at height y.
void Ring(Builder& b, float radius, float y, float v, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * i / segments;
        // Angle 0 points along +Z and a quarter turn along +X. The normal has no y part, which
        // suits an upright wall.
        Vector3 dir{std::sin(a), 0, std::cos(a)};
        b.Vertex(dir * radius + Vector3{0, y, 0}, dir, {static_cast<float>(i) / segments, v});
    }
}

void StitchRings(Builder& b, int first, int second, int segments) {
    // Both rings need segments + 1 vertices in a row. With 24 segments the last quad joins 23 to
    // the doubled seam vertex 24, so no index wraps round.
    for (int i = 0; i < segments; ++i)
        b.Quad(first + i, first + i + 1, second + i + 1, second + i);
}

// Closes an end with a fan around a centre vertex. The rim gets its own vertices instead of
// sharing the wall's, because its normals point straight up or down (facing 1 or -1); this keeps
// the edge sharp.
void Cap(Builder& b, float radius, float y, int segments, float facing) {
    int centre = b.Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    int start = static_cast<int>(b.mesh->vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * i / segments;
        b.Vertex({std::sin(a) * radius, y, std::cos(a) * radius}, {0, facing, 0},
                 {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
    }
    for (int i = 0; i < segments; ++i)
        b.Triangle(centre, start + i, start + i + 1);
}

// Sphere rings from the top pole down; the upper half is lifted by `stretch`, the lower half lowered, and
// the equator doubled and joined by a straight band (a capsule).
std::shared_ptr<Mesh> RoundShape(float radius, float stretch, int segments, int rings) {
    Builder b;
    segments = std::max(3, segments);
    rings = std::max(2, rings + rings % 2); // even, so the equator is a ring
    auto ring = [&](int r, float lift) {
        // The angle runs from the top pole to the bottom one: with 16 rings, r = 4 is 45 degrees
        // down and r = 8 is the equator.
        float polar = kTau * 0.5f * r / rings;
        float y = std::cos(polar), ringRadius = std::sin(polar);
        int start = static_cast<int>(b.mesh->vertices.size());
        for (int i = 0; i <= segments; ++i) {
            float a = kTau * i / segments;
            // The lift moves the position but not the normal, so the halves of a capsule are
            // shaded like those of a sphere.
            Vector3 n{std::sin(a) * ringRadius, y, std::cos(a) * ringRadius};
            b.Vertex(n * radius + Vector3{0, lift, 0}, n, {float(i) / segments, 1.0f - float(r) / rings});
        }
        return start;
    };
    int previous = -1;
    for (int r = 0; r <= rings; ++r) {
        bool equator = r == rings / 2;
        int start = ring(r, r <= rings / 2 ? stretch : -stretch);
        if (previous >= 0)
            StitchRings(b, previous, start, segments);
        // The second equator ring sits at the lower height, and the lower half carries on from it.
        // Both rings have v = 0.5, so the texture does not advance down the band. A sphere has
        // stretch 0 and skips this.
        if (equator && stretch > 0) {
            int lower = ring(r, -stretch);
            StitchRings(b, start, lower, segments);
            start = lower;
        }
        previous = start;
    }
    return b.Done();
}

} // namespace

// Uses four vertices per face, 24 in all, so that each face has its own flat normal and a full 0
// to 1 uv square.
std::shared_ptr<Mesh> Mesh::Box(Vector3 size) {
    Builder b;
    Vector3 h = size * 0.5f;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 n = axes[axis] * sign;
            // The other two axes span the face: for up, u is forward and v is right. They are the
            // same for both signs, so Triangle has to turn one of the two opposite faces round.
            Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            Vector3 c = Vector3::Scale(n, h);
            Vector3 du = Vector3::Scale(u, h), dv = Vector3::Scale(v, h);
            int a = b.Vertex(c - du - dv, n, {0, 0});
            int b1 = b.Vertex(c + du - dv, n, {1, 0});
            int c1 = b.Vertex(c + du + dv, n, {1, 1});
            int d = b.Vertex(c - du + dv, n, {0, 1});
            b.Quad(a, b1, c1, d);
        }
    }
    return b.Done();
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    return RoundShape(radius, 0, segments, rings);
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
    // The height includes the round ends: height 2 with radius 0.5 shifts each half by 0.5. A
    // height of twice the radius or less gives 0, a plain sphere.
    float stretch = std::max(0.0f, height * 0.5f - radius);
    return RoundShape(radius, stretch, segments, 16);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    Builder b;
    segments = std::max(3, segments);
    float h = height * 0.5f;
    int bottom = static_cast<int>(b.mesh->vertices.size());
    Ring(b, radius, -h, 0, segments);
    int top = static_cast<int>(b.mesh->vertices.size());
    Ring(b, radius, h, 1, segments);
    StitchRings(b, bottom, top, segments);
    Cap(b, radius, h, segments, 1);
    Cap(b, radius, -h, segments, -1);
    return b.Done();
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments) {
    Builder b;
    segments = std::max(3, segments);
    float h = height * 0.5f;
    // Side normals lean up by the slope so the surface shades smoothly.
    float slope = height > 0 ? radius / height : 0;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments, am = (a0 + a1) * 0.5f;
        auto normal = [&](float a) {
            return Vector3{std::sin(a), slope, std::cos(a)}.normalized();
        };
        // Each side has its own tip vertex with the normal halfway between its two edges, as one
        // shared tip could hold only a single direction.
        int tip = b.Vertex({0, h, 0}, normal(am), {0.5f, 1});
        int p0 = b.Vertex({std::sin(a0) * radius, -h, std::cos(a0) * radius}, normal(a0),
                          {float(i) / segments, 0});
        int p1 = b.Vertex({std::sin(a1) * radius, -h, std::cos(a1) * radius}, normal(a1),
                          {float(i + 1) / segments, 0});
        b.Triangle(tip, p0, p1);
    }
    Cap(b, radius, -h, segments, -1);
    return b.Done();
}

std::shared_ptr<Mesh> Mesh::Plane(float size, int divisions) {
    Builder b;
    divisions = std::max(1, divisions);
    for (int z = 0; z <= divisions; ++z)
        for (int x = 0; x <= divisions; ++x) {
            float u = float(x) / divisions, v = float(z) / divisions;
            b.Vertex({(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vector3::up(), {u, v});
        }
    for (int z = 0; z < divisions; ++z)
        for (int x = 0; x < divisions; ++x) {
            // A row holds divisions + 1 vertices. With 2 divisions, cell (1, 1) starts at 4 and
            // its corners are 4, 5, 8 and 7.
            int i = z * (divisions + 1) + x;
            b.Quad(i, i + 1, i + divisions + 2, i + divisions + 1);
        }
    return b.Done();
}

} // namespace engine
