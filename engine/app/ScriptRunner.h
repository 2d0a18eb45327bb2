#pragma once
// Plays an automation script on the real main loop, one step a line (see the README for the steps). Each
// frame the app calls Tick before the engine frame, which plays steps from the verb table (ScriptVerbs.h);
// waiting steps count unscaled seconds, so a script goes on while an ad holds game time at 0.
#include "engine/app/ScriptHost.h"
#include "engine/app/ScriptVerbs.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ScriptRunner {
public:
    // Parses the script; a malformed line makes `error` non-empty.
    static ScriptRunner FromText(const std::string& text);
    static ScriptRunner FromFile(const std::filesystem::path& file);

    enum class Status { Running, Passed, Failed };
    // Runs steps until one has to wait; `now` is the unscaled time in seconds.
    Status Tick(ScriptHost& host, double now);
    Status status() const { return _status; }
    const std::string& error() const { return _error; }
    const std::vector<ScriptStep>& steps() const { return _steps; }

private:
    bool Fail(const ScriptStep& step, const std::string& seen);
    std::vector<ScriptStep> _steps;
    size_t _next = 0;
    ScriptState _state;
    Status _status = Status::Running;
    std::string _error;
};

} // namespace engine
