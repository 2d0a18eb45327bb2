#include "content/Content.h"

#include "content/SdkSetup.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace content {

namespace {
// Until the real scenes land: a spinning box that proves the loop runs.
struct Spinner : engine::Behaviour {
    float degrees = 0;
    void Update() override {
        degrees += 90 * engine::Time::deltaTime();
        transform().SetLocalEulerAngles({0, degrees, 0});
        if (engine::Time::frameCount() % 60 == 0)
            engine::Log::Info("Frame {0}: spinner at {1:.0f} degrees", engine::Time::frameCount(), degrees);
    }
};
} // namespace

void Setup(engine::Engine&, const engine::AppOptions& options, const std::filesystem::path& dataFolder) {
    ConfigureSdk(options, dataFolder);
    engine::SceneManager::Register(0, "Startup",
                                   [] { engine::GameObject::Create("Spinner").AddComponent<Spinner>(); });
}

} // namespace content
