#include "kit/character/CharacterAnimator.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "kit/character/CharacterController.h"
#include "kit/character/CharacterFigure.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"

#include <cmath>

namespace kit {

std::string_view CharacterAnimator::StateFor(const Situation& s) {
    if (s.dead)
        return CharacterFigure::kDead;
    if (s.driving)
        return CharacterFigure::kDrive;
    if (s.jumping)
        return CharacterFigure::kJump;
    if (s.airborneSeconds > kFallDelay)
        return CharacterFigure::kFall;
    if (s.groundSpeed > (s.walkSpeed + s.runSpeed) * 0.5f)
        return CharacterFigure::kRun;
    if (s.groundSpeed > s.walkSpeed * 0.15f)
        return CharacterFigure::kWalk;
    return CharacterFigure::kIdle;
}

void CharacterAnimator::Start() {
    if (controller)
        _lastPosition = controller->transform().position();
}

bool CharacterAnimator::HoldsSomethingDrawn(const CharacterController& character) {
    // A character without an inventory (a bot with its one gun) holds whatever its hand carries.
    if (!character.inventory())
        return hand && hand->transform().childCount() > 0;
    HoldableItem* item = character.inventory() ? character.inventory()->rightHandItem() : nullptr;
    // Bare hands are an item too, with nothing to draw: the arm hangs. Looked up once per item taken.
    if (item != _held.get()) {
        _held = item;
        _heldIsDrawn =
            item && !item->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true).empty();
    }
    return _held && _heldIsDrawn;
}

void CharacterAnimator::Update() {
    CharacterController* character = controller.get();
    engine::AnimationPlayer* animation = player.get();
    const float dt = engine::Time::deltaTime();
    if (!character || !animation || dt <= 0)
        return;
    // The controller moves its transform, not its body's velocity: speed from the way it went this frame,
    // smoothed so one blocked step does not flicker the legs.
    const engine::Vector3 position = character->transform().position();
    const engine::Vector3 moved = position - _lastPosition;
    _lastPosition = position;
    const float speed = std::sqrt(moved.x * moved.x + moved.z * moved.z) / dt;
    _speed += (speed - _speed) * (1.0f - std::exp(-12.0f * dt));
    _airborne = character->isGrounded() || character->isDriving() ? 0.0f : _airborne + dt;

    Situation situation;
    situation.dead = character->isDead() || character->isRagdolled(); // limp either way
    situation.driving = character->isDriving();
    situation.jumping = character->isJumping();
    situation.airborneSeconds = _airborne;
    situation.groundSpeed = _speed;
    situation.walkSpeed = character->walkSpeed;
    situation.runSpeed = character->runSpeed;
    situation.holding = HoldsSomethingDrawn(*character);
    std::string_view state = StateFor(situation);
    if (situation.holding) {
        if (state != _holdingFor) {
            _holdingFor = state; // a view of one of the figure's constant names
            _holdingState = CharacterFigure::Holding(state);
        }
        if (animation->HasState(_holdingState))
            state = _holdingState;
    }
    animation->CrossFade(state, kBlend);
}

} // namespace kit
