/*
 * Checks where a line's points end up in the world, how many triangles reach the frame, and what a
 * bad index does. Drawing is observed through the last recorded frame, so a change shows only
 * after another frame has run.
 */
#include "RenderTestScene.h"

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"

using namespace engine;
using engine::test::ExpectNear;
using engine::test::RenderScene;

using Lines = RenderScene;

TEST_F(Lines, LocalPositionsFollowTheObjectAndWorldPositionsStayPut) {
    auto& parent = GameObject::Create("Block");
    parent.transform().SetPosition({10, 0, 0});
    // A yaw of 90 degrees turns +z into +x, so the local point (0, 0, 2) becomes (2, 0, 0), and
    // the parent's position moves it to (12, 0, 0).
    parent.transform().SetEulerAngles({0, 90, 0});
    auto& child = GameObject::Create("Connection", &parent.transform());
    auto& line = child.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {0, 0, 2});

    line.useWorldSpace = false;
    auto local = line.WorldPositions();
    ExpectNear(local[0], {10, 0, 0}, 1e-4f);
    ExpectNear(local[1], {12, 0, 0}, 1e-4f); // forward turned by the parent's yaw

    // The flag changes only how the stored points are read, so the same points now come back
    // untransformed.
    line.useWorldSpace = true;
    auto world = line.WorldPositions();
    ExpectNear(world[1], {0, 0, 2}, 1e-6f);
}

TEST_F(Lines, AreDrawnAsOneBandPerSegmentWhileShown) {
    AddCamera();
    auto& go = GameObject::Create("Line");
    auto& line = go.AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    engine.RunFrames(1);
    // Three points make two segments, each a band of two triangles with six vertices: 12 in all.
    EXPECT_EQ(render.lastFrame().lineTriangles.size(), 2u * 6);
    go.SetActive(false);
    engine.RunFrames(1);
    EXPECT_TRUE(render.lastFrame().lineTriangles.empty());
}

TEST_F(Lines, AnIndexOutOfRangeIsLoggedAndIgnored) {
    LogCapture log;
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    // With two positions the valid indices are 0 and 1, so 2 is the first one past the end;
    // writing there must not grow the line.
    line.SetPosition(2, {1, 1, 1});
    line.SetPosition(-1, {1, 1, 1});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(5), Vector3::zero());
    EXPECT_EQ(log.Count("LineRenderer Line: position index 2 out of range"), 1);
}
