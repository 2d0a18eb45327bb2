#pragma once
// A character's body drawn from procedural parts: hips carrying a torso, a head with hair and eyes, two arms
// and two legs, each limb pivoting at its joint. The figure stands 1.8 m tall with its feet at the
// character's origin and faces +z. Its AnimationPlayer holds one looping or held pose per state ("Idle",
// "Walk", "Run", "Jump", "Fall", "Drive", "Dead"), and a CharacterAnimator picks the state from the
// character's controller; a character with an item in its right hand plays the states' holding variants.
// Held items go in "RightHand", which points along the character's forward while the arm holds it out.
#include "engine/core/Color.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

namespace kit {

class CharacterController;

struct FigureLook {
    engine::Color skin{0.98f, 0.8f, 0.64f, 1};
    engine::Color shirt{0.95f, 0.55f, 0.2f, 1};
    engine::Color trousers{0.22f, 0.3f, 0.5f, 1};
    engine::Color hair{0.3f, 0.2f, 0.12f, 1};
    engine::Color shoes{0.15f, 0.13f, 0.12f, 1};
    bool holdsItems = true;   // the right arm holds the hand's item out in front
    bool armsForward = false; // both arms reach out in front (a zombie's shamble)
};

class CharacterFigure {
public:
    // Builds "Figure" below `character` with its animation player and animator, driven by `controller`
    // (none: it stays idle). Returns the figure's "RightHand", where held items belong.
    static engine::GameObject& Build(engine::GameObject& character, const FigureLook& look,
                                     CharacterController* controller);

    // The variant of a standing or airborne state with the right arm holding an item out ("WalkHolding").
    static std::string Holding(std::string_view state);

    // The state names.
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kFall = "Fall";
    static constexpr const char* kDrive = "Drive";
    static constexpr const char* kDead = "Dead";

    // Metres from the feet to the hip joint while standing, and while seated (driving).
    static constexpr float kHipHeight = 0.92f;
    static constexpr float kSeatedHipHeight = 0.45f;
};

} // namespace kit
