#pragma once
// A walking character on a capsule rigid body whose rotation is locked: the player or a zombie.
// Movement comes from `moveInput` (x right, y forward), relative to `moveReference` (the camera) when set,
// else to the world axes. The states below block movement, jumps, item switching and use as a player of
// an action game expects; the controller turns its own transform towards where it walks.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Rigidbody;
} // namespace engine

namespace kit {

class CameraController;
class Car;
class Health;
class Inventory;

class CharacterController : public engine::Behaviour {
public:
    // Tuning (metres, seconds, degrees).
    float walkSpeed = 3.0f;
    float runSpeed = 6.0f;
    float jumpSpeed = 5.5f;   // upward speed at take-off
    float turnSpeed = 720.0f; // degrees per second towards the walking direction
    float airControl = 4.0f;  // m/s^2 of steering while airborne
    float mass = 70.0f;
    float capsuleRadius = 0.35f;
    float capsuleHeight = 1.8f;       // the object's origin sits at the capsule's feet
    float groundCheckDistance = 0.2f; // below the feet
    int groundLayerMask = ~0;

    // Input, written by the control rig or the AI each frame.
    engine::Vector2 moveInput;
    bool runInput = false;
    engine::Ref<engine::GameObject> moveReference; // usually the camera

    // Flags others set.
    bool allMovementDisabled = false;
    bool inMenu = false; // a menu holds the screen: the control rig leaves its panels alone
    bool isReloading = false;
    bool isRolling = false;
    bool isProne = false;

    engine::Event<> onJump;
    engine::Event<> onLand;

    bool isDead() const;
    bool isRagdolled() const { return _ragdolled; }
    bool isDriving() const { return static_cast<bool>(_car); }
    bool isGrounded() const { return _grounded; }
    bool isJumping() const { return _jumping; }
    Car* car() const { return _car.get(); }

    Health* health() const { return _health.get(); }
    Inventory* inventory() const { return _inventory.get(); }
    engine::Rigidbody* body() const { return _body.get(); }
    CameraController* cameraController() const { return _camera.get(); }
    void SetCameraController(CameraController* camera);

    bool CanMove() const;
    bool CanSwitchItems() const;
    bool CanUseItems() const;

    // Jumps when grounded and free to move.
    bool Jump();
    // Only while grounded and not rolling, prone, ragdolled or driving: an impulse of
    // direction * 200 * strength, and the character counts as jumping. Otherwise it gets up instead.
    // A non-finite push is logged and changes nothing.
    void Push(engine::Vector3 direction, float strength);
    // Falls over limp; GetUp stands it up again (never while dead).
    void Ragdoll();
    void GetUp();
    // Back to life with that much health, standing.
    void Resurrect(float health);

    // Item switching through the inventory (refused in the blocking states).
    bool SwitchRightHand(int switchId);
    bool SwitchNext();
    bool SwitchPrevious();

    // Used by Car.
    void EnterCar(Car& car);
    void LeaveCar();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void FindParts();
    void OnDeath();
    void CheckGround();
    engine::Vector3 MoveDirection() const;
    void Walk(float dt);
    void SetBodyActive(bool active);
    void Launch();

    engine::Ref<Health> _health;
    engine::Ref<Inventory> _inventory;
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<CameraController> _camera;
    engine::Ref<Car> _car;
    bool _ragdolled = false;
    bool _grounded = false;
    bool _jumping = false;
    float _jumpGrace = 0.0f; // seconds after a take-off in which the ground test is skipped
};

} // namespace kit
