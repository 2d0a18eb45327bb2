#pragma once
// The real game in one process: the app's systems (physics, drawing, UI, tweens, null audio), the real
// scenes and templates, the start-up scene played into the main menu and then the sandbox with map 0,
// frames run as the main loop runs them (input, then one 1/60 s frame). Crates are the game's own crate
// template.
#include "BareWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/prefs/MemoryPrefStore.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {
class Light;
class RenderSystem;
class Sky;
} // namespace engine

namespace bench {

class Sandbox {
public:
    enum class Renderer { Null, Gl };
    explicit Sandbox(Renderer renderer);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // False when GL was asked for but no headless EGL context could be made (the run fell back to null).
    bool ready() const { return _ready; }
    static CrateSpec Crate();
    // The map's bodies and colliders in the game's world as the sandbox loaded (before any crate).
    const std::vector<MapBody>& map() const { return _map; }

    void Spawn(const std::vector<engine::Vector3>& positions);
    // One frame as the main loop runs it.
    void Frame();
    // Destroys every spawned crate (they go at the end of the next frame).
    void DestroyCrates();
    // Full: the scenes' own lighting (a sky's gradient, hemisphere ambient and fog, the sun's shadows).
    // Plain: as the game drew before it had them (flat clear colour and ambient, a sun without shadows).
    enum class Lighting { Full, Plain };
    void SetLighting(Lighting lighting);
    // Whether frames draw (GL pixels, or the null backend's frame), to time a frame without its drawing.
    void SetDrawing(bool draws);
    // Scaled seconds since the last fixed step (headless frames never drop steps).
    static double fixedAccumulator();
    int crateCount() const { return static_cast<int>(_crates.size()); }

private:
    std::filesystem::path _folder;
    engine::MemoryPrefStore _prefs;
    std::unique_ptr<engine::Engine> _engine;
    std::vector<engine::GameObject*> _crates;
    std::vector<MapBody> _map;
    engine::RenderSystem* _render = nullptr;
    bool _lightingRead = false;
    std::vector<engine::Ref<engine::Sky>> _skies;
    std::vector<engine::Ref<engine::Light>> _suns;
    bool _ready = false;
};

} // namespace bench
