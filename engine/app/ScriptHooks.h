#pragma once
// Script steps that need layers above the engine (the character kit's joystick and camera): the content
// installs handlers here at set-up; without one the step is a no-op with a log line.
#include <functional>

namespace engine {

struct ScriptHooks {
    static inline std::function<void(float x, float y)> joystick;
    static inline std::function<void(float yawDegrees, float pitchDegrees)> look;
};

} // namespace engine
