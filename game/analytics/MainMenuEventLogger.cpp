/*
 * Sends a fixed event name for each of the two menu buttons, or logs a warning and drops the event
 * when no analytics instance exists.
 */
#include "game/analytics/MainMenuEventLogger.h"

#include "engine/core/Log.h"
#include "game/analytics/GameAnalitycs.h"

namespace {
void Send(std::string_view eventName) {
    if (auto* analytics = GameAnalitycs::instance())
        analytics->LogEvent(eventName);
    else
        engine::Log::Warning("No analytics service: \"{0}\" not sent", eventName);
}
} // namespace

void MainMenuEventLogger::LogOpenSandBoxMenu() {
    Send("sandbox_open");
}

void MainMenuEventLogger::LogOpenMissionMenu() {
    Send("missions_open");
}
