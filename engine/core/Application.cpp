/*
 * Passes frame-rate and quit requests to the engine's internals and keeps no state of its own.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/internal/EngineAccess.h"

namespace engine {

int Application::targetFrameRate() {
    return detail::Internals().time().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    detail::Internals().time().targetFrameRate = fps;
}
void Application::Quit(int exitCode) {
    detail::Internals().RequestQuit(exitCode);
}

} // namespace engine
