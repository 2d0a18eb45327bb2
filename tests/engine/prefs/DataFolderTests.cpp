/*
 * Checks the order in which DataFolder::Resolve picks a folder, by running a table of cases under
 * changed environment variables. ScopedEnv holds HOME for the whole test and XDG_DATA_HOME for one
 * case at a time, so no case sees the value of the one before. The paths lie inside a TempFolder,
 * which keeps the user's real home out of the test.
 */
#include "engine/prefs/DataFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;

namespace {
// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied before setenv or unsetenv runs, because the pointer from getenv
        // may not stay valid after them. An empty _old means the variable was unset, and the
        // destructor unsets it again.
        if (const char* old = std::getenv(name))
            _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};
} // namespace

TEST(DataFolder, PrefersTheOverrideThenXdgDataHomeThenHomeAndCreatesTheFolder) {
    TempFolder temp;
    const std::filesystem::path home = temp.path() / "home";
    const std::filesystem::path xdg = temp.path() / "xdg";
    ScopedEnv homeEnv("HOME", home.c_str());
    struct Case {
        const char* xdgValue;
        std::optional<std::filesystem::path> override;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {xdg.c_str(), temp.path() / "given", temp.path() / "given"},
        {xdg.c_str(), std::nullopt, xdg / "some-game"},
        {nullptr, std::nullopt, home / ".local/share/some-game"},
        {"", std::nullopt, home / ".local/share/some-game"},
        {"relative/data", std::nullopt, home / ".local/share/some-game"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        const std::filesystem::path folder = DataFolder::Resolve("some-game", c.override);
        EXPECT_EQ(folder, c.expected);
        // The test creates neither home nor xdg, so a directory here means Resolve made it,
        // missing parents included.
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
}
