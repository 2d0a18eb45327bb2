/*
 * Checks the camera's conversions between world and screen, and which camera counts as the main
 * one. The conversions are tested against each other and against plain vector geometry, so no
 * expected pixel values are needed. Each test builds its cameras in the RenderScene fixture.
 */
#include "RenderTestScene.h"

#include "engine/render/Screen.h"

using namespace engine;
using engine::test::ExpectNear;
using engine::test::RenderScene;

using CameraTest = RenderScene;

TEST_F(CameraTest, WorldPointsRoundTripThroughTheScreenForTurnedCameras) {
    struct Case {
        Vector3 position, euler, point;
    };
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, -10}, {0, 0, 0}, {3, -2, 5}},
        {{5, 3, 2}, {20, -45, 0}, {1, 1, 9}},
        {{-4, 10, -4}, {60, 30, 10}, {2, 0, 3}},
    };
    Camera& camera = AddCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "camera at " << c.position.x << "," << c.position.y << "," << c.position.z);
        camera.transform().SetPositionAndRotation(c.position, Quaternion::Euler(c.euler));
        Vector3 screen = camera.WorldToScreenPoint(c.point);
        // Depth is measured along the view axis, not straight to the point. In the second case it
        // is 5 - (-10) = 15, while the straight distance is about 15.4.
        float distance = Vector3::Dot(c.point - c.position, camera.transform().forward());
        EXPECT_NEAR(screen.z, distance, 1e-3f) << "z is the depth in front of the camera";
        ExpectNear(camera.ScreenToWorldPoint(screen), c.point, 2e-3f);
        Ray ray = camera.ScreenPointToRay(screen);
        // Measured from the ray's own origin, which lies on the near plane and not at the camera's
        // position.
        Vector3 toPoint = c.point - ray.origin;
        ExpectNear(ray.direction, toPoint.normalized(), 1e-4f);
    }
}

TEST_F(CameraTest, TheScreenCentreLooksForwardAndTheOriginIsBottomLeft) {
    Camera& camera = AddCamera({0, 0, 0});
    Ray centre = camera.ScreenPointToRay({Screen::width() / 2.0f, Screen::height() / 2.0f, 0});
    ExpectNear(centre.direction, Vector3::forward(), 1e-5f);
    EXPECT_NEAR(centre.origin.z, camera.nearClipPlane, 1e-4f) << "rays start on the near plane";
    // A point to the right and above must land at larger x and y than the centre; with a top-left
    // origin y would be smaller.
    Vector3 upRight = camera.WorldToScreenPoint({1, 1, 5});
    EXPECT_GT(upRight.x, Screen::width() / 2.0f);
    EXPECT_GT(upRight.y, Screen::height() / 2.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& plain = AddCamera({0, 0, 0}, "Untagged");
    EXPECT_EQ(Camera::main(), &plain);
    // Created after the plain camera, so its being chosen shows that the tag outranks age.
    Camera& tagged = AddCamera({0, 0, 0}, "MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &plain);
    // An inactive object rules its camera out just as a disabled component does.
    plain.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
