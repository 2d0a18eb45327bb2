#pragma once
// Plays an automation script on the real main loop, one step a line (see the README for the steps). Each
// frame the app calls Tick before the engine frame; waiting steps count unscaled seconds, so a script goes on
// while an ad holds game time at 0.
#include "engine/core/Log.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a script can do to the game; the app implements it with its input queue, UI and screenshots.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual bool Tap(const std::string& uiName) = 0; // false when no such object is shown
    virtual bool IsShown(const std::string& objectName) = 0;
    virtual void Key(const std::string& key, bool down) = 0;
    virtual void Joystick(float x, float y) = 0;
    virtual void Look(float yawDegrees, float pitchDegrees) = 0;
    virtual bool Drag(const std::string& uiName, float dx, float dy) = 0;
    virtual bool Screenshot(const std::filesystem::path& file) = 0;
    virtual int ActiveScene() = 0;
    virtual std::optional<std::string> PrefText(const std::string& key) = 0; // the stored value as text
};

struct ScriptStep {
    int line = 0;
    std::string text; // the line as written, for failure messages
    std::string verb;
    std::vector<std::string> args;
};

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
    std::optional<double> _waitUntil;
    std::string _heldKey;
    bool _joystickHeld = false;
    double _stepStarted = -1;
    Status _status = Status::Running;
    std::string _error;
    std::shared_ptr<LogCapture> _log = std::make_shared<LogCapture>();
};

} // namespace engine
