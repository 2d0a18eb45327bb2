/*
 * Prints scene loads and analytics events to standard output, from one narrator that the first
 * start creates and that then stays for the rest of the run.
 */
#include "content/demo/DemoNarrator.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <cstdio>
#include <memory>

namespace content {

namespace {
std::unique_ptr<DemoNarrator> narrator;
} // namespace

void DemoNarrator::Start() {
    if (narrator)
        return;
    narrator = std::make_unique<DemoNarrator>();
    // The subscription gets a bare pointer, so the narrator must stay at this address while scenes
    // can still load.
    engine::SceneManager::onSceneLoaded.Add(narrator.get(), &DemoNarrator::OnSceneLoaded);
    narrator->_analytics.onRecord = [](const sdk::AnalyticsRecord& record) {
        if (record.service != "event-log")
            return; // both services get every event; print each once
        std::printf("[analytics] %s %s\n", record.event.c_str(),
                    record.parameters.empty() ? "" : record.parameters.dump().c_str());
        // Flushed so a line shows at once even when the output is piped and buffered in blocks.
        std::fflush(stdout);
    };
}

void DemoNarrator::OnSceneLoaded(engine::Scene& scene) {
    std::printf("[scene] %d %s\n", scene.buildIndex(), scene.name().c_str());
    std::fflush(stdout);
}

} // namespace content
