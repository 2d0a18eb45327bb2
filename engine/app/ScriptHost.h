#pragma once
// What a script can do to the game; the app implements it with its input queue, UI and screenshots.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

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
    // The label of a shown UI object (its own text, else the first text below it); none when not shown.
    virtual std::optional<std::string> TextOf(const std::string&) { return std::nullopt; }
    // Where a shown screen UI object's centre is, as fractions of the screen (x from the left, y from the
    // bottom); none when not shown.
    virtual std::optional<Vector2> ScreenFractionOf(const std::string&) { return std::nullopt; }
    // Stores `value` as an int, a float or a text (`kind`); false when the value is not of that kind.
    virtual bool SetPref(const std::string& key, const std::string& kind, const std::string& value) = 0;
    // Scene objects by name: active ones of the active scene; their centre is that of their colliders' bounds
    // (their position when they have none). A host without a scene has none.
    virtual int CountNamed(const std::string&) { return 0; }
    // The centre of the one of that name nearest the main camera, or none.
    virtual std::optional<Vector3> NearestCentre(const std::string&) { return std::nullopt; }
    // The distance from `point` to the nearest centre of that name, or none.
    virtual std::optional<float> DistanceToNearest(const std::string&, Vector3) { return std::nullopt; }
    // Turns the player's camera to look at a world point.
    virtual void AimAt(Vector3) {}
    // A finger goes down on the named UI object and stays there until it is lifted; false when the object
    // is not shown (down) or no finger is down (up).
    virtual bool Press(const std::string&) { return false; }
    virtual bool Release() { return false; }
    // Resizes the window or the headless target; false when there is none.
    virtual bool Resize(int, int) { return false; }
};

} // namespace engine
