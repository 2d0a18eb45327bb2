// Feeds any bytes to the automation script reader and plays what it accepts against a stand-in game for a
// few seconds: nothing may crash or hit undefined behaviour, and every value a step hands the game is finite.
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {
struct StandIn : engine::ScriptHost {
    static void Check(float value) {
        if (!std::isfinite(value))
            __builtin_trap();
    }
    bool Tap(const std::string& name) override { return name.size() % 2 == 0; }
    bool IsShown(const std::string& name) override { return name.size() % 3 == 0; }
    void Key(const std::string&, bool) override {}
    void Joystick(float x, float y) override { Check(x), Check(y); }
    void Look(float yaw, float pitch) override { Check(yaw), Check(pitch); }
    bool Drag(const std::string&, float dx, float dy) override { return Check(dx), Check(dy), true; }
    bool Screenshot(const std::filesystem::path&) override { return true; }
    int ActiveScene() override { return 1; }
    std::optional<std::string> PrefText(const std::string& key) override { return key; }
    bool SetPref(const std::string&, const std::string& kind, const std::string&) override {
        return kind == "int";
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEchoToStderr(false);
    std::freopen("/dev/null", "w", stdout); // print steps
    auto runner = engine::ScriptRunner::FromText(std::string(reinterpret_cast<const char*>(data), size));
    StandIn game;
    for (int frame = 0;
         frame < 240 && runner.Tick(game, frame / 60.0) == engine::ScriptRunner::Status::Running; ++frame) {
    }
    return 0;
}
