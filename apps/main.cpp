// pocket-sandbox: parses the options and plays the game.
#include "apps/CommandLine.h"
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
    auto parsed = apps::ParseCommandLine(args);
    // Errors come before help: "--help --bogus" prints the unknown option and exits with 2, not 0.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pocket-sandbox: %s\n\n%s", parsed.error.c_str(),
                     apps::CommandLineHelp().c_str());
        return 2;
    }
    if (parsed.showHelp) {
        std::printf("%s", apps::CommandLineHelp().c_str());
        return 0;
    }
    // These defaults go into parsed.app before the App is built from it. The folder and the script
    // are filled in separately, so giving one on the command line keeps the default for the other.
    if (parsed.game.demo) {
        // The tour starts from a first run in a fresh folder unless told otherwise.
        if (!parsed.app.dataDir)
            parsed.app.dataDir = std::filesystem::temp_directory_path() /
                                 ("pocket-sandbox-demo-" + std::to_string(std::time(nullptr)));
        if (!parsed.app.script)
            parsed.app.scriptText = content::DemoTourScript();
    }
    engine::App app(parsed.app);
    const content::GameOptions game = parsed.game;
    // The options are captured by reference, which holds because game is a local that lives until
    // Run has returned.
    return app.Run([&game](engine::Engine&, const std::filesystem::path& dataFolder) {
        content::Setup(game, dataFolder);
    });
}
