#include "content/Content.h"

#include "content/SdkSetup.h"
#include "content/demo/DemoTour.h"
#include "content/scenes/Scenes.h"
#include "content/templates/Catalogue.h"
#include "content/templates/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "sdk/analytics/MemoryAnalyticsSink.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace content {

namespace {
// The demo tells what happens as it plays: scene changes and analytics events.
struct DemoNarrator {
    sdk::MemoryAnalyticsSink analytics;
    void OnSceneLoaded(engine::Scene& scene) {
        std::printf("[scene] %d %s\n", scene.buildIndex(), scene.name().c_str());
        std::fflush(stdout);
    }
};
std::unique_ptr<DemoNarrator> narrator;
} // namespace

void Setup(engine::Engine&, const engine::AppOptions& options, const std::filesystem::path& dataFolder) {
    ConfigureSdk(options, dataFolder);
    RegisterTemplates();
    RegisterScenes();
    InstallScriptHooks();
    if (options.demo && !std::filesystem::exists(dataFolder / "remote-config.json"))
        std::ofstream(dataFolder / "remote-config.json") << "{\"ad_delay\": " << demoAdDelaySeconds << "}\n";
    if (options.demo && !narrator) {
        narrator = std::make_unique<DemoNarrator>();
        engine::SceneManager::onSceneLoaded.Add(narrator.get(), &DemoNarrator::OnSceneLoaded);
        narrator->analytics.onRecord = [](const sdk::AnalyticsRecord& record) {
            if (record.service != "event-log")
                return; // both services get every event; print each once
            std::printf("[analytics] %s %s\n", record.event.c_str(),
                        record.parameters.empty() ? "" : record.parameters.dump().c_str());
            std::fflush(stdout);
        };
    }
}

} // namespace content
