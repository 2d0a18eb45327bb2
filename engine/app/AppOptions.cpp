/*
 * Turns command-line arguments into fields of AppOptions, one option per call, and supplies the
 * matching help text. ParseAppOption reports two things separately: its return value says whether
 * the option is one it knows, and the error string says whether the value was usable, so a caller
 * has to look at both. An option that takes a value also moves the caller's index.
 */
#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {

namespace {
// The end check makes the whole text count: from_chars alone would read "12x" as 12. Empty text, a
// leading space or a leading plus sign fails as well.
template <class T> bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
} // namespace

std::string AppOptionsHelp(const std::string& dataFolderName) {
    return "  --headless            run without a window (fixed 1/60 s frames)\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --data-dir DIR        folder of the save and logs (default $XDG_DATA_HOME/" +
           dataFolderName +
           ")\n"
           "  --script FILE         play an automation script on the main loop\n"
           "  --size WxH            window size (default 1280x720)\n";
}

bool ParseAppOption(const std::vector<std::string>& args, size_t& i, AppOptions& o, std::string& error) {
    const std::string& arg = args[i];
    std::string v;
    auto value = [&] {
        if (i + 1 >= args.size()) {
            error = "option " + arg + " needs a value";
            return false;
        }
        // The index now rests on the value, so a loop's own increment goes on to the next option:
        // --frames at 3 leaves `i` at 4.
        v = args[++i];
        return true;
    };
    if (arg == "--headless") {
        o.headless = true;
    } else if (arg == "--frames") {
        long n = 0;
        if (!value())
            return true;
        if (!ParseNumber(v, n) || n < 0)
            error = "--frames wants a whole number of frames, got '" + v + "'";
        else
            o.frames = n;
    } else if (arg == "--seconds") {
        if (!value())
            return true;
        double s = 0;
        // Written as a negated comparison so that NaN, which from_chars can read, is refused along
        // with negative numbers.
        if (!ParseNumber(v, s) || !(s >= 0))
            error = "--seconds wants a number of seconds, got '" + v + "'";
        else
            o.seconds = s;
    } else if (arg == "--data-dir" || arg == "--script") {
        if (!value())
            return true;
        // An empty path would mean the current folder, or no script at all.
        if (v.empty())
            error = arg + " wants a path, got ''";
        else
            (arg == "--data-dir" ? o.dataDir : o.script) = v;
    } else if (arg == "--size") {
        if (!value())
            return true;
        // Splits at the first x, so 1280x720 gives 1280 and 720, while a second x stays in the
        // height text and fails to parse.
        auto x = v.find('x');
        if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) ||
            !ParseNumber(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64)
            error = "--size wants WIDTHxHEIGHT (at least 64x64), got '" + v + "'";
    } else {
        return false;
    }
    return true;
}

} // namespace engine
