/*
 * Turns the argument list into one CommandLine value and supplies the help text that goes with it.
 * Each argument is offered to the engine's parser first; what it declines is matched against the
 * game's own options. Parsing ends at the first bad option, with the reason in the error field and
 * everything parsed before it left in place.
 */
#include "apps/CommandLine.h"

namespace apps {

std::string CommandLineHelp() {
    return "Usage: pocket-sandbox [options]\n" + engine::AppOptionsHelp(kDataFolderName) +
           "  --demo                play the shipped demo tour (headless: prints events, writes "
           "screenshots)\n"
           "  --remote-config FILE  the remote configuration \"server\" (default remote-config.json in the "
           "data dir)\n"
           "  --ads MODE            ad network behaviour: ok, nofill, fail-show, fail-load\n"
           "  --help                show this text\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine parsed;
    parsed.app.dataFolderName = kDataFolderName;
    parsed.app.windowTitle = kWindowTitle;
    content::GameOptions& game = parsed.game;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // True means the engine took the argument, even if it then found fault with it, so the
        // error is checked before moving on.
        if (engine::ParseAppOption(args, i, parsed.app, parsed.error)) {
            if (!parsed.error.empty())
                return parsed;
            continue;
        }
        // Takes the next argument as the option's value and moves i past it, so the loop doesn't
        // read it as an option: with {"--ads", "nofill"} i goes from 0 to 1 and the loop resumes
        // at 2. A following option is swallowed the same way, so "--ads --demo" fails as a bad
        // mode.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                parsed.error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            parsed.showHelp = true;
        } else if (arg == "--demo") {
            game.demo = true;
        } else if (arg == "--remote-config") {
            if (!value(v))
                return parsed;
            if (v.empty()) {
                parsed.error = "--remote-config wants a path, got ''";
                return parsed;
            }
            game.remoteConfig = v;
        } else if (arg == "--ads") {
            if (!value(v))
                return parsed;
            if (v != "ok" && v != "nofill" && v != "fail-show" && v != "fail-load") {
                parsed.error = "--ads wants ok, nofill, fail-show or fail-load, got '" + v + "'";
                return parsed;
            }
            game.adsMode = v;
        } else {
            parsed.error = "unknown option '" + arg + "'";
            return parsed;
        }
    }
    return parsed;
}

} // namespace apps
