/*
 * Lets scenario scripts spawn and name objects, set gadgets up, and check positions, angles,
 * heights and health. InstallScenarioSteps ties each verb to a step function, which finds its
 * objects by name and answers Done or a failure text. The value checks share Compare, which reads
 * one number through Quantity; expect-value judges it once, wait-value keeps waiting. Heights go
 * through the shared map of peaks: a track step seeds an entry, PeakTracker raises it after each
 * frame, and the quantity "top" reads it, so track has to run before "top" is asked for.
 */
#include "content/testing/ScenarioSteps.h"

#include "content/Layers.h"
#include "content/templates/GadgetBehaviours.h"
#include "engine/app/ScriptVerbs.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/sandbox/CharacterWeaponHandler.h"
#include "game/sandbox/ConstructionObject.h"
#include "game/sandbox/Neon.h"
#include "game/sandbox/RocketEngine.h"
#include "game/sandbox/Turret.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "kit/character/SceneHub.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content {

namespace {
using engine::StepContext;
using engine::StepResult;
using engine::Vector3;
using Args = std::vector<std::string>;

// The whole text must be a number: from_chars stops at the first character it can't use, so for
// "1.5m" the end pointer rests on the m and the result is empty. Empty text, a leading space and a
// leading plus sign are refused too.
std::optional<float> Number(const std::string& text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The highest point each tracked object has reached since its `track` step.
std::map<std::string, float, std::less<>> peaks;

// Samples the tracked objects after each frame's movement; lives in the scene the script is in.
class PeakTracker : public engine::Behaviour {
public:
    // Names are looked up afresh each frame, so no pointer to a destroyed object is kept. While an
    // object can't be found its peak stays as it was, and a later object of the same name carries
    // it on. The height is that of the transform's position, not of the object's upper edge.
    void LateUpdate() override {
        for (auto& [name, peak] : peaks)
            if (auto* go = engine::GameObject::Find(name))
                peak = std::max(peak, go->transform().position().y);
    }
};

// Empty stands for three cases: an unknown quantity, "top" of an object without a track step, and
// "health" of an object without a Health component. Compare turns each of them into BadStep, so
// wait-value fails on them at once instead of waiting for the component to appear.
std::optional<float> Quantity(engine::GameObject& go, const std::string& quantity) {
    const Vector3 p = go.transform().position();
    if (quantity == "x")
        return p.x;
    if (quantity == "y")
        return p.y;
    if (quantity == "z")
        return p.z;
    if (quantity == "yaw")
        return go.transform().eulerAngles().y;
    if (quantity == "top") {
        // Uses find, not the index operator, which would add a peak of 0 for an untracked object
        // and make the question look answered.
        auto it = peaks.find(go.name());
        return it != peaks.end() ? std::optional<float>(it->second) : std::nullopt;
    }
    if (quantity == "health") {
        auto* health = go.GetComponent<kit::Health>();
        return health ? std::optional<float>(health->currentHealth) : std::nullopt;
    }
    return std::nullopt;
}

// NoObject is kept apart from BadStep because wait-value treats them differently: a missing object
// may still come, a malformed step can't mend itself. For expect-value, whatever isn't Holds is a
// failure.
enum class Check { Holds, Fails, NoObject, BadStep };

// NAME QUANTITY OP NUMBER: whether it holds, and what was seen.
Check Compare(const Args& a, std::string& seen) {
    // The form of the step is checked before the object is looked up, so a bad operator or number
    // is reported as such even while the object is absent.
    auto limit = Number(a[3]);
    if (!limit || (a[2] != "<" && a[2] != ">")) {
        seen = "wants NAME QUANTITY < or > NUMBER";
        return Check::BadStep;
    }
    auto* go = engine::GameObject::Find(a[0]);
    if (!go) {
        seen = "no active object named " + a[0];
        return Check::NoObject;
    }
    auto value = Quantity(*go, a[1]);
    if (!value) {
        seen = a[0] + " has no " + a[1];
        return Check::BadStep;
    }
    // Filled in whether or not the comparison holds, so a failing step can say what it last saw.
    // The text is rounded but the test is not: 1.9996 < 2 holds although the message reads 2.000.
    // Both operators are strict, so a value equal to the limit fails either way.
    seen = fmt::format("{0} {1} is {2:.3f}", a[0], a[1], *value);
    return (a[2] == "<" ? *value < *limit : *value > *limit) ? Check::Holds : Check::Fails;
}

// TEMPLATE X Y Z YAW, the object named `name`.
StepResult Spawn(StepContext& c, const std::string& name, const Args& a) {
    // Expects exactly the layout template, x, y, z, yaw in a[0] to a[4]; both spawn verbs bring
    // their arguments into this form first.
    auto* tmpl = engine::Template::Get(a[0]);
    auto x = Number(a[1]), y = Number(a[2]), z = Number(a[3]), yaw = Number(a[4]);
    if (!tmpl)
        return c.Fail("no template named " + a[0]);
    if (!x || !y || !z || !yaw)
        return c.Fail("wants x y z yaw");
    auto* go = engine::Instantiate(*tmpl, {*x, *y, *z}, engine::Quaternion::Euler(0, *yaw, 0));
    if (!go)
        return c.Fail("could not spawn " + a[0]);
    // Later steps find the object by this name, so it is set before the step reports Done.
    go->SetName(name);
    return StepResult::Done;
}

// Null means either no such object or an object without a T; callers that need to tell the two
// apart must look the object up themselves.
template <class T> T* Find(const std::string& name) {
    auto* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

StepResult Missing(StepContext& c, const char* what, const std::string& name) {
    return c.Fail(fmt::format("no active object named {0} with a {1}", name, what));
}

// The template's name doubles as the object's name. Two spawns of one template therefore share a
// name, and steps that must address each of them need spawn-as.
StepResult SpawnStep(StepContext& c) {
    return Spawn(c, c.args[0], c.args);
}

// Drops the leading name so that Spawn sees its usual layout: "left Crate 0 1 5 90" spawns Crate
// at 0 1 5 with yaw 90 and names it left.
StepResult SpawnAs(StepContext& c) {
    return Spawn(c, c.args[0], Args(c.args.begin() + 1, c.args.end()));
}

StepResult Tag(StepContext& c) {
    auto* go = engine::GameObject::Find(c.args[0]);
    if (!go)
        return Missing(c, "transform", c.args[0]);
    go->SetTag(c.args[1]);
    return StepResult::Done;
}

StepResult Track(StepContext& c) {
    auto* go = engine::GameObject::Find(c.args[0]);
    if (!go)
        return Missing(c, "transform", c.args[0]);
    // Overwrites an earlier peak, so tracking an object again restarts its measurement from the
    // present height. An object that only falls afterwards keeps this starting height as its
    // "top".
    peaks[c.args[0]] = go->transform().position().y;
    // One tracker serves every entry in the map, so another is made only when none is found.
    if (!engine::FindObjectOfType<PeakTracker>())
        engine::GameObject::Create("ScriptPeakTracker").AddComponent<PeakTracker>();
    return StepResult::Done;
}

// Judges the value as it is now; an object that hasn't appeared yet is a failure here, where
// wait-value would go on waiting.
StepResult ExpectValue(StepContext& c) {
    std::string seen;
    return Compare(c.args, seen) == Check::Holds ? StepResult::Done : c.Fail(seen);
}

// Waits (an object that is not there yet may come); a malformed step fails at once.
StepResult WaitValue(StepContext& c) {
    std::string seen;
    Check check = Compare(c.args, seen);
    if (check == Check::BadStep)
        return c.Fail(seen);
    // A comparison that doesn't hold and an object that isn't there both arrive here as "not
    // reached yet", with the latest observation as the text.
    return engine::WaitUntilReached(c, check == Check::Holds, seen);
}

// Compared on the ground plane: where it points, not how high.
StepResult ExpectFacing(StepContext& c) {
    auto* go = engine::GameObject::Find(c.args[0]);
    auto* target = engine::GameObject::Find(c.args[1]);
    auto limit = Number(c.args[2]);
    if (!go || !target || !limit)
        return c.Fail("wants NAME TARGET DEGREES of two active objects");
    Vector3 forward = go->transform().forward();
    Vector3 to = target->transform().position() - go->transform().position();
    // Dropping the height from both vectors leaves the heading: a target 3 ahead and 4 up becomes
    // (0, 0, 3), 0 degrees off a level forward.
    forward.y = to.y = 0;
    const float angle = Vector3::Angle(forward, to);
    if (angle <= *limit)
        return StepResult::Done;
    return c.Fail(fmt::format("{0} points {1:.1f} degrees off {2}", c.args[0], angle, c.args[1]));
}

// The camera stands behind the target: it looks along the way the target faces, on the ground plane.
StepResult ExpectBehind(StepContext& c) {
    auto* camera = engine::GameObject::Find(c.args[0]);
    auto* target = engine::GameObject::Find(c.args[1]);
    auto limit = Number(c.args[2]);
    if (!camera || !target || !limit)
        return c.Fail("wants CAMERA TARGET DEGREES of two active objects");
    Vector3 facing = target->transform().forward();
    // Runs from the camera to the target and doesn't read the camera's own rotation. With the
    // target at the origin facing +z, a camera at z -5 gives (0, 0, 5) and 0 degrees; a camera at
    // z 5 gives 180.
    Vector3 view = target->transform().position() - camera->transform().position();
    facing.y = view.y = 0;
    const float angle = Vector3::Angle(facing, view);
    if (angle <= *limit)
        return StepResult::Done;
    return c.Fail(
        fmt::format("{0} looks {1:.1f} degrees off the way {2} faces", c.args[0], angle, c.args[1]));
}

StepResult TurretTeam(StepContext& c) {
    using Items::SpawnObjects::TurretTarget;
    auto* turret = Find<Items::SpawnObjects::Turret>(c.args[0]);
    if (!turret)
        return Missing(c, "Turret", c.args[0]);
    const std::pair<const char*, TurretTarget> teams[] = {{Tags::Red, TurretTarget::Red},
                                                          {Tags::Blue, TurretTarget::Blue},
                                                          {Tags::Zombie, TurretTarget::Zombie},
                                                          {Tags::Player, TurretTarget::Player}};
    // The argument is a std::string, so it is compared with the tags by their text.
    for (auto [tag, team] : teams)
        if (c.args[1] == tag) {
            turret->SetTarget(team);
            return StepResult::Done;
        }
    return c.Fail("no team named " + c.args[1]);
}

StepResult EngineOn(StepContext& c) {
    auto* engine = Find<Items::SpawnObjects::RocketEngine>(c.args[0]);
    auto force = Number(c.args[1]);
    if (!engine || !force)
        return Missing(c, "RocketEngine", c.args[0]);
    // The force goes in before the engine is switched on, so it is already set when the state
    // changes.
    engine->SetForce(*force, 0.5f);
    engine->SetEngineState(true);
    return StepResult::Done;
}

StepResult NeonColor(StepContext& c) {
    auto* neon = Find<Items::SpawnObjects::Neon>(c.args[0]);
    auto index = Number(c.args[1]);
    if (!neon || !index)
        return Missing(c, "Neon", c.args[0]);
    // The cast drops any fraction: 2.9 picks index 2.
    neon->SetColorFrom(NeonColors(), static_cast<int>(*index));
    return StepResult::Done;
}

// Hands the player the catalogue weapon, as a pick in the weapon menu does.
StepResult Equip(StepContext& c) {
    auto* player = kit::SceneHub::playerInstance.get();
    auto* handler = player ? player->GetComponent<Character::CharacterWeaponHandler>() : nullptr;
    auto id = Number(c.args[0]);
    if (!handler || !id)
        return c.Fail("wants a catalogue weapon id and a player with a weapon handler");
    handler->SetNewWeapon(static_cast<int>(*id));
    return StepResult::Done;
}

// Hinges construction object A to B through A's own connect operations.
StepResult Connect(StepContext& c) {
    using ConstructionSystem::ConstructionObject;
    auto* from = Find<ConstructionObject>(c.args[0]);
    auto* to = Find<ConstructionObject>(c.args[1]);
    // When both objects are missing, the message names the first; the second is named only if the
    // first was found.
    if (!from || !to)
        return Missing(c, "ConstructionObject", from ? c.args[1] : c.args[0]);
    // A has to accept the start of a connection before TryConnect is called; a refusal ends the
    // step without touching B. Success is then read from A's state, since the call's own result
    // isn't used.
    if (!from->OnBeginConnect())
        return c.Fail(c.args[0] + " is connected already");
    from->TryConnect(*to);
    return from->isConnected() ? StepResult::Done : c.Fail(c.args[0] + " did not connect");
}
} // namespace

// The number beside each name is how many arguments its function indexes in c.args, which the
// functions don't check themselves. Change the two together: spawn reads five, spawn-as one more
// for the name.
void InstallScenarioSteps() {
    engine::AddScriptVerb({"spawn", 5, SpawnStep});
    engine::AddScriptVerb({"spawn-as", 6, SpawnAs});
    engine::AddScriptVerb({"tag", 2, Tag});
    engine::AddScriptVerb({"track", 1, Track});
    engine::AddScriptVerb({"expect-value", 4, ExpectValue});
    engine::AddScriptVerb({"wait-value", 4, WaitValue});
    engine::AddScriptVerb({"expect-facing", 3, ExpectFacing});
    engine::AddScriptVerb({"expect-behind", 3, ExpectBehind});
    // Settings the object settings menu will offer; until then a scenario sets them here.
    engine::AddScriptVerb({"turret-team", 2, TurretTeam});
    engine::AddScriptVerb({"engine-on", 2, EngineOn});
    engine::AddScriptVerb({"neon-color", 2, NeonColor});
    engine::AddScriptVerb({"connect", 2, Connect});
    engine::AddScriptVerb({"equip", 1, Equip});
}

} // namespace content
