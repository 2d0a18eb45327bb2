// A sound save that cannot be opened for writing (or at all) is never moved aside as if it were corrupt:
// the player keeps what it holds, and the game runs on with one clear line.
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>

using namespace engine;

namespace {
constexpr uid_t kNobody = 65534;

class PrefFallbackTest : public testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "prefs.db";

    PrefFallbackTest() {
        Log::SetEchoToStderr(false);
        SqlitePrefStore store(file);
        store.SetInt("Tutorial", 1);
        store.SetString("StorageItems", "[saved unlocks]");
    }
    std::string Bytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool AnythingMovedAside() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                return true;
        return false;
    }
};

// Runs `check` in a child process after `prepare` (which may drop privileges or limit file sizes there);
// the child reports a failed check on stderr and with exit code 1.
void InChild(const std::function<void()>& prepare, const std::function<std::string()>& check) {
    EXPECT_EXIT(
        {
            prepare();
            const std::string failure = check();
            if (!failure.empty())
                std::fprintf(stderr, "%s\n", failure.c_str());
            std::_Exit(failure.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Permissions only bind a user other than root; tests running as root check as nobody (who may read what
// root made, but neither write into root's folders nor read a file without permissions).
void BecomeAnOrdinaryUser() {
    if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        std::_Exit(2);
}

// Saved values readable, the write kept for the session, one line saying why and one that nothing is saved.
std::string CheckReadOnlyCopy(const std::filesystem::path& file) {
    LogCapture log;
    SqlitePrefStore store(file);
    if (store.mode() != PrefDatabase::Mode::ReadOnlyCopy)
        return "not played from a copy; log: " + (log.lines.empty() ? "" : log.lines[0]);
    if (store.GetInt("Tutorial") != 1 || store.GetString("StorageItems") != "[saved unlocks]")
        return "the saved values are not there";
    store.SetInt("LevelProgress", 3);
    store.SetInt("LevelProgress", 4);
    if (store.GetInt("LevelProgress") != 4)
        return "a write is not kept for the session";
    if (log.lines.size() != 2 || log.lines[0].find("cannot be written") == std::string::npos ||
        log.lines[1].find("cannot be saved") == std::string::npos)
        return "expected two log lines, got " + std::to_string(log.lines.size());
    return {};
}
} // namespace

TEST_F(PrefFallbackTest, ASaveWhoseJournalCannotBeMadeIsPlayedFromACopyAndLeftAsItWas) {
    const std::string before = Bytes();
    std::filesystem::create_directory(file.string() + "-wal");
    EXPECT_EQ(CheckReadOnlyCopy(file), "");
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(AnythingMovedAside());
}

TEST_F(PrefFallbackTest, ASaveInAFolderTheGameMayNotWriteIsPlayedFromACopy) {
    const std::string before = Bytes();
    namespace fs = std::filesystem;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    InChild(BecomeAnOrdinaryUser, [&] { return CheckReadOnlyCopy(file); });
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(AnythingMovedAside());
}

TEST_F(PrefFallbackTest, ASaveOnAFullDiskIsPlayedFromACopyRatherThanAsAFirstRun) {
    const std::string before = Bytes();
    InChild(
        [] {
            // No file may grow: every write of the journal fails as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        },
        [&] { return CheckReadOnlyCopy(file); });
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(AnythingMovedAside());
}

TEST_F(PrefFallbackTest, ASaveTheGameMayNotReadIsLeftAloneAndTheStoreRunsInMemory) {
    const std::string before = Bytes();
    std::filesystem::permissions(file, std::filesystem::perms::none);
    InChild(BecomeAnOrdinaryUser, [&]() -> std::string {
        LogCapture log;
        SqlitePrefStore store(file);
        if (store.mode() != PrefDatabase::Mode::Memory)
            return "not in memory";
        store.SetInt("Tutorial", 0);
        if (store.GetInt("Tutorial", -1) != 0)
            return "the memory store does not keep a write";
        if (log.lines.size() != 1 || log.lines[0].find("kept in memory only") == std::string::npos)
            return "expected one line saying the store is in memory";
        return {};
    });
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(AnythingMovedAside());
}
