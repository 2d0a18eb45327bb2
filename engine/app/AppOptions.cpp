#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {

namespace {
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

std::string OptionsHelp() {
    return "Usage: pocket-sandbox [options]\n"
           "  --headless            run without a window (fixed 1/60 s frames)\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --data-dir DIR        folder of the save and logs (default $XDG_DATA_HOME/pocket-sandbox)\n"
           "  --script FILE         play an automation script on the main loop\n"
           "  --demo                play the shipped demo tour (headless: prints events, writes "
           "screenshots)\n"
           "  --remote-config FILE  the remote configuration \"server\" (default remote-config.json in the "
           "data dir)\n"
           "  --ads MODE            ad network behaviour: ok, nofill, fail-show, fail-load\n"
           "  --size WxH            window size (default 1280x720)\n"
           "  --help                show this text\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    AppOptions& o = parsed.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--frames") {
            long n = 0;
            if (!value(v))
                return parsed;
            if (!ParseNumber(v, n) || n < 0) {
                parsed.error = "--frames wants a whole number of frames, got '" + v + "'";
                return parsed;
            }
            o.frames = n;
        } else if (arg == "--seconds") {
            if (!value(v))
                return parsed;
            double s = 0;
            if (!ParseNumber(v, s) || !(s >= 0)) {
                parsed.error = "--seconds wants a number of seconds, got '" + v + "'";
                return parsed;
            }
            o.seconds = s;
        } else if (arg == "--data-dir") {
            if (!value(v))
                return parsed;
            o.dataDir = v;
        } else if (arg == "--script") {
            if (!value(v))
                return parsed;
            o.script = v;
        } else if (arg == "--remote-config") {
            if (!value(v))
                return parsed;
            o.remoteConfig = v;
        } else if (arg == "--ads") {
            if (!value(v))
                return parsed;
            if (v != "ok" && v != "nofill" && v != "fail-show" && v != "fail-load") {
                parsed.error = "--ads wants ok, nofill, fail-show or fail-load, got '" + v + "'";
                return parsed;
            }
            o.adsMode = v;
        } else if (arg == "--size") {
            if (!value(v))
                return parsed;
            auto x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
                !ParseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64) {
                parsed.error = "--size wants WIDTHxHEIGHT (at least 64x64), got '" + v + "'";
                return parsed;
            }
        } else {
            parsed.error = "unknown option '" + arg + "'";
            return parsed;
        }
    }
    return parsed;
}

} // namespace engine
