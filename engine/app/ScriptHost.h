#pragma once
// What a script can do to the game; the app implements it with its input queue, UI and screenshots.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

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

} // namespace engine
