/*
 * Starts the tutorial level, places the player at four points down the course and checks that two
 * world labels do not cover each other in the main camera's view. Each label's rectangle is
 * projected corner by corner into a screen box, and the two boxes are compared. The camera has to
 * be in place first, because the projection reads it as it stands at that moment.
 */
#include "GameScenario.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/GameScenes.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/character/SceneHub.h"

#include <algorithm>

using engine::Vector3;

namespace {
struct TutorialCourse : GameScenario {};

struct ScreenBox {
    // Starts inside out, so the first corner sets all four sides.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    bool Overlaps(const ScreenBox& o) const {
        // Strict comparisons: spans 0 to 10 and 10 to 20 only touch, which is no overlap.
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// Where a world label's text box falls on the screen.
ScreenBox OnScreen(const engine::GameObject& label) {
    const auto& rect = *label.GetComponent<engine::RectTransform>();
    const Vector3 at = label.transform().position();
    // Half the size in world units: a sizeDelta.x of 4 at scale 0.5 gives 1.
    const Vector3 half{rect.sizeDelta.x * label.transform().lossyScale().x / 2,
                       rect.sizeDelta.y * label.transform().lossyScale().y / 2, 0};
    ScreenBox box;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const Vector3 p =
                engine::Camera::main()->WorldToScreenPoint(at + Vector3{sx * half.x, sy * half.y, 0});
            const auto& eye = engine::Camera::main()->transform();
            // A point behind the camera can still yield screen coordinates, so the box means
            // something only with the label in front.
            EXPECT_GT(Vector3::Dot(at - eye.position(), eye.forward()), 0) << label.name() << " is ahead";
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y);
            box.top = std::max(box.top, p.y);
        }
    return box;
}
} // namespace

TEST_F(TutorialCourse, OnTheWayToTheCarTheDriveSignAndTheFinishLabelDoNotOverlap) {
    engine::Screen::SetSize(1280, 720);
    Launch(Management::GameScenes::tutorial.buildIndex);
    auto* drive = engine::GameObject::Find("DriveSign");
    auto* finish = engine::GameObject::Find("FinishLabel");
    ASSERT_TRUE(drive && finish);
    const engine::Transform& course = *drive->transform().parent();
    auto& player = *kit::SceneHub::playerInstance;
    auto& camera = *player.cameraController();
    for (float z : {44.0f, 50.0f, 56.0f, 60.0f}) {
        player.transform().SetPosition(course.TransformPoint({0, 0.05f, z})); // down the middle
        camera.yawTarget = 0;
        camera.pitchTarget = 10;
        camera.Snap();
        EXPECT_FALSE(OnScreen(*drive).Overlaps(OnScreen(*finish))) << "seen from z = " << z;
    }
}
