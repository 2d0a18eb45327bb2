/*
 * Builds a character's visible body from primitive shapes on a small tree of joints, and the
 * animation states that move those joints. Build() makes the joints and pieces, adds an
 * AnimationPlayer to the figure's root, fills it with clips and connects a CharacterAnimator that
 * picks among them. The clips find joints by path from that root, so joint names and nesting in
 * Build() must match the paths in Clip(). Angles are in degrees: negative pitch swings a hanging
 * limb forward, and positive pitch leans the trunk forward.
 */
#include "kit/character/CharacterFigure.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "kit/character/CharacterAnimator.h"
#include "kit/character/CharacterController.h"

#include <memory>
#include <string>
#include <vector>

namespace kit {

namespace {
using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Color;
using engine::GameObject;
using engine::Keyframe;
using engine::PrimitiveType;
using engine::Vector3;

constexpr float kShoulderHeight = 0.56f; // above the hips
// From the shoulder joint to the hand joint.
constexpr float kArmLength = 0.6f;
// A hanging arm is 0 and a level one -90, so this holds the hand slightly below the shoulder.
constexpr float kHoldPitch = -80.0f; // the holding arm, lifted forward
// The hand undoes the holding arm's lift, so its item points where the character faces.
constexpr float kHandPitch = -kHoldPitch;

GameObject& Joint(const char* name, GameObject& parent, Vector3 at) {
    auto& joint = GameObject::Create(name, &parent.transform());
    // The layer is copied down from parent to child, so the whole figure ends up on the layer the
    // character had when it was built.
    joint.SetLayer(parent.layer());
    joint.transform().SetLocalPosition(at);
    return joint;
}

void Piece(GameObject& parent, const char* name, PrimitiveType shape,
           const std::shared_ptr<engine::Material>& m, Vector3 at, Vector3 size) {
    // The shape gets an object of its own, so its scale does not reach whatever else hangs on the
    // joint. A capsule 0.34 m tall is scaled by 0.17.
    auto& piece = Joint(name, parent, at);
    // The unit capsule and cylinder are two metres tall.
    const bool tall = shape == PrimitiveType::Capsule || shape == PrimitiveType::Cylinder;
    piece.transform().SetLocalScale({size.x, tall ? size.y / 2 : size.y, size.z});
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::Primitive(shape);
    renderer.sharedMaterial = m;
}

// Keys of one joint's Euler angles over a loop: values at even steps of `length`, back to the first.
AnimationTrack Swing(const char* path, float length, std::vector<Vector3> angles) {
    std::vector<Keyframe<Vector3>> keys;
    // One key more than there are angles, the last repeating the first, so a loop closes without a
    // jump. The walk's left leg, {-28, 28} over 0.9 s, gets -28 at 0, 28 at 0.45 and -28 at 0.9. A
    // single angle gives two equal keys and holds still; an empty list is not allowed, as its size
    // is a divisor.
    for (size_t i = 0; i <= angles.size(); ++i)
        keys.push_back({length * static_cast<float>(i) / angles.size(), angles[i % angles.size()]});
    return AnimationTrack::LocalEulerAngles(path, std::move(keys));
}

// Same spacing as Swing(), with each height as the y of a position; x and z stay 0, so the clips
// never carry the figure away from its character.
AnimationTrack HipsAt(float length, std::vector<float> heights) {
    std::vector<Keyframe<Vector3>> keys;
    for (size_t i = 0; i <= heights.size(); ++i)
        keys.push_back(
            {length * static_cast<float>(i) / heights.size(), {0, heights[i % heights.size()], 0}});
    return AnimationTrack::LocalPosition("Hips", std::move(keys));
}

// Every state keys the same joints, so any two cross-fade completely.
struct Pose {
    float length = 1;
    std::vector<float> hips{CharacterFigure::kHipHeight};
    // Each list starts with one zero angle, so a state names only the joints it bends and the rest
    // still get a valid track.
    std::vector<Vector3> lean{{}}, head{{}}, leftArm{{}}, rightArm{{}}, leftLeg{{}}, rightLeg{{}};
};

AnimationClip Clip(const char* name, const Pose& pose, bool loop) {
    AnimationClip clip(name);
    clip.loop = loop;
    clip.explicitLength = pose.length;
    clip.Add(HipsAt(pose.length, pose.hips));
    // Arms, legs and head are children of the hips, so this lean tilts the whole figure and adds
    // to their own angles.
    clip.Add(Swing("Hips", pose.length, pose.lean));
    clip.Add(Swing("Hips/Head", pose.length, pose.head));
    clip.Add(Swing("Hips/LeftArm", pose.length, pose.leftArm));
    clip.Add(Swing("Hips/RightArm", pose.length, pose.rightArm));
    clip.Add(Swing("Hips/LeftLeg", pose.length, pose.leftLeg));
    clip.Add(Swing("Hips/RightLeg", pose.length, pose.rightLeg));
    return clip;
}

// A zombie's arms reach out in front whatever its legs do.
void ArmsFor(const FigureLook& look, Pose& pose) {
    // Replaces arms already set, so it has to run after a state's own arm angles. The two arms
    // move in opposite phase.
    if (look.armsForward) {
        pose.leftArm = {{-85, 0, 4}, {-78, 0, 2}};
        pose.rightArm = {{-78, 0, -2}, {-85, 0, -4}};
    }
}

// The state, and for a character that holds items its variant with the right arm holding one out.
void Add(engine::AnimationPlayer& player, const FigureLook& look, const char* name, Pose pose, bool loop) {
    player.AddState(name, Clip(name, pose, loop));
    if (!look.holdsItems)
        return;
    // `pose` is a copy, so the caller's stays as it was. One angle keeps the arm steady while the
    // legs go on moving, and it also replaces a right arm set by ArmsFor().
    pose.rightArm = {{kHoldPitch, 0, 0}};
    const std::string holding = CharacterFigure::Holding(name);
    player.AddState(holding, Clip(holding.c_str(), pose, loop));
}

void AddStates(engine::AnimationPlayer& player, const FigureLook& look) {
    const float hip = CharacterFigure::kHipHeight;
    Pose idle;
    idle.length = 2.4f;
    // Sinks 12 mm and rises again over 2.4 s, like slow breathing.
    idle.hips = {hip, hip - 0.012f};
    idle.head = {{0, -4, 0}, {2, 5, 0}};
    idle.leftArm = {{0, 0, -6}, {2, 0, -8}};
    idle.rightArm = {{0, 0, 6}, {2, 0, 8}};
    idle.leftLeg = {{0, 0, -2}};
    idle.rightLeg = {{0, 0, 2}};
    ArmsFor(look, idle);

    Pose walk;
    walk.length = 0.9f;
    // Four heights against two leg angles: the hips rise twice per loop, once for each step,
    // highest as the legs pass each other.
    walk.hips = {hip, hip + 0.03f, hip, hip + 0.03f};
    walk.lean = {{4, 0, 0}};
    // Each arm swings against the leg on its side: at the start the left arm is back at 22 while
    // the left leg is forward at -28.
    walk.leftArm = {{22, 0, -5}, {-22, 0, -5}};
    walk.rightArm = {{-22, 0, 5}, {22, 0, 5}};
    walk.leftLeg = {{-28, 0, 0}, {28, 0, 0}};
    walk.rightLeg = {{28, 0, 0}, {-28, 0, 0}};
    ArmsFor(look, walk);

    Pose run = walk;
    run.length = 0.55f;
    run.hips = {hip - 0.03f, hip + 0.04f, hip - 0.03f, hip + 0.04f};
    run.lean = {{12, 0, 0}};
    run.leftArm = {{45, 0, -8}, {-50, 0, -8}};
    run.rightArm = {{-50, 0, 8}, {45, 0, 8}};
    run.leftLeg = {{-48, 0, 0}, {42, 0, 0}};
    run.rightLeg = {{42, 0, 0}, {-48, 0, 0}};
    // Needed again although `walk` was already treated, because run has just set its own arms over
    // the copied ones.
    ArmsFor(look, run);

    Pose jump;
    jump.length = 0.3f;
    jump.lean = {{-4, 0, 0}};
    // Roll spreads the arms: negative moves the left one outwards, positive the right one.
    jump.leftArm = {{-30, 0, -35}};
    jump.rightArm = {{-30, 0, 35}};
    jump.leftLeg = {{-35, 0, 0}};
    jump.rightLeg = {{15, 0, 0}};
    ArmsFor(look, jump);

    Pose fall;
    fall.length = 0.6f;
    fall.leftArm = {{-20, 0, -70}, {-10, 0, -85}};
    fall.rightArm = {{-10, 0, 85}, {-20, 0, 70}};
    fall.leftLeg = {{-15, 0, -6}, {5, 0, -6}};
    fall.rightLeg = {{5, 0, 6}, {-15, 0, 6}};
    ArmsFor(look, fall);

    // Seated: thighs forward, hands on the wheel.
    Pose drive;
    drive.length = 2;
    drive.hips = {CharacterFigure::kSeatedHipHeight};
    // Leaning back 8 degrees adds to the thighs' -85, which brings them to about -93, just past
    // level.
    drive.lean = {{-8, 0, 0}};
    drive.head = {{0, -3, 0}, {0, 3, 0}};
    drive.leftArm = {{-62, 0, 8}};
    drive.rightArm = {{-62, 0, -8}};
    drive.leftLeg = {{-85, 0, -4}};
    drive.rightLeg = {{-85, 0, 4}};

    Pose dead;
    // The hips keep their standing height; lying down comes from the character's body tipping
    // over, not from this clip.
    dead.length = 0.4f;
    dead.head = {{-25, 20, 0}};
    dead.leftArm = {{-10, 0, -80}};
    dead.rightArm = {{-10, 0, 80}};
    dead.leftLeg = {{0, 0, -10}};
    dead.rightLeg = {{0, 0, 10}};

    Add(player, look, CharacterFigure::kIdle, idle, true);
    Add(player, look, CharacterFigure::kWalk, walk, true);
    Add(player, look, CharacterFigure::kRun, run, true);
    Add(player, look, CharacterFigure::kJump, jump, false);
    Add(player, look, CharacterFigure::kFall, fall, true);
    // Driving and dead are added without holding variants. CharacterAnimator asks HasState() first
    // and stays with the plain state when there is none.
    player.AddState(CharacterFigure::kDrive, Clip(CharacterFigure::kDrive, drive, true));
    player.AddState(CharacterFigure::kDead, Clip(CharacterFigure::kDead, dead, false));
}
} // namespace

// Both the clips here and CharacterAnimator form the name through this function, so the two agree:
// "Walk" would give "WalkHolding".
std::string CharacterFigure::Holding(std::string_view state) {
    return std::string(state) + "Holding";
}

// The controller may be null: the animator then leaves the figure's state alone. The result is the
// right hand's joint, where held items belong.
GameObject& CharacterFigure::Build(GameObject& character, const FigureLook& look,
                                   CharacterController* controller) {
    // One material per colour and figure, shared by the pieces of that colour, so recolouring one
    // figure leaves others as they are.
    auto material = [](Color c) {
        return engine::Material::Create(c, "Figure");
    };
    const auto skin = material(look.skin), shirt = material(look.shirt), trousers = material(look.trousers),
               hair = material(look.hair), shoes = material(look.shoes),
               eyes = material({0.08f, 0.08f, 0.1f, 1});

    auto& figure = Joint("Figure", character, {});
    auto& hips = Joint("Hips", figure, {0, kHipHeight, 0});
    Piece(hips, "Pelvis", PrimitiveType::Box, trousers, {0, 0.04f, 0}, {0.4f, 0.2f, 0.24f});
    // Spans 0.10 to 0.62 above the hips and overlaps the pelvis, which ends at 0.14, so no gap
    // shows between them.
    Piece(hips, "Torso", PrimitiveType::Box, shirt, {0, 0.36f, 0}, {0.46f, 0.52f, 0.26f});
    Piece(hips, "Collar", PrimitiveType::Cylinder, skin, {0, 0.63f, 0}, {0.12f, 0.08f, 0.12f});

    // The joint sits at the neck with the face centred 0.15 above it, so the head turns about the
    // neck.
    auto& head = Joint("Head", hips, {0, 0.64f, 0});
    Piece(head, "Face", PrimitiveType::Sphere, skin, {0, 0.15f, 0}, {0.28f, 0.3f, 0.28f});
    Piece(head, "Hair", PrimitiveType::Sphere, hair, {0, 0.2f, -0.02f}, {0.3f, 0.22f, 0.3f});
    for (float side : {-1.0f, 1.0f})
        Piece(head, "Eye", PrimitiveType::Sphere, eyes, {side * 0.055f, 0.16f, 0.125f},
              {0.045f, 0.05f, 0.03f});

    GameObject* rightHand = nullptr;
    for (float side : {-1.0f, 1.0f}) {
        const bool right = side > 0;
        auto& arm = Joint(right ? "RightArm" : "LeftArm", hips, {side * 0.3f, kShoulderHeight, 0});
        // Arm and leg pieces hang below their joint, so turning the joint swings the limb from the
        // shoulder or hip.
        Piece(arm, "Sleeve", PrimitiveType::Capsule, shirt, {0, -0.16f, 0}, {0.15f, 0.34f, 0.15f});
        Piece(arm, "Forearm", PrimitiveType::Capsule, skin, {0, -0.42f, 0}, {0.12f, 0.32f, 0.12f});
        Piece(arm, "Fist", PrimitiveType::Sphere, skin, {0, -kArmLength + 0.03f, 0}, {0.12f, 0.12f, 0.12f});
        if (right) {
            // Nothing is built under this joint, and the fist belongs to the arm: for a character
            // without an inventory, CharacterAnimator takes any child of the hand as a held item.
            rightHand = &Joint("RightHand", arm, {0, -kArmLength, 0.02f});
            rightHand->transform().SetLocalEulerAngles({kHandPitch, 0, 0});
        }
        auto& leg = Joint(right ? "RightLeg" : "LeftLeg", hips, {side * 0.11f, 0, 0});
        Piece(leg, "Thigh", PrimitiveType::Capsule, trousers, {0, -0.42f, 0}, {0.18f, 0.86f, 0.18f});
        // The shoe is 0.1 high and centred 0.05 above -kHipHeight, so the sole rests exactly at
        // the figure's origin, level with the character's.
        Piece(leg, "Shoe", PrimitiveType::Box, shoes, {0, -kHipHeight + 0.05f, 0.04f}, {0.16f, 0.1f, 0.28f});
    }

    auto& player = figure.AddComponent<engine::AnimationPlayer>();
    AddStates(player, look);
    auto& animator = figure.AddComponent<CharacterAnimator>();
    animator.controller = controller;
    animator.player = &player;
    animator.hand = rightHand;
    // Set in the loop's second pass, where `side` is 1, so it is not null here.
    return *rightHand;
}

} // namespace kit
