#pragma once
// The demo tells what happens as it plays: scene changes and analytics events, printed as they happen.
#include "sdk/analytics/MemoryAnalyticsSink.h"

namespace engine {
class Scene;
}

namespace content {

class DemoNarrator {
public:
    // Narrates for the rest of the run; later calls do nothing.
    static void Start();

private:
    void OnSceneLoaded(engine::Scene& scene);

    sdk::MemoryAnalyticsSink _analytics;
};

} // namespace content
