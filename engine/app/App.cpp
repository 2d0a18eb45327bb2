/*
 * Runs a game from start to exit: it opens the preference store, picks a window or a headless
 * backend, adds the engine systems, lets the game set itself up and then loops over frames. Each
 * pass checks the limits, pumps window events, ticks an optional script, begins the input frame
 * and steps the engine. Script steps reach the game through GameScriptHost, which mostly queues
 * input or asks the UI, so they share the player's path. Preferences and input are static, so Run
 * attaches the store before the engine exists and detaches it after the engine is gone.
 */
#include "engine/app/App.h"

#include "engine/anim/TweenSystem.h"
#include "engine/app/SceneQueries.h"
#include "engine/app/ScriptHooks.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/WindowEvents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/internal/EngineAccess.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "engine/render/BackendFactory.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiRenderer.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {

namespace {
// The stored value of a preference as text, whatever its kind.
std::optional<std::string> PrefAsText(const std::string& key) {
    if (!Prefs::HasKey(key))
        return std::nullopt;
    // A marker passed as the fallback: getting it back is taken to mean that the key holds no
    // text, and the next kind is tried. INT_MIN and NaN play the same part for the numbers.
    const std::string none = "\x01";
    if (auto s = Prefs::GetString(key, none); s != none)
        return s;
    if (int i = Prefs::GetInt(key, INT_MIN); i != INT_MIN)
        return std::to_string(i);
    float f = Prefs::GetFloat(key, NAN);
    if (std::isnan(f))
        return std::nullopt;
    char text[32];
    // %g keeps six significant digits, so 0.1f reads as 0.1 and 1234567 as 1.23457e+06. A script
    // comparing text has to expect that rounding.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
    return std::string(text);
}

// A script's set-pref: the value parsed whole as its kind, then written through the store.
bool SetPrefFromText(const std::string& key, const std::string& kind, const std::string& value) {
    const char* end = value.data() + value.size();
    if (kind == "int") {
        int number = 0;
        auto [ptr, error] = std::from_chars(value.data(), end, number);
        // from_chars stops at the first character it can't use and still reports success, so 12abc
        // yields 12 with `ptr` at the a. Comparing with `end` rejects it, and nothing is written.
        if (error != std::errc() || ptr != end)
            return false;
        Prefs::SetInt(key, number);
    } else if (kind == "float") {
        float number = 0;
        auto [ptr, error] = std::from_chars(value.data(), end, number);
        if (error != std::errc() || ptr != end)
            return false;
        Prefs::SetFloat(key, number);
    } else if (kind == "text") {
        Prefs::SetString(key, value);
    } else {
        return false;
    }
    return true;
}

// Script steps act as a player would: through the input queue and the UI's pointer routing.
class GameScriptHost : public ScriptHost {
public:
    explicit GameScriptHost(RenderBackend& backend) : _backend(backend) {}
    bool Tap(const std::string& name) override { return UISystem::TapNamed(name); }
    bool IsShown(const std::string& name) override {
        // Counts as shown either as a visible UI element or as any object that GameObject::Find
        // returns, so scripts can also wait for things in the world.
        return UISystem::FindShown(name) != nullptr || GameObject::Find(name) != nullptr;
    }
    void Key(const std::string& key, bool down) override {
        KeyCode code = KeyCodeFromName(key);
        if (code == KeyCode::None) {
            Log::Warning("Script key {0} is not a known key", key);
            return;
        }
        // Queued rather than applied at once; Run ticks the script before Input::BeginFrame, so
        // the key belongs to the frame about to run.
        Input::Push(down ? InputEvent::KeyDown(code) : InputEvent::KeyUp(code));
    }
    void Joystick(float x, float y) override {
        // The hooks are optional. An unset one makes the step a logged warning, not a script
        // failure.
        if (ScriptHooks::joystick)
            ScriptHooks::joystick(x, y);
        else
            Log::Warning("This game has no joystick for scripts");
    }
    void Look(float yaw, float pitch) override {
        if (ScriptHooks::look)
            ScriptHooks::look(yaw, pitch);
        else
            Log::Warning("This game has no camera for scripts");
    }
    bool Drag(const std::string& name, float dx, float dy) override {
        return UISystem::DragNamed(name, {dx, dy});
    }
    // Before `::` only types and namespaces are looked up, so this names the engine's Screenshot
    // and not the method around it.
    bool Screenshot(const std::filesystem::path& file) override { return Screenshot::Save(file.string()); }
    int ActiveScene() override { return SceneManager::GetActiveScene().buildIndex(); }
    std::optional<std::string> PrefText(const std::string& key) override { return PrefAsText(key); }
    std::optional<std::string> TextOf(const std::string& name) override {
        GameObject* shown = UISystem::FindShown(name);
        // The name may belong to a container such as a button, so the text is looked for among its
        // children too.
        Text* text = shown ? shown->GetComponentInChildren<Text>() : nullptr;
        if (!text)
            return std::nullopt;
        return text->text;
    }
    std::optional<Vector2> ScreenFractionOf(const std::string& name) override {
        auto center = UISystem::ScreenCenter(name);
        // Guards the divisions below against an empty screen. A centre at x 320 on a 1280 wide
        // screen gives 0.25.
        if (!center || Input::screenSize.x <= 0 || Input::screenSize.y <= 0)
            return std::nullopt;
        return Vector2{center->x / Input::screenSize.x, center->y / Input::screenSize.y};
    }
    bool SetPref(const std::string& key, const std::string& kind, const std::string& value) override {
        return SetPrefFromText(key, kind, value);
    }
    int CountNamed(const std::string& name) override {
        return static_cast<int>(SceneQueries::CentresNamed(name).size());
    }
    std::optional<Vector3> NearestCentre(const std::string& name) override {
        const Camera* camera = Camera::main();
        // Without a main camera the distance is measured from a default Vector3.
        return SceneQueries::NearestCentre(name, camera ? camera->transform().position() : Vector3{});
    }
    std::optional<float> DistanceToNearest(const std::string& name, Vector3 point) override {
        auto nearest = SceneQueries::NearestCentre(name, point);
        return nearest ? std::optional<float>(Vector3::Distance(*nearest, point)) : std::nullopt;
    }
    bool Press(const std::string& name) override {
        auto at = UISystem::ScreenCenter(name);
        if (!at)
            return false;
        // One finger can hold only one press, so an earlier one is let go first. This comes after
        // the lookup, so a name that isn't found leaves the earlier press held.
        Release();
        Input::Push(InputEvent::PointerDown(kPressFinger, *at));
        _pressedAt = at;
        return true;
    }
    bool Release() override {
        if (!_pressedAt)
            return false;
        // Lifts where the press began, even if the element has moved since, because the stored
        // point is used and not a new lookup.
        Input::Push(InputEvent::PointerUp(kPressFinger, *_pressedAt));
        _pressedAt.reset();
        return true;
    }
    void AimAt(Vector3 point) override {
        if (ScriptHooks::aim)
            ScriptHooks::aim(point);
        else
            Log::Warning("This game has no camera for scripts");
    }

    bool Resize(int width, int height) override {
        _backend.Resize(width, height);
        return true;
    }

private:
    static constexpr int kPressFinger = 9; // apart from the mouse pointer that taps use
    // Not owned. Run declares the host after the engine, so the host is destroyed first.
    RenderBackend& _backend;
    // Set exactly while a press is held; Release relies on it to send one up event per press.
    std::optional<Vector2> _pressedAt;
};

// F11 switches full screen on and off, as on any desktop game.
void ToggleFullScreen(RenderBackend& backend) {
    const bool on = !backend.fullScreen();
    // The backend may refuse the switch, so the change is logged only when it reports success.
    if (backend.SetFullScreen(on))
        Log::Info("Full screen {0}", on ? "on" : "off");
}

void FollowScreenSize(const RenderBackend& backend) {
    Input::screenSize = {static_cast<float>(backend.width()), static_cast<float>(backend.height())};
}

// A variable that is set but empty counts as no display, so either X11 or Wayland has to name one.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}
} // namespace

App::App(AppOptions options) : _options(std::move(options)) {}

RenderSystem& App::AddSystems(Engine& engine, std::unique_ptr<RenderBackend> backend, bool audioDevice) {
    engine.AddSystem<PhysicsSystem>();
    // Must be worked out before the next statement moves `backend` away and leaves it null.
    const bool headlessGl = backend && backend->hasGl() && !backend->isWindow();
    auto& render = engine.AddSystem<RenderSystem>(std::move(backend));
    // Headless runs draw through EGL only the frames whose pixels are read (screenshots).
    render.SetDrawsEveryFrame(!headlessGl);
    engine.AddSystem<UISystem>();
    UiRenderer::AttachTo(render);
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AudioSystem>(audioDevice ? AudioSystem::Mode::Device : AudioSystem::Mode::Null);
    return render;
}

int App::Run(const std::function<void(Engine&, const std::filesystem::path&)>& setup) {
    const auto dataFolder = DataFolder::Resolve(_options.dataFolderName, _options.dataDir);
    // Declared outside the engine's scope so that it outlives the engine: objects torn down with
    // the engine can still reach their preferences.
    SqlitePrefStore store(dataFolder / "prefs.db");
    Prefs::SetStore(&store);

    const bool wantWindow = !_options.headless && HasDisplay();
    int exitCode = 0;
    {
        Engine engine;
        auto backend =
            BackendFactory::Create(wantWindow, _options.windowTitle, _options.width, _options.height);
        // Read before the backend is moved into the render system. A null backend counts as
        // headless, so it gets the fixed seed and no audio device.
        const bool windowed = backend && backend->isWindow();
        if (wantWindow && !windowed)
            Log::Warning("No window could be opened; running headless");
        // Headless runs draw the same numbers every time, as they step the same frames, so a scenario
        // cannot pass or fail on a lucky draw. A script's `seed` step still picks other draws.
        if (!windowed)
            Random::InitState(headlessSeed);
        auto& render = AddSystems(engine, std::move(backend), windowed);
        FollowScreenSize(render.backend());

        setup(engine, dataFolder);
        // Read after the set-up, which may add steps of its own.
        std::optional<ScriptRunner> script;
        // A script file wins over inline text; with neither, `script` stays empty and the loop
        // runs without one.
        if (_options.script)
            script = ScriptRunner::FromFile(*_options.script);
        else if (!_options.scriptText.empty())
            script = ScriptRunner::FromText(_options.scriptText);
        // A script that doesn't parse is reported and ends the run through Quit, without loading a
        // scene.
        if (script && !script->error().empty()) {
            std::fprintf(stderr, "%s\n", script->error().c_str());
            Application::Quit(1);
        } else {
            engine.LoadSceneNow(0);
        }
        GameScriptHost host(render.backend());
        const auto& time = detail::EngineAccess(engine).time();
        auto last = std::chrono::steady_clock::now();
        while (!engine.quitRequested()) {
            if (_options.frames && time.frameCount >= *_options.frames)
                break;
            // Summed frame times can land a hair below the limit; the small allowance counts that
            // as reached instead of running one more frame.
            if (_options.seconds && time.unscaledTime + 1e-9 >= *_options.seconds)
                break;
            if (windowed && !WindowEvents::Pump(render.backend().height()))
                break;
            // Runs before the engine's step, so a script sees the state the last frame left and
            // its actions act on the coming one. A pass ends the loop with exit code 0 still in
            // place.
            if (script) {
                auto status = script->Tick(host, time.unscaledTime);
                if (status == ScriptRunner::Status::Failed) {
                    std::fprintf(stderr, "%s\n", script->error().c_str());
                    exitCode = 1;
                    break;
                }
                if (status == ScriptRunner::Status::Passed)
                    break;
            }
            // Has to follow the window events and the script step, which queue input, and precede
            // the key checks and the frame that read it.
            Input::BeginFrame();
            if (Input::GetKeyDown(KeyCode::F11))
                ToggleFullScreen(render.backend());
            // The layout follows a resized window (or a script's resize) from this frame on.
            FollowScreenSize(render.backend());
            // Headless runs step by this fixed time however long a frame really takes, so they
            // don't depend on the machine's speed.
            float dt = engine.headlessFrameTime;
            if (windowed) {
                // Real time between frames, capped so a stall does not fling bodies across the map.
                auto now = std::chrono::steady_clock::now();
                // A 2 second stall advances the game by 0.1. `last` still moves to the real time,
                // so the other 1.9 seconds are dropped and not caught up later.
                dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
                last = now;
            }
            engine.Frame(dt);
            // `last` is this frame's start, so the wait covers only what is left: at a rate of 50
            // the budget is 20 ms, and a frame that took 5 sleeps about 15. A rate of 0 or less
            // means no pacing here.
            if (windowed && Application::targetFrameRate() > 0) {
                auto budget = std::chrono::duration<double>(1.0 / Application::targetFrameRate());
                auto spent = std::chrono::steady_clock::now() - last;
                if (spent < budget)
                    std::this_thread::sleep_for(budget - spent);
            }
        }
        // A requested quit decides the exit code, even over one set by a failed script.
        if (engine.quitRequested())
            exitCode = engine.exitCode();
    }
    // Static state survives this call, so input is cleared for a later run, and Prefs must let go
    // of the store before the local object is destroyed on return.
    Input::Reset();
    Prefs::SetStore(nullptr);
    return exitCode;
}

} // namespace engine
