/*
 * Parses an automation script into steps up front, then plays them in order, a frame at a time.
 * Parsing stops at the first bad line and keeps its message; the first Tick turns that message
 * into a failure. After that, Tick calls the handler of the current step until one waits, fails or
 * quits, and the script passes when the steps run out. Handlers keep nothing themselves: what must
 * outlast a frame lives in the shared ScriptState.
 */
#include "engine/app/ScriptRunner.h"

#include "engine/core/TextFile.h"

#include <sstream>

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
            // A # opens a comment only where a word would start, so a#b stays one word.
            break;
        } else if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                ok = false;
                return words;
            }
            // Quotes are dropped and an empty pair gives an empty word, which still counts as an
            // argument.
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
} // namespace

ScriptRunner ScriptRunner::FromText(const std::string& text) {
    ScriptRunner runner;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A script saved with Windows line ends reads as the same steps.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        bool ok = true;
        auto words = Words(line, ok);
        if (!ok) {
            runner._error = "line " + std::to_string(number) + ": unclosed quote: " + line;
            return runner;
        }
        // Blank and comment-only lines make no step but have been counted, so messages match the
        // file's line numbers.
        if (words.empty())
            continue;
        ScriptStep step{number, line, words[0], {words.begin() + 1, words.end()}};
        // The verb is looked up while parsing, so added verbs must be registered before the script
        // is read.
        step.play = FindScriptVerb(step.verb);
        if (!step.play) {
            runner._error = "line " + std::to_string(number) + ": unknown step: " + line;
            return runner;
        }
        if (step.args.size() != step.play->args) {
            runner._error = "line " + std::to_string(number) + ": " + step.verb + " takes " +
                            std::to_string(step.play->args) + " argument(s): " + line;
            return runner;
        }
        runner._steps.push_back(std::move(step));
    }
    return runner;
}

ScriptRunner ScriptRunner::FromFile(const std::filesystem::path& file) {
    const TextFile::Result read = TextFile::Read(file);
    if (read.status != TextFile::Status::Read) {
        ScriptRunner runner;
        runner._error = "cannot read script " + file.string() + " (" +
                        (read.status == TextFile::Status::Missing ? "no such file" : read.error) + ")";
        return runner;
    }
    return FromText(read.text);
}

bool ScriptRunner::Fail(const ScriptStep& step, const std::string& seen) {
    _error = "script line " + std::to_string(step.line) + " failed: " + step.text + "\n  seen: " + seen;
    _status = Status::Failed;
    return false;
}

ScriptRunner::Status ScriptRunner::Tick(ScriptHost& host, double now) {
    if (_status != Status::Running)
        return _status;
    // Steps parsed before the bad line are not played either.
    if (!_error.empty()) {
        _status = Status::Failed;
        return _status;
    }
    while (_next < _steps.size()) {
        const ScriptStep& step = _steps[_next];
        // A negative start means the step is new. Later frames keep the first time, which is what
        // the timeouts of waiting steps measure from.
        if (_state.stepStarted < 0)
            _state.stepStarted = now;
        StepContext context{host, step, step.args, now, _state, {}};
        switch (step.play->play(context)) {
        case StepResult::Waiting:
            return _status;
        case StepResult::Failed:
            Fail(step, context.seen);
            return _status;
        case StepResult::Quit:
            _status = Status::Passed;
            return _status;
        case StepResult::Done:
            break;
        }
        // Reached only by a finished step, so the next one starts in this same Tick with its own
        // start time.
        ++_next;
        _state.stepStarted = -1;
    }
    _status = Status::Passed;
    return _status;
}

} // namespace engine
