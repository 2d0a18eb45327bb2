/*
 * Tests MeshSlicer on bare meshes, without an engine. Slice() takes a mesh, its scale and a plane,
 * and returns the pieces above and below the plane, or nothing when there is no proper cut. Two
 * helpers judge the results by geometry: one counts unmatched edges to find holes, the other finds
 * the triangles that close the cut. MeshVolume then shows that nothing was lost or added. The same
 * checks run over a table of shapes, followed by tests for attributes and bad input.
 */
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/slicing/MeshSlicer.h"
#include "engine/slicing/MeshVolume.h"
#include "engine/slicing/PointWelder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>

namespace engine {
namespace {

// Directed edges (welded by position) that have no partner running the other way: 0 for a closed mesh.
int OpenEdges(const Mesh& mesh) {
    // Meshes repeat a corner for each face that needs its own normal or uv. Without welding by
    // position, neighbouring faces would share no indices and a closed box would look open
    // everywhere.
    PointWelder welder(1e-4f);
    std::vector<int> id;
    for (auto p : mesh.vertices)
        id.push_back(welder.Add(p));
    std::map<std::pair<int, int>, int> edges;
    auto tris = mesh.triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            int a = id[tris[i + k]], b = id[tris[i + (k + 1) % 3]];
            // Corners that weld to the same point leave an edge without length, which has no
            // partner to look for.
            if (a != b)
                ++edges[{a, b}];
        }
    int open = 0;
    for (auto [edge, count] : edges) {
        auto back = edges.find({edge.second, edge.first});
        // An edge without a partner adds its full count. If a to b occurs twice and b to a once,
        // each direction adds 1, giving 2. The exact number matters less than its being 0.
        open += std::abs(count - (back == edges.end() ? 0 : back->second));
    }
    return open;
}

// Triangles lying in the plane whose vertex normals all point `facing`.
int CapTriangles(const Mesh& mesh, Vector3 point, Vector3 facing) {
    int caps = 0;
    auto tris = mesh.triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        bool cap = true;
        for (int k = 0; k < 3; ++k) {
            int v = tris[i + k];
            // Being in the plane is not enough, as the normals must also agree with facing, which
            // has to be a unit vector for both comparisons to hold.
            cap = cap && std::abs(Vector3::Dot(mesh.vertices[v] - point, facing)) < 1e-4f &&
                  Vector3::Dot(mesh.normals[v], facing) > 0.999f;
        }
        caps += cap;
    }
    return caps;
}

struct Case {
    std::string name;
    // Copies of a case share this mesh, so a test must not modify it.
    std::shared_ptr<Mesh> mesh;
    Vector3 scale, point, normal;
    // GoogleTest finds this function by argument type and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class SliceShapes : public ::testing::TestWithParam<Case> {};

TEST_P(SliceShapes, CutsIntoTwoClosedCappedPiecesWhoseVolumesAddUp) {
    const Case& c = GetParam();
    auto sliced = MeshSlicer::Slice(*c.mesh, c.scale, c.point, c.normal);
    ASSERT_TRUE(sliced);
    // Slice() gets the normal as written in the table, where it may be longer than 1. The checks
    // below need unit length.
    Vector3 n = c.normal.normalized();
    for (auto* piece : {sliced->above.get(), sliced->below.get()}) {
        EXPECT_EQ(OpenEdges(*piece), 0);
        EXPECT_EQ(piece->normals.size(), piece->vertices.size());
        for (auto normal : piece->normals)
            EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-3f);
    }
    // Caps face out of their piece: the one above the plane is closed by a face looking down, the
    // one below by a face looking up.
    EXPECT_GT(CapTriangles(*sliced->above, c.point, -n), 0);
    EXPECT_GT(CapTriangles(*sliced->below, c.point, n), 0);
    // Every vertex of a side lies on its side of the plane.
    for (auto p : sliced->above->vertices)
        EXPECT_GT(Vector3::Dot(p - c.point, n), -1e-4f);
    for (auto p : sliced->below->vertices)
        EXPECT_LT(Vector3::Dot(p - c.point, n), 1e-4f);

    // Works on a copy, scaled like the pieces, because Slice() returns them with the scale
    // applied. For ScaledBox the whole is 2 * 0.5 * 3 = 3, and the plane at x = 0.3 divides it
    // into 0.7 * 1.5 = 1.05 and 1.3 * 1.5 = 1.95.
    Mesh whole = *c.mesh;
    for (auto& p : whole.vertices)
        p = Vector3::Scale(p, c.scale);
    float above = MeshVolume::Of(*sliced->above), below = MeshVolume::Of(*sliced->below);
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    EXPECT_NEAR(above + below, MeshVolume::Of(whole), 1e-3f * MeshVolume::Of(whole));
}

// Besides plain cuts, the table has planes that run exactly through existing vertices, such as x +
// y = 0 through two edges of the box. There the slicer meets points that are on neither side. The
// names become part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SliceShapes,
    ::testing::Values(Case{"BoxThroughItsMiddle", Mesh::Box(), {1, 1, 1}, {}, {1, 0, 0}},
                      Case{"BoxAslantOffCentre", Mesh::Box(), {1, 1, 1}, {0.1f, 0.2f, 0}, {1, 1, 0.3f}},
                      Case{"BoxThroughTwoOppositeEdges", Mesh::Box(), {1, 1, 1}, {}, {1, 1, 0}},
                      Case{"ScaledBox", Mesh::Box(), {2, 0.5f, 3}, {0.3f, 0, 0}, {1, 0, 0}},
                      Case{
                          "SphereNearItsTop", Mesh::Sphere(0.5f, 32, 16), {1, 1, 1}, {0, 0.4f, 0}, {0, 1, 0}},
                      Case{"CylinderLengthways", Mesh::Cylinder(), {1, 1, 1}, {0.1f, 0, 0}, {1, 0, 0.2f}},
                      Case{"CapsuleAcross", Mesh::Capsule(), {0.7f, 0.9f, 0.7f}, {0, 0.2f, 0}, {0.2f, 1, 0}},
                      Case{"ConeThroughItsTip", Mesh::Cone(), {1, 1, 1}, {}, {0, 0, 1}}),
    [](const auto& info) { return info.param.name; });

TEST(MeshSlicer, HalvesOfACubeCutThroughItsMiddleHaveHalfTheVolumeEach) {
    auto sliced = MeshSlicer::Slice(*Mesh::Box(), {1, 1, 1}, {}, {0, 0, 1});
    ASSERT_TRUE(sliced);
    EXPECT_NEAR(MeshVolume::Of(*sliced->above), 0.5f, 1e-5f);
    EXPECT_NEAR(MeshVolume::Of(*sliced->below), 0.5f, 1e-5f);
    // The upper half reaches from z = 0 to 0.5, so its centre is at 0.25.
    EXPECT_NEAR(MeshVolume::Centre(*sliced->above).z, 0.25f, 1e-5f);
}

TEST(MeshSlicer, KeepsVertexColoursAndUvsAlongTheCut) {
    auto box = Mesh::Box();
    box->colors.clear();
    // Turns the axis of a face into a colour: a normal of (0, -1, 0) gives pure green. The right
    // colour of a vertex can then be worked out from its normal alone.
    auto faceColour = [](Vector3 n) {
        return Color{std::abs(n.x), std::abs(n.y), std::abs(n.z), 1};
    };
    for (auto n : box->normals)
        box->colors.push_back(faceColour(n)); // one colour per face
    auto sliced = MeshSlicer::Slice(*box, {1, 1, 1}, {0, 0, 0.2f}, {0, 0, 1});
    ASSERT_TRUE(sliced);
    for (auto* piece : {sliced->above.get(), sliced->below.get()}) {
        ASSERT_EQ(piece->colors.size(), piece->vertices.size());
        ASSERT_EQ(piece->uv.size(), piece->vertices.size());
        for (size_t i = 0; i < piece->vertices.size(); ++i) {
            // The z faces and the cap have normals along z and are passed over. On the side faces,
            // new vertices made along the cut lie between corners of one colour and must come out
            // with that same colour.
            if (std::abs(piece->normals[i].z) < 0.5f) { // the side faces, not the cap
                EXPECT_EQ(piece->colors[i], faceColour(piece->normals[i]));
            }
        }
    }
    // A mesh without colours gives pieces without colours (drawn white, as the source was).
    auto plain = MeshSlicer::Slice(*Mesh::Box(), {1, 1, 1}, {}, {0, 0, 1});
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->above->colors.empty());
}

TEST(MeshSlicer, APlaneThatMissesOrOnlyTouchesTheMeshCutsNothing) {
    // The box spans -0.5 to 0.5, so the planes x + y = 1 and x + y + z = 1.5 below just reach an
    // edge and a corner, with the whole box on one side.
    auto box = Mesh::Box();
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, 1, 1}, {0, 2, 0}, {0, 1, 0}));          // above it
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, 1, 1}, {0, 0.5f, 0}, {0, 1, 0}));       // on its top face
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, 1, 1}, {0.5f, 0.5f, 0}, {1, 1, 0}));    // along one edge
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {1, 1, 1})); // at one corner
    EXPECT_FALSE(MeshSlicer::Slice(Mesh{}, {1, 1, 1}, {}, {0, 1, 0}));               // nothing to cut
}

TEST(MeshSlicer, NonFiniteOrDegenerateInputIsRefusedWithALogLine) {
    LogCapture log;
    const float nan = std::nanf("");
    auto box = Mesh::Box();
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, 1, 1}, {nan, 0, 0}, {0, 1, 0}));
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, 1, 1}, {}, {0, INFINITY, 0}));
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, 1, 1}, {}, {0, 0, 0}));
    // A scale of 0 on one axis flattens the box, leaving no volume to divide.
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, 0, 1}, {}, {0, 1, 0}));
    EXPECT_FALSE(MeshSlicer::Slice(*box, {1, nan, 1}, {}, {0, 1, 0}));
    auto broken = Mesh::Box();
    // One bad vertex among good ones is enough to refuse the whole mesh.
    broken->vertices[3].y = nan;
    EXPECT_FALSE(MeshSlicer::Slice(*broken, {1, 1, 1}, {}, {0, 1, 0}));
    // Six refused calls must leave exactly six lines, so none is silent and none logs twice.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) { return line.starts_with("Cannot cut"); }),
              6);
}

TEST(MeshSlicer, DropsTrianglesWithIndicesOutOfRange) {
    auto box = Mesh::Box();
    auto tris = box->triangles();
    // Vertices 0 and 1 exist but 999 lies far past the end of the box's vertices, so the triangle
    // as a whole has to be ignored.
    tris.insert(tris.end(), {0, 1, 999});
    box->SetTriangles(tris);
    auto sliced = MeshSlicer::Slice(*box, {1, 1, 1}, {}, {1, 0, 0});
    ASSERT_TRUE(sliced);
    // Had the stray triangle been kept in part, its edges would have no partners and show up here.
    EXPECT_EQ(OpenEdges(*sliced->above), 0);
}

} // namespace
} // namespace engine
