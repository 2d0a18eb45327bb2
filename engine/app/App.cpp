#include "engine/app/App.h"

#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefStore.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// The stored value of a preference as text, whatever its kind.
std::optional<std::string> PrefAsText(const std::string& key) {
    if (!Prefs::HasKey(key))
        return std::nullopt;
    const std::string none = "\x01";
    if (auto s = Prefs::GetString(key, none); s != none)
        return s;
    if (int i = Prefs::GetInt(key, INT_MIN); i != INT_MIN)
        return std::to_string(i);
    float f = Prefs::GetFloat(key, NAN);
    if (std::isnan(f))
        return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
    return std::string(text);
}

// Headless script host: taps and screenshots need the UI and drawing, which hosts with those override.
class BasicHost : public ScriptHost {
public:
    bool Tap(const std::string&) override { return false; }
    bool IsShown(const std::string& name) override { return GameObject::Find(name) != nullptr; }
    void Key(const std::string&, bool) override {}
    void Joystick(float, float) override {}
    void Look(float, float) override {}
    bool Drag(const std::string&, float, float) override { return false; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
    int ActiveScene() override { return SceneManager::GetActiveScene().buildIndex(); }
    std::optional<std::string> PrefText(const std::string& key) override { return PrefAsText(key); }
};
} // namespace

struct App::Platform {};

App::App(AppOptions options) : _options(std::move(options)) {}
App::~App() = default;

int App::Run(const std::function<void(Engine&, const AppOptions&, const std::filesystem::path&)>& setup) {
    const auto dataFolder = DataFolder::Resolve(_options.dataDir);
    SqlitePrefStore store(dataFolder / "prefs.db");
    Prefs::SetStore(&store);

    std::optional<ScriptRunner> script;
    if (_options.script) {
        script = ScriptRunner::FromFile(*_options.script);
        if (!script->error().empty()) {
            std::fprintf(stderr, "%s\n", script->error().c_str());
            Prefs::SetStore(nullptr);
            return 1;
        }
    }

    int exitCode = 0;
    {
        Engine engine;
        setup(engine, _options, dataFolder);
        engine.LoadSceneNow(0);
        BasicHost host;
        const float frameTime = engine.headlessFrameTime;
        while (!engine.quitRequested()) {
            if (_options.frames && engine.time.frameCount >= *_options.frames)
                break;
            if (_options.seconds && engine.time.unscaledTime + 1e-9 >= *_options.seconds)
                break;
            if (script) {
                auto status = script->Tick(host, engine.time.unscaledTime);
                if (status == ScriptRunner::Status::Failed) {
                    std::fprintf(stderr, "%s\n", script->error().c_str());
                    exitCode = 1;
                    break;
                }
                if (status == ScriptRunner::Status::Passed)
                    break;
            }
            engine.Frame(frameTime);
        }
        if (engine.quitRequested())
            exitCode = engine.exitCode();
    }
    Prefs::SetStore(nullptr);
    return exitCode;
}

} // namespace engine
