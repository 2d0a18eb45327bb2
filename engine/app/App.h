#pragma once
// The main loop: opens the preference store in the data folder, makes the Engine with its systems, lets the
// content register its scenes, loads scene 0 and runs frames until the game quits, a frame or time limit is
// reached, or an automation script ends. In a window frames take real time and random draws differ per run;
// headless frames are a fixed 1/60 s, run as fast as they can, and draw from a fixed seed.
#include "engine/app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class RenderSystem;

class App {
public:
    // The random seed of every headless run.
    static constexpr std::uint32_t headlessSeed = 1;

    explicit App(AppOptions options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // `setup` registers scenes and templates and configures services; then scene 0 loads.
    // Returns the process exit code: 0 success, 1 a failed script step or a fatal error.
    int Run(const std::function<void(Engine&, const std::filesystem::path& dataFolder)>& setup);

    const AppOptions& options() const { return _options; }

    // The systems of a run, in the main loop's order (physics, drawing on `backend`, UI and its renderer,
    // tweens, audio to the device or nowhere); benchmarks build the same frame with it. Headless GL draws
    // only the frames that are read.
    static RenderSystem& AddSystems(Engine& engine, std::unique_ptr<RenderBackend> backend, bool audioDevice);

private:
    AppOptions _options;
};

} // namespace engine
