#include "engine/app/ScriptRunner.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace engine {

namespace {
// Splits a line into words; "double quoted" words may hold spaces.
std::vector<std::string> Words(const std::string& line, bool& ok) {
    std::vector<std::string> words;
    ok = true;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                ok = false;
                return words;
            }
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = line.find_first_of(" \t", i);
            if (end == std::string::npos)
                end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

bool Number(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

struct VerbShape {
    const char* verb;
    size_t args;
};
constexpr VerbShape kVerbs[] = {
    {"wait", 1},       {"wait-scene", 1},  {"tap", 1},          {"key", 1},           {"hold", 2},
    {"joystick", 3},   {"look", 2},        {"drag", 3},         {"screenshot", 1},    {"expect-scene", 1},
    {"expect-log", 1}, {"expect-pref", 2}, {"expect-shown", 1}, {"expect-hidden", 1}, {"quit", 0},
    {"print", 1},      {"wait-shown", 1},
};
} // namespace

ScriptRunner ScriptRunner::FromText(const std::string& text) {
    ScriptRunner runner;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        bool ok = true;
        auto words = Words(line, ok);
        if (!ok) {
            runner._error = "line " + std::to_string(number) + ": unclosed quote: " + line;
            return runner;
        }
        if (words.empty())
            continue;
        ScriptStep step{number, line, words[0], {words.begin() + 1, words.end()}};
        bool known = false;
        for (auto& shape : kVerbs)
            if (step.verb == shape.verb) {
                known = true;
                if (step.args.size() != shape.args) {
                    runner._error = "line " + std::to_string(number) + ": " + step.verb + " takes " +
                                    std::to_string(shape.args) + " argument(s): " + line;
                    return runner;
                }
            }
        if (!known) {
            runner._error = "line " + std::to_string(number) + ": unknown step: " + line;
            return runner;
        }
        runner._steps.push_back(std::move(step));
    }
    return runner;
}

ScriptRunner ScriptRunner::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        ScriptRunner runner;
        runner._error = "cannot read script " + file.string();
        return runner;
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str());
}

bool ScriptRunner::Fail(const ScriptStep& step, const std::string& seen) {
    _error = "script line " + std::to_string(step.line) + " failed: " + step.text + "\n  seen: " + seen;
    _status = Status::Failed;
    return false;
}

ScriptRunner::Status ScriptRunner::Tick(ScriptHost& host, double now) {
    if (_status != Status::Running)
        return _status;
    if (!_error.empty()) {
        _status = Status::Failed;
        return _status;
    }
    while (_next < _steps.size()) {
        const ScriptStep& step = _steps[_next];
        const auto& a = step.args;
        if (_stepStarted < 0)
            _stepStarted = now;
        double n = 0, x = 0, y = 0;
        // Timed steps: begin, then come back each frame until their time is up.
        if (step.verb == "wait" || step.verb == "hold" || step.verb == "joystick") {
            const std::string& secondsText = step.verb == "wait" ? a[0] : a.back();
            if (!Number(secondsText, n) || n < 0)
                return Fail(step, "not a number of seconds"), _status;
            if (!_waitUntil) {
                _waitUntil = now + n;
                if (step.verb == "hold") {
                    host.Key(a[0], true);
                    _heldKey = a[0];
                } else if (step.verb == "joystick") {
                    if (!Number(a[0], x) || !Number(a[1], y))
                        return Fail(step, "joystick wants x y seconds"), _status;
                    host.Joystick(static_cast<float>(x), static_cast<float>(y));
                    _joystickHeld = true;
                }
            }
            if (now + 1e-9 < *_waitUntil)
                return _status;
            if (!_heldKey.empty())
                host.Key(std::exchange(_heldKey, {}), false);
            if (_joystickHeld) {
                host.Joystick(0, 0);
                _joystickHeld = false;
            }
            _waitUntil.reset();
        } else if (step.verb == "wait-scene" || step.verb == "wait-shown") {
            bool reached = false;
            if (step.verb == "wait-scene") {
                if (!Number(a[0], n))
                    return Fail(step, "not a scene index"), _status;
                reached = host.ActiveScene() == static_cast<int>(n);
            } else {
                reached = host.IsShown(a[0]);
            }
            if (!reached) {
                if (now - _stepStarted > 30)
                    return Fail(step, "still not there after 30 s (active scene " +
                                          std::to_string(host.ActiveScene()) + ")"),
                           _status;
                return _status;
            }
        } else if (step.verb == "tap") {
            if (!host.Tap(a[0]))
                return Fail(step, "no shown UI object named " + a[0]), _status;
        } else if (step.verb == "key") {
            // Pressed this frame, released on the next one.
            if (_heldKey.empty()) {
                host.Key(a[0], true);
                _heldKey = a[0];
                return _status;
            }
            host.Key(std::exchange(_heldKey, {}), false);
        } else if (step.verb == "look") {
            if (!Number(a[0], x) || !Number(a[1], y))
                return Fail(step, "look wants yaw and pitch degrees"), _status;
            host.Look(static_cast<float>(x), static_cast<float>(y));
        } else if (step.verb == "drag") {
            if (!Number(a[1], x) || !Number(a[2], y))
                return Fail(step, "drag wants dx dy pixels"), _status;
            if (!host.Drag(a[0], static_cast<float>(x), static_cast<float>(y)))
                return Fail(step, "no shown UI object named " + a[0]), _status;
        } else if (step.verb == "screenshot") {
            if (!host.Screenshot(a[0]))
                return Fail(step, "could not write " + a[0]), _status;
        } else if (step.verb == "expect-scene") {
            if (!Number(a[0], n) || host.ActiveScene() != static_cast<int>(n))
                return Fail(step, "active scene " + std::to_string(host.ActiveScene())), _status;
        } else if (step.verb == "expect-log") {
            if (!_log->Contains(a[0]))
                return Fail(step,
                            _log->lines.empty() ? "nothing logged" : "last line: " + _log->lines.back()),
                       _status;
        } else if (step.verb == "expect-pref") {
            auto value = host.PrefText(a[0]);
            if (!value || *value != a[1])
                return Fail(step, value ? "stored " + *value : "no such preference"), _status;
        } else if (step.verb == "expect-shown" || step.verb == "expect-hidden") {
            bool shown = host.IsShown(a[0]);
            if (shown != (step.verb == "expect-shown"))
                return Fail(step, a[0] + (shown ? " is shown" : " is not shown")), _status;
        } else if (step.verb == "print") {
            std::printf("%s\n", a[0].c_str());
            std::fflush(stdout);
        } else if (step.verb == "quit") {
            _status = Status::Passed;
            return _status;
        }
        ++_next;
        _stepStarted = -1;
    }
    _status = Status::Passed;
    return _status;
}

} // namespace engine
