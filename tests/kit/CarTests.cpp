/*
 * Checks a ride in a car from entering to leaving, including walls, death, destruction of either
 * side, reach and the camera. Entering turns the character into a kinematic passenger without
 * collision and hands the camera to the car; leaving, by whatever way, has to undo all of that.
 * The tests set the car's control flags, run the physics for a while and compare positions and
 * speeds with the geometry of the boxes.
 */
#include "PhysicalWorld.h"
#include "engine/core/GameObject.h"
#include "kit/character/CameraController.h"
#include "kit/vehicles/Car.h"

using namespace engine;
using kit::CharacterController;

namespace {
// A player at the origin with its camera, and a car on its own body beside it, facing +z.
struct CarTest : PhysicalWorld {
    CharacterController& player = Character("Player", {0, 0.05f, 0});
    kit::CameraController& camera = GameObject::Create("Camera").AddComponent<kit::CameraController>();
    GameObject& carObject = GameObject::Create("Car");
    // The initializer calls the function below, which uses carObject, so that member has to be
    // declared first.
    kit::Car& car = Car();

    CarTest() {
        camera.target = &player.gameObject();
        player.SetCameraController(&camera);
        engine.RunSeconds(0.5f); // everything settles on the floor
    }

    kit::Car& Car() {
        carObject.transform().SetPosition({2.5f, 0, 0});
        carObject.AddComponent<Rigidbody>();
        auto& shape = carObject.AddComponent<BoxCollider>();
        shape.SetSize({1.8f, 1, 4});
        // The box reaches from 0.1 to 1.1 in height, so it hangs clear of the floor. It extends
        // 0.9 to each side and 2 to the front and back, sizes that later tests count on.
        shape.SetCenter({0, 0.6f, 0});
        return carObject.AddComponent<kit::Car>();
    }
    Collider& playerShape() const { return *player.GetComponent<Collider>(); }
    Vector3 carPosition() const { return carObject.transform().position(); }
};
} // namespace

TEST_F(CarTest, ACarIsEnteredDrivenOnItsBodyAndLeft) {
    ASSERT_TRUE(car.isGrounded());
    player.Ragdoll();
    EXPECT_FALSE(car.Enter(player)) << "not while lying on the ground";
    player.GetUp();
    ASSERT_TRUE(car.Enter(player));
    EXPECT_TRUE(player.isDriving());
    EXPECT_FALSE(player.CanSwitchItems());
    EXPECT_TRUE(player.body()->isKinematic());
    EXPECT_FALSE(playerShape().enabled()) << "the driver's body is out of the way";
    EXPECT_EQ(camera.target.get(), &carObject) << "the camera follows the car";

    car.gas = true;
    engine.RunSeconds(2.0f);
    EXPECT_GT(carPosition().z, 10.0f);
    // From a standstill, two seconds of gas should give twice the acceleration; drag from the
    // floor would show up as a lower speed.
    EXPECT_NEAR(car.speed(), 2.0f * car.acceleration, 0.2f) << "free of floor friction on its wheels";
    const Vector3 straight = carObject.transform().forward();
    car.right = true;
    engine.RunSeconds(0.5f);
    EXPECT_GT(carObject.transform().forward().x, straight.x + 0.2f) << "turned right";
    EXPECT_NEAR(carObject.transform().up().y, 1.0f, 1e-3f) << "upright through the turn";
    car.gas = car.right = false;
    car.brake = true;
    engine.RunSeconds(3.0f);
    EXPECT_LT(car.speed(), 0.0f) << "braked to a stop and backing up";
    car.brake = false;
    EXPECT_LT(Vector3::Distance(player.transform().position(), carPosition()), 1e-4f)
        << "the driver rides along";

    ASSERT_TRUE(car.Leave());
    EXPECT_FALSE(player.isDriving());
    EXPECT_FALSE(player.body()->isKinematic());
    EXPECT_TRUE(playerShape().enabled());
    EXPECT_EQ(camera.target.get(), &player.gameObject());
    EXPECT_NEAR(Vector3::Distance(player.transform().position(), carPosition()), 2.0f, 0.1f)
        << "beside the car";
    EXPECT_FALSE(car.Leave());
    // Gives the character time to drop to the floor and to be noticed as standing there.
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(player.isGrounded()) << "set down on its feet";
}

TEST_F(CarTest, ACarStopsAtAWallAndItsDriverGetsOutOnTheFreeSide) {
    Box("Wall", {0, 1, 15}, {20, 2, 1});
    ASSERT_TRUE(car.Enter(player));
    car.gas = true;
    engine.RunSeconds(4.0f);
    // The wall's near face is at 14.5 and the car's nose is 2 ahead of its centre, so the centre
    // can get to 12.5; 0.1 is slack for contact.
    EXPECT_LT(carPosition().z, 15.0f - 0.5f - 2.0f + 0.1f) << "the wall holds it";
    EXPECT_GT(carPosition().z, 10.0f);
    EXPECT_LT(car.speed(), 1.0f);

    car.gas = false;
    // The place is given in the car's own space, since the impact may have moved or turned it. The
    // crate covers 1.25 to 2.75 to the left of the centre, where a driver would otherwise be set
    // down.
    Box("Crate", car.transform().TransformPoint({-2, 0.75f, 0}), {1.5f, 1.5f, 1.5f});
    ASSERT_TRUE(car.Leave());
    EXPECT_GT(player.transform().position().x, carPosition().x + 1.5f) << "out on the right";
}

TEST_F(CarTest, ADriverWhoDiesFallsOutAndTheCarStaysPutAfterTheRespawn) {
    ASSERT_TRUE(car.Enter(player));
    player.health()->DoDamage(1000, {}, nullptr);
    engine.RunFrames(2); // the death is reported a frame later
    EXPECT_FALSE(player.isDriving());
    EXPECT_EQ(car.driver(), nullptr);
    EXPECT_TRUE(player.isRagdolled());
    EXPECT_FALSE(player.body()->isKinematic());
    // The character is moved far from the car before it is revived. If the car still held it as
    // its driver, the half second below would drag it back.
    player.transform().SetPosition({-10, 0.05f, 0}); // a respawn point
    player.Resurrect(100);
    engine.RunSeconds(0.5f);
    EXPECT_LT(player.transform().position().x, -9.0f) << "not pulled back into the seat";
}

TEST_F(CarTest, DestroyingTheCarOrItsDriverLeavesNoReferenceBehind) {
    // Each case ends the ride from one side; the other side must be whole and usable.
    ASSERT_TRUE(car.Enter(player));
    Ref<GameObject> carRef = &carObject;
    Destroy(carObject);
    // Destruction takes effect by the end of this frame. From here on car and carObject refer to
    // destroyed objects, which is why a second car is put together by hand.
    engine.RunFrames(1);
    ASSERT_FALSE(carRef);
    EXPECT_FALSE(player.isDriving());
    EXPECT_FALSE(player.body()->isKinematic());
    EXPECT_TRUE(playerShape().enabled());
    EXPECT_EQ(camera.target.get(), &player.gameObject());

    auto& secondObject = GameObject::Create("Second car");
    secondObject.transform().SetPosition({2.5f, 0, 0});
    secondObject.AddComponent<Rigidbody>();
    auto& shape = secondObject.AddComponent<BoxCollider>();
    shape.SetSize({1.8f, 1, 4});
    shape.SetCenter({0, 0.6f, 0});
    auto& second = secondObject.AddComponent<kit::Car>();
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(second.Enter(player));
    second.gas = true;
    // The driver goes while the gas is still held, so the car has to drop both the driver and the
    // control, or it would keep speeding up.
    Destroy(player.gameObject());
    engine.RunSeconds(0.5f);
    EXPECT_EQ(second.driver(), nullptr);
    EXPECT_LT(second.speed(), 0.5f) << "nobody drives it any more";
    CharacterController& other = Character("Other", {0.5f, 0.05f, 0});
    engine.RunSeconds(0.3f);
    // A different character can enter, which shows that the seat is really free and not held by
    // the destroyed driver.
    EXPECT_TRUE(second.Enter(other));
}

TEST_F(CarTest, ACarIsEnteredWithinReachOfItsBodyFromAnySideNotByItsCentre) {
    // The car is 1.8 m wide and 4 m long; the reach is 1.5 m beyond the character's own 0.35 m radius.
    struct Case {
        Vector3 offset; // from the car's centre
        bool enters;
    };
    // The limit is 1.5 + 0.35 = 1.85 from the body's surface. Beside the car that is 0.9 + 1.85 =
    // 2.75 from the centre, so 2.6 enters and 2.9 does not; before the nose it is 3.85. The last
    // case is 1.7 and 0.9 from the corner, about 1.92 in a straight line, and so too far.
    const Case cases[] = {
        {{0, 0, 3.3f}, true},   // before its nose, farther from its centre than beside it
        {{0, 0, -3.6f}, true},  // behind its tail
        {{-2.6f, 0, 0}, true},  // at its door
        {{-2.9f, 0, 0}, false}, // a step too far out from its side
        {{-2.6f, 0, 2.9f}, false},
    };
    for (const Case& c : cases) {
        player.transform().SetPosition(carPosition() + c.offset + Vector3{0, 0.05f, 0});
        engine.RunFrames(2);
        EXPECT_EQ(car.CanEnter(player), c.enters) << c.offset.x << " " << c.offset.z;
        EXPECT_EQ(kit::Car::Enterable(player), c.enters ? &car : nullptr);
    }
}

TEST_F(CarTest, WhileDrivingTheCameraSitsBackAndSwingsRoundBehindTheCarUnlessThePlayerLooksAbout) {
    camera.yawTarget = -90; // looking at the car from its side
    // Brings the camera to the new yaw at once, so the ride starts with a view from the side and
    // not halfway through easing.
    camera.Snap();
    ASSERT_TRUE(car.Enter(player));
    EXPECT_EQ(camera.state().name, "Driving");
    car.gas = true;
    camera.lookInput = {1, 0};
    engine.RunSeconds(0.5f);
    EXPECT_LT(camera.yawTarget, -45) << "the player's own look holds for a moment";
    engine.RunSeconds(2.5f);
    const float heading = carObject.transform().eulerAngles().y;
    // The difference is taken around the circle, so headings on either side of the wrap, such as
    // 359 and 1, count as 2 degrees apart.
    EXPECT_LT(std::abs(Mathf::DeltaAngle(camera.yaw(), heading)), 10.0f) << "behind the car";
    ASSERT_TRUE(car.Leave());
    EXPECT_EQ(camera.state().name, "Default");
}
