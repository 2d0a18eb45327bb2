/*
 * Prepares one run of the game in a fixed order: SDK configuration first, then collision layers,
 * templates, the item catalogue and scenes, and last the hooks and scenario steps. A demo run also
 * gets a remote configuration file and a narrator.
 */
#include "content/Content.h"

#include "content/Layers.h"
#include "content/SdkSetup.h"
#include "content/demo/DemoNarrator.h"
#include "content/demo/DemoTour.h"
#include "content/scenario/CatalogueHeap.h"
#include "content/scenes/Scenes.h"
#include "content/templates/Catalogue.h"
#include "content/templates/PlayerScriptHooks.h"
#include "content/testing/ScenarioSteps.h"

#include <fstream>

namespace content {

void Setup(const GameOptions& options, const std::filesystem::path& dataFolder) {
    ConfigureSdk(options, dataFolder);
    Layers::SetupCollisionMatrix();
    RegisterTemplates();
    ItemCatalogue(); // builds every item's prototype, and with it its icon, once at start-up
    RegisterScenes();
    InstallScriptHooks();
    InstallScenarioSteps();
    InstallCatalogueHeapSteps();
    // Written only when absent, so values already in the file survive later demo runs.
    if (options.demo && !std::filesystem::exists(dataFolder / "remote-config.json"))
        std::ofstream(dataFolder / "remote-config.json") << "{\"ad_delay\": " << kDemoAdDelaySeconds << "}\n";
    if (options.demo)
        DemoNarrator::Start();
}

} // namespace content
