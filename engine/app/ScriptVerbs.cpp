/*
 * Holds the verb table of automation scripts and the handlers behind it. The parser finds a row by
 * name, and the runner then calls its handler once a frame for as long as it answers Waiting. A
 * handler converts its text arguments, acts on or questions the game through the host, and reports
 * a mismatch through the context's Fail. Steps that span frames keep their progress in ScriptState
 * and must clear it when they finish, because the next step gets the same state. Layers above can
 * add rows of their own, which are searched after the built-in ones.
 */
#include "engine/app/ScriptVerbs.h"

#include "engine/core/Random.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/UtcClock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <limits>
#include <utility>

namespace engine {

namespace {
// How long wait-scene and wait-shown wait before they fail, unscaled seconds.
constexpr double kReachTimeoutSeconds = 30;

// A finite number that fits a float: "nan", "inf" or 1e300 would leave the camera or a stick broken for good.
bool Number(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) &&
           std::fabs(out) <= std::numeric_limits<float>::max();
}

// A scene's build index: a whole number from 0 up.
bool SceneIndex(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// A step that lasts: `begin` runs on its first frame, then it waits until its seconds are up and lets go
// of what it held.
StepResult Timed(StepContext& c, const std::string& secondsText, StepResult (*begin)(StepContext&)) {
    // The seconds are parsed again on each frame, so a bad number fails the step on its first
    // call, before `begin` has pressed anything.
    double seconds = 0;
    if (!Number(secondsText, seconds) || seconds < 0)
        return c.Fail("not a number of seconds");
    ScriptState& s = c.state;
    // An unset end time marks the first frame. A hold of 2 seconds that starts at 10 stores 12 and
    // presses the key; later calls find the end set and only compare times.
    if (!s.waitUntil) {
        s.waitUntil = c.now + seconds;
        if (begin && begin(c) == StepResult::Failed)
            return StepResult::Failed;
    }
    // Added-up frame times can land a hair short of the end, such as 11.9999999999 for 12. The
    // tolerance ends the step on that frame instead of one frame later.
    if (c.now + 1e-9 < *s.waitUntil)
        return StepResult::Waiting;
    // The exchange empties the stored name as it releases the key. The key step takes an empty
    // name to mean that nothing is pressed yet, so a name left behind would make it skip its
    // press.
    if (!s.heldKey.empty())
        c.host.Key(std::exchange(s.heldKey, {}), false);
    if (s.joystickHeld) {
        c.host.Joystick(0, 0);
        s.joystickHeld = false;
    }
    // Without the reset the next timed step would find this end time already past and finish at
    // once, without running its `begin`.
    s.waitUntil.reset();
    return StepResult::Done;
}

// A step that waits, for at most kReachTimeoutSeconds, until the game reaches what it names.
StepResult Reach(StepContext& c, bool reached) {
    // Success is tested before the timeout, so a game that gets there on a late frame still
    // passes. The time runs from the step's first frame, which the runner records.
    if (reached)
        return StepResult::Done;
    if (c.now - c.state.stepStarted > kReachTimeoutSeconds)
        return c.Fail("still not there after 30 s (active scene " + std::to_string(c.host.ActiveScene()) +
                      ")");
    return StepResult::Waiting;
}

StepResult Wait(StepContext& c) {
    // With no `begin` there is nothing to press or let go, which leaves a plain pause.
    return Timed(c, c.args[0], nullptr);
}

StepResult Hold(StepContext& c) {
    // The lambda captures nothing, as it has to convert to a plain function pointer; it reads the
    // key from the context instead. Recording the key in the state is what lets Timed release it
    // at the end.
    return Timed(c, c.args.back(), [](StepContext& c) {
        c.host.Key(c.args[0], true);
        c.state.heldKey = c.args[0];
        return StepResult::Done;
    });
}

StepResult Joystick(StepContext& c) {
    return Timed(c, c.args.back(), [](StepContext& c) {
        double x = 0, y = 0;
        // Both axes are checked before the stick moves, so a bad number fails the step with the
        // stick untouched.
        if (!Number(c.args[0], x) || !Number(c.args[1], y))
            return c.Fail("joystick wants x y seconds");
        c.host.Joystick(static_cast<float>(x), static_cast<float>(y));
        c.state.joystickHeld = true;
        return StepResult::Done;
    });
}

StepResult WaitScene(StepContext& c) {
    int index = 0;
    if (!SceneIndex(c.args[0], index))
        return c.Fail("not a scene index");
    // The host is asked anew on each frame, so the step ends on the first frame that finds the
    // scene active.
    return Reach(c, c.host.ActiveScene() == index);
}

StepResult WaitShown(StepContext& c) {
    return Reach(c, c.host.IsShown(c.args[0]));
}

StepResult Tap(StepContext& c) {
    if (!c.host.Tap(c.args[0]))
        return c.Fail("no shown UI object named " + c.args[0]);
    return StepResult::Done;
}

// Pressed this frame, released on the next one.
StepResult Key(StepContext& c) {
    // The held name also tells the two calls apart: empty means press and wait, filled means
    // release and finish. Waiting between them gives the game one frame that sees the key down.
    if (c.state.heldKey.empty()) {
        c.host.Key(c.args[0], true);
        c.state.heldKey = c.args[0];
        return StepResult::Waiting;
    }
    c.host.Key(std::exchange(c.state.heldKey, {}), false);
    return StepResult::Done;
}

StepResult Look(StepContext& c) {
    double yaw = 0, pitch = 0;
    if (!Number(c.args[0], yaw) || !Number(c.args[1], pitch))
        return c.Fail("look wants yaw and pitch degrees");
    c.host.Look(static_cast<float>(yaw), static_cast<float>(pitch));
    return StepResult::Done;
}

StepResult Drag(StepContext& c) {
    double dx = 0, dy = 0;
    if (!Number(c.args[1], dx) || !Number(c.args[2], dy))
        return c.Fail("drag wants dx dy pixels");
    if (!c.host.Drag(c.args[0], static_cast<float>(dx), static_cast<float>(dy)))
        return c.Fail("no shown UI object named " + c.args[0]);
    return StepResult::Done;
}

StepResult Screenshot(StepContext& c) {
    if (!c.host.Screenshot(c.args[0]))
        return c.Fail("could not write " + c.args[0]);
    return StepResult::Done;
}

StepResult ExpectScene(StepContext& c) {
    int index = 0;
    if (!SceneIndex(c.args[0], index))
        return c.Fail("not a scene index");
    if (c.host.ActiveScene() != index)
        return c.Fail("active scene " + std::to_string(c.host.ActiveScene()));
    return StepResult::Done;
}

StepResult ExpectLog(StepContext& c) {
    // The capture belongs to the state shared by all steps, so a line logged during a much earlier
    // step still satisfies this one.
    const LogCapture& log = *c.state.log;
    if (!log.Contains(c.args[0]))
        return c.Fail(log.lines.empty() ? "nothing logged" : "last line: " + log.lines.back());
    return StepResult::Done;
}

StepResult ExpectPref(StepContext& c) {
    auto value = c.host.PrefText(c.args[0]);
    // Compares text, not numbers: a stored "1" does not match an expected "1.0".
    if (!value || *value != c.args[1])
        return c.Fail(value ? "stored " + *value : "no such preference");
    return StepResult::Done;
}

StepResult SetPref(StepContext& c) {
    if (!c.host.SetPref(c.args[0], c.args[1], c.args[2]))
        return c.Fail("set-pref wants KEY int|float|text VALUE");
    return StepResult::Done;
}

StepResult ExpectShown(StepContext& c, bool wanted) {
    const bool shown = c.host.IsShown(c.args[0]);
    if (shown != wanted)
        return c.Fail(c.args[0] + (shown ? " is shown" : " is not shown"));
    return StepResult::Done;
}

StepResult ExpectText(StepContext& c) {
    auto text = c.host.TextOf(c.args[0]);
    if (!text || *text != c.args[1])
        return c.Fail(text ? "text \"" + *text + "\"" : c.args[0] + " is not shown");
    return StepResult::Done;
}

// The object's centre within two hundredths of the screen of the given place.
StepResult ExpectAt(StepContext& c) {
    constexpr double kTolerance = 0.02;
    double x = 0, y = 0;
    if (!Number(c.args[1], x) || !Number(c.args[2], y))
        return c.Fail("expect-at wants a name and two screen fractions");
    auto at = c.host.ScreenFractionOf(c.args[0]);
    if (!at)
        return c.Fail(c.args[0] + " is not shown");
    // Each axis is judged alone, so the accepted area is a square: a wanted x of 0.5 takes 0.48 to
    // 0.52 whatever y is.
    if (std::fabs(at->x - x) > kTolerance || std::fabs(at->y - y) > kTolerance) {
        char seen[64];
        std::snprintf(seen, sizeof seen, "at %.3f %.3f", static_cast<double>(at->x),
                      static_cast<double>(at->y));
        return c.Fail(seen);
    }
    return StepResult::Done;
}

// The window (or the headless target) takes a new size; the layout follows at the next frame.
StepResult Resize(StepContext& c) {
    double width = 0, height = 0;
    // Sizes are read as doubles, so 800.5 parses and is then refused by the floor test. The upper
    // limit also keeps the casts to int in range.
    if (!Number(c.args[0], width) || !Number(c.args[1], height) || width < 64 || height < 64 ||
        width > 16384 || height > 16384 || width != std::floor(width) || height != std::floor(height))
        return c.Fail("resize wants whole pixels from 64 to 16384");
    if (!c.host.Resize(static_cast<int>(width), static_cast<int>(height)))
        return c.Fail("this game has no screen to resize");
    return StepResult::Done;
}

StepResult ExpectCount(StepContext& c) {
    double wanted = 0;
    if (!Number(c.args[1], wanted) || wanted < 0)
        return c.Fail("not a count");
    const int count = c.host.CountNamed(c.args[0]);
    if (count != static_cast<int>(wanted))
        return c.Fail(std::to_string(count) + " active objects named " + c.args[0]);
    return StepResult::Done;
}

StepResult Aim(StepContext& c) {
    // The position is read once. The camera is turned to where the object is now, and this step
    // does not follow it afterwards.
    auto centre = c.host.NearestCentre(c.args[0]);
    if (!centre)
        return c.Fail("no active object named " + c.args[0]);
    c.host.AimAt(*centre);
    return StepResult::Done;
}

StepResult Press(StepContext& c) {
    // ScriptState has no record of the finger, unlike a held key. The steps that follow therefore
    // play with it down until a release step.
    if (!c.host.Press(c.args[0]))
        return c.Fail("no shown UI object named " + c.args[0]);
    return StepResult::Done;
}

StepResult Release(StepContext& c) {
    if (!c.host.Release())
        return c.Fail("no finger is down");
    return StepResult::Done;
}

StepResult ExpectNear(StepContext& c) {
    double x = 0, y = 0, z = 0, radius = 0;
    if (!Number(c.args[1], x) || !Number(c.args[2], y) || !Number(c.args[3], z) || !Number(c.args[4], radius))
        return c.Fail("expect-near wants a name, x y z and a radius");
    const Vector3 point{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    auto distance = c.host.DistanceToNearest(c.args[0], point);
    if (!distance)
        return c.Fail("no active object named " + c.args[0]);
    // A distance equal to the radius passes. On failure the message gives the measured distance,
    // which helps in choosing a radius.
    if (*distance > radius)
        return c.Fail("the nearest is " + std::to_string(*distance) + " m away");
    return StepResult::Done;
}

// Pins the UTC clock at its current reading and moves it on, so a day passes in one step.
StepResult AdvanceClock(StepContext& c) {
    double hours = 0;
    // Negative hours are refused, so this step cannot turn the clock back. Fractions are accepted:
    // 0.5 is half an hour.
    if (!Number(c.args[0], hours) || hours < 0)
        return c.Fail("advance-clock wants hours");
    UtcClock::Advance(TimeSpan::FromHours(hours));
    return StepResult::Done;
}

// Fixes the random draws that follow (the daily mission's level, for one).
StepResult Seed(StepContext& c) {
    double seed = 0;
    // 4294967295 is the largest value of 32 unsigned bits. A double holds each whole number up to
    // it exactly, so the cast below changes nothing.
    if (!Number(c.args[0], seed) || seed < 0 || seed > 4294967295.0 || seed != std::floor(seed))
        return c.Fail("seed wants a whole number");
    Random::InitState(static_cast<uint32_t>(seed));
    return StepResult::Done;
}

StepResult Print(StepContext& c) {
    std::printf("%s\n", c.args[0].c_str());
    // Flushed at once, so the line shows up at its moment in the run even when the output goes to
    // a pipe.
    std::fflush(stdout);
    return StepResult::Done;
}

// The argument counts here are a contract: the parser rejects a line with another count, and the
// handlers index their arguments without checking. Change a count together with its handler.
constexpr ScriptVerb kVerbs[] = {
    {"wait", 1, Wait},
    {"wait-scene", 1, WaitScene},
    {"wait-shown", 1, WaitShown},
    {"tap", 1, Tap},
    {"key", 1, Key},
    {"hold", 2, Hold},
    {"joystick", 3, Joystick},
    {"look", 2, Look},
    {"drag", 3, Drag},
    {"screenshot", 1, Screenshot},
    {"resize", 2, Resize},
    {"expect-scene", 1, ExpectScene},
    {"expect-log", 1, ExpectLog},
    {"expect-pref", 2, ExpectPref},
    {"set-pref", 3, SetPref},
    {"expect-shown", 1,
     [](StepContext& c) {
         return ExpectShown(c, true);
     }},
    {"expect-hidden", 1,
     [](StepContext& c) {
         return ExpectShown(c, false);
     }},
    {"expect-text", 2, ExpectText},
    {"expect-at", 3, ExpectAt},
    {"expect-count", 2, ExpectCount},
    {"aim", 1, Aim},
    {"expect-near", 5, ExpectNear},
    {"press", 1, Press},
    {"release", 0, Release},
    {"advance-clock", 1, AdvanceClock},
    {"seed", 1, Seed},
    {"print", 1, Print},
    {"quit", 0,
     [](StepContext&) {
         return StepResult::Quit;
     }},
};
} // namespace

namespace {
// Made on first use, so it is ready however early a verb is added. Parsed steps keep pointers to
// these rows, which is why their addresses must not change.
std::deque<ScriptVerb>& AddedVerbs() {
    static std::deque<ScriptVerb> added; // a deque keeps the rows where they are as it grows
    return added;
}
} // namespace

// The built-in table is searched first, so an added verb that reuses a built-in name is not found.
const ScriptVerb* FindScriptVerb(std::string_view name) {
    for (const ScriptVerb& verb : kVerbs)
        if (name == verb.name)
            return &verb;
    for (const ScriptVerb& verb : AddedVerbs())
        if (name == verb.name)
            return &verb;
    return nullptr;
}

void AddScriptVerb(ScriptVerb verb) {
    for (ScriptVerb& added : AddedVerbs())
        if (std::string_view(added.name) == verb.name) {
            // Overwriting in place keeps the row's address, so a step that already points to it
            // plays the new handler.
            added = verb; // a second set-up in one process replaces its own rows
            return;
        }
    AddedVerbs().push_back(verb);
}

// The counterpart of Reach for verbs added from outside, with the caller's own words in the
// failure. The limit is exclusive: at exactly 30 seconds the step still waits.
StepResult WaitUntilReached(StepContext& c, bool reached, const std::string& notYet) {
    if (reached)
        return StepResult::Done;
    if (c.now - c.state.stepStarted > kReachTimeoutSeconds)
        return c.Fail(notYet + " after 30 s");
    return StepResult::Waiting;
}

} // namespace engine
