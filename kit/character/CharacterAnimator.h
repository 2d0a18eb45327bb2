#pragma once
// Chooses a character figure's animation state each frame from its controller: dead, driving, jumping,
// falling (airborne a moment without a jump), running, walking or idle by the speed it moves over the
// ground, and cross-fades the figure's AnimationPlayer into it (its holding variant while the right hand
// holds an item that is drawn, where the figure has one; bare hands hang).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class GameObject;
} // namespace engine

namespace kit {

class CharacterController;
class HoldableItem;

class CharacterAnimator : public engine::Behaviour {
public:
    struct Situation {
        bool dead = false, driving = false, jumping = false;
        float airborneSeconds = 0; // since the feet last touched the ground
        float groundSpeed = 0;     // m/s over the ground
        float walkSpeed = 3, runSpeed = 6;
        bool holding = false; // an item in the right hand
    };
    // The state a character in that situation shows (without the holding variant).
    static std::string_view StateFor(const Situation& situation);

    static constexpr float kFallDelay = 0.25f; // seconds airborne before a character without a jump falls
    static constexpr float kBlend = 0.15f;     // seconds of cross-fade between states

    engine::Ref<CharacterController> controller;
    engine::Ref<engine::AnimationPlayer> player;
    engine::Ref<engine::GameObject> hand; // the figure's right hand

    void Start() override;
    void Update() override;

private:
    bool HoldsSomethingDrawn(const CharacterController& character);

    engine::Vector3 _lastPosition;
    engine::Ref<HoldableItem> _held;
    bool _heldIsDrawn = false;
    float _speed = 0, _airborne = 0;
    // The last holding variant asked for, kept to spare building a string every frame.
    std::string_view _holdingFor;
    std::string _holdingState;
};

} // namespace kit
