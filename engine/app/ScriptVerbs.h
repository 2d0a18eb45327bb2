#pragma once
// The steps an automation script can use, as one table: a row per verb with its number of arguments and
// the handler that plays it. A new step is a handler and a row in ScriptVerbs.cpp.
#include "engine/app/ScriptHost.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptVerb;

struct ScriptStep {
    int line = 0;
    std::string text; // the line as written, for failure messages
    std::string verb;
    std::vector<std::string> args;
    const ScriptVerb* play = nullptr; // the verb's table row
};

// What steps keep across frames and hand on to the steps after them.
struct ScriptState {
    std::optional<double> waitUntil; // the end of a timed step, unscaled seconds
    std::string heldKey;             // released when the step ends
    bool joystickHeld = false;       // let go when the step ends
    double stepStarted = -1;         // when the current step began, unscaled seconds
    std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>(); // every line since the script began
};

enum class StepResult {
    Done,    // go on with the next step
    Waiting, // come back next frame
    Failed,  // the run ends with exit code 1; `seen` says why
    Quit,    // the run ends with exit code 0
};

// One call of a handler: the step, the game, the time and the shared state.
struct StepContext {
    ScriptHost& host;
    const ScriptStep& step;
    const std::vector<std::string>& args;
    double now; // unscaled seconds
    ScriptState& state;
    std::string seen; // what a failed step saw

    StepResult Fail(std::string what) {
        seen = std::move(what);
        return StepResult::Failed;
    }
};

struct ScriptVerb {
    const char* name;
    size_t args; // the exact number of arguments; a line with another count does not parse
    StepResult (*play)(StepContext& context);
};

const ScriptVerb* FindScriptVerb(std::string_view name); // none for an unknown verb
// A step of a layer above the engine (the content's scenario steps), added at set-up, before the script is
// read; the table's own verbs come first.
void AddScriptVerb(ScriptVerb verb);
// For a step that waits: done once `reached`, failed after 30 s without it (saying `notYet`), else waiting.
StepResult WaitUntilReached(StepContext& context, bool reached, const std::string& notYet);

} // namespace engine
