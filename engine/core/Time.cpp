#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

float Time::deltaTime() {
    return Engine::current().time.deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::current().time.unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Engine::current().time.fixedDeltaTime;
}
double Time::time() {
    return Engine::current().time.time;
}
double Time::unscaledTime() {
    return Engine::current().time.unscaledTime;
}
float Time::timeScale() {
    return Engine::current().time.timeScale;
}
long Time::frameCount() {
    return Engine::current().time.frameCount;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("Ignored time scale {0}", scale);
        return;
    }
    Engine::current().time.timeScale = scale;
}

int Application::targetFrameRate() {
    return Engine::current().time.targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    Engine::current().time.targetFrameRate = fps;
}
void Application::Quit(int exitCode) {
    Engine::current().RequestQuit(exitCode);
}

} // namespace engine
