#pragma once
// Script steps that need layers above the engine (the character kit's joystick and camera, the aim): the
// content installs handlers here at set-up; without one the step is a no-op with a log line.
#include "engine/core/Vector3.h"

#include <functional>

namespace engine {

struct ScriptHooks {
    static inline std::function<void(float x, float y)> joystick;
    static inline std::function<void(float yawDegrees, float pitchDegrees)> look;
    static inline std::function<void(Vector3 worldPoint)> aim;
};

} // namespace engine
