// pocket-sandbox: parses the options and plays the game.
#include "content/Content.h"
#include "content/demo/DemoTour.h"
#include "engine/app/App.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = engine::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pocket-sandbox: %s\n\n%s", parsed.error.c_str(), engine::OptionsHelp().c_str());
        return 2;
    }
    if (parsed.showHelp) {
        std::printf("%s", engine::OptionsHelp().c_str());
        return 0;
    }
    if (parsed.options.demo) {
        // The tour starts from a first run in a fresh folder unless told otherwise.
        if (!parsed.options.dataDir)
            parsed.options.dataDir = std::filesystem::temp_directory_path() /
                                     ("pocket-sandbox-demo-" + std::to_string(std::time(nullptr)));
        if (!parsed.options.script)
            parsed.options.scriptText = content::DemoTourScript();
    }
    engine::App app(parsed.options);
    return app.Run(content::Setup);
}
